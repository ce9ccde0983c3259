#pragma once
// The painted elements of the base dialog (title-bar, grid and status-strip
// buttons), the entries of its pop-up menus, the menu object they are built
// into, and the window-system bitmap button of graphic dialogs. A CBoton is
// a plain record, not a window: the dialog draws and hit-tests it itself.
#include "platform/Afx.h"
#include "platform/Controls.h"
#include "platform/Menu.h"

using FuncionBoton = void (*)(void* contexto, int valor);

class CBoton {
public:
    CBoton();
    CBoton(int normal, int pulsado, int resaltado, FuncionBoton funcion, void* contexto, int valor);
    CBoton(int normal, int pulsado, int resaltado, const char* texto, int tamanoFuente, int izquierda,
           int arriba, int derecha, int abajo, FuncionBoton funcion, void* contexto, int valor);
    CBoton(const char* texto, int tamanoFuente, int ancho, int alto, COLORREF fondo, FuncionBoton funcion,
           void* contexto, int valor);
    CBoton(int bitmap, FuncionBoton funcion, void* contexto, int valor);
    CBoton(int bitmap, const char* texto, int tamanoFuente, int izquierda, int arriba, int derecha, int abajo,
           FuncionBoton funcion, void* contexto, int valor);

    void Reiniciar();
    void Dibujar(CDC* destino, int estado);
    void DibujarBitmap(CDC* destino, int bitmap);
    void DibujarTexto(CDC* destino, const char* texto);
    void DibujarBitmapTexto(CDC* destino, int bitmap, const char* texto);
    void FijarTexto(const char* texto);
    const char* Texto() const { return m_texto; }
    void Medir();
    void FijarPosicion(int x, int y);
    CPoint Posicion() const { return CPoint(m_rect.left, m_rect.top); }
    CRect Rectangulo() const { return m_rect; }
    bool Contiene(CPoint punto) const;
    CPoint Centro() const;
    void Ejecutar();

    int Identificador() const { return m_identificador; }
    void FijarIdentificador(int id) { m_identificador = id; }
    int Tipo() const { return m_tipo; }
    void FijarTipo(int tipo) { m_tipo = tipo; }
    int Estado() const { return m_estado; }
    bool Navegable() const { return m_navegable != 0; }
    int Alto() const { return m_alto; }
    int Ancho() const { return m_ancho; }
    void FijarBitmaps(int normal, int pulsado, int resaltado);

private:
    // Draws `fuente` (or a background fill when null) with the text onto the
    // element's rectangle of `destino`.
    void Componer(CDC* destino, CBitmap* fuente, const char* texto, bool usarRectTexto);

    int m_bmpNormal;
    int m_bmpPulsado;
    int m_bmpResaltado;
    FuncionBoton m_funcion;
    void* m_contexto;
    int m_valor;
    CRect m_rect;
    int m_alto;
    int m_ancho;
    int m_identificador;
    int m_tipo;
    int m_estado;
    char m_texto[65];
    int m_tamanoFuente;
    COLORREF m_fondo;
    unsigned char m_tieneBitmaps;
    unsigned char m_navegable;
    CRect m_rectTexto;
    int m_tieneRectTexto;
};

class COpcionPopup {
public:
    COpcionPopup();
    COpcionPopup(int tipo, const char* texto, FuncionBoton funcion, void* contexto, int valor);
    void FijarTexto(const char* texto);
    const char* Texto() const { return m_texto; }
    int Tipo() const { return m_tipo; }
    int Identificador() const { return m_identificador; }
    void FijarIdentificador(int id) { m_identificador = id; }
    void Ejecutar();

private:
    int m_tipo;
    int m_identificador;
    char m_texto[65];
    FuncionBoton m_funcion;
    void* m_contexto;
    int m_valor;
};

// Carries the theme's colours; its items are ordinary text items, so the
// colours do not change how the menu looks.
class CColorMenu : public CMenu {
public:
    CColorMenu(const char* fuente, int tamanoFuente, COLORREF texto, COLORREF fondo, COLORREF fondoTitulo,
               COLORREF textoTitulo);
    ~CColorMenu() override;
    void AnadirOpcion(const COpcionPopup& opcion, HMENU submenu);

    COLORREF m_fondo;
    COLORREF m_texto;
    COLORREF m_fondoTitulo;
    COLORREF m_textoTitulo;
};

class CMyBitmapButton : public CBitmapButton {
public:
    ~CMyBitmapButton() override;
    BOOL PreTranslateMessage(MSG* msg) override;
};

// Separator items of the pop-up menus carry this identifier.
constexpr UINT IdSeparadorMenu = 30000;
