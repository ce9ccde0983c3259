#pragma once
// The full on-screen keyboard: a borderless 320 x 240 window with its own
// edit line across the top and up to 100 painted keys, each with a label for
// each shift state and an action run when the stylus is lifted from it.
// After OK the text typed is in TextoEditado.
#include <atomic>
#include <thread>

#include "platform/CString.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

// The keyboard has no controls of its own in its template; it shares the
// empty template of the symbol picker.
constexpr int IDD_TECLADO_VIRTUAL = 335;
constexpr int ANCHO_TECLADO_VIRTUAL = 320;
constexpr int ALTO_TECLADO_VIRTUAL = 240;
constexpr int ALTO_EDICION_TECLADO = 20;
constexpr int MAX_TECLAS = 100;
constexpr int LADO_TECLA_VIRTUAL = 27;
constexpr COLORREF COLOR_FONDO_TECLADO = RGB(255, 234, 170);
constexpr UINT WM_SELECCIONAR_PALABRA = WM_APP + 1;

class CTecladoVirtualDlg;
using AccionTecla = void (*)(CTecladoVirtualDlg* teclado, int valor);

struct TeclaVirtual {
    int bitmapNormal = 0;
    int bitmapPulsado = 0;
    COLORREF fondoNormal = RGB(0, 0, 255);
    COLORREF fondoPulsado = RGB(255, 255, 255);
    COLORREF textoNormal = RGB(0, 0, 0);
    COLORREF textoPulsado = RGB(0, 0, 0);
    AccionTecla accion = nullptr;
    CTecladoVirtualDlg* contexto = nullptr;
    int valor = 0;
    CRect rectangulo{0, 0, 0, 0};
    int alto = 0, ancho = 0;
    int estado = 0;
    char etiqueta1[4] = {};
    char etiqueta2[4] = {};
    bool esBitmap = false;

    // Takes the larger width and height of the two bitmaps.
    void MedirBitmaps();
    void Dibujar(CDC* dc, int nuevoEstado, bool mayusculas);
};

// The grid the keys are laid out in: columns and rows, and the gaps.
struct RejillaTeclas {
    int columnas = 0, filas = 0, huecoX = 0, huecoY = 0;
};
// For `n` keys of at most `maxAncho` x `maxAlto` pixels in an area of
// `ancho` x `alto`.
RejillaTeclas CalcularRejilla(int ancho, int alto, int n, int maxAncho, int maxAlto);

class CTecladoVirtualDlg : public CDialog {
public:
    explicit CTecladoVirtualDlg(CWnd* padre = nullptr);
    ~CTecladoVirtualDlg() override;

    // Lays the keys out for the screen's shape, runs the keyboard and answers
    // IDOK or IDCANCEL.
    INT_PTR Mostrar();

    void AnadirTecla(COLORREF fondoNormal, COLORREF fondoPulsado, int ancho, int alto, AccionTecla accion,
                     CTecladoVirtualDlg* contexto, int valor, const char* etiqueta1, const char* etiqueta2,
                     COLORREF textoNormal, COLORREF textoPulsado);
    void AnadirTeclaBitmap(int bitmapNormal, int bitmapPulsado, AccionTecla accion, CTecladoVirtualDlg* contexto,
                           int valor, const char* etiqueta1, const char* etiqueta2, COLORREF textoNormal,
                           COLORREF textoPulsado);
    void AnadirHueco();
    // The two key sequences: for a screen wider than high, and for the
    // other case.
    void AnadirTeclasApaisado();
    void AnadirTeclasVertical();

    static void EscribirTecla(CTecladoVirtualDlg* teclado, int valor);
    static void CursorIzquierda(CTecladoVirtualDlg* teclado, int valor);
    static void CursorDerecha(CTecladoVirtualDlg* teclado, int valor);
    static void BorrarAtras(CTecladoVirtualDlg* teclado, int valor);
    static void CambiarMayusculas(CTecladoVirtualDlg* teclado, int valor);
    static void Aceptar(CTecladoVirtualDlg* teclado, int valor);
    static void Cancelar(CTecladoVirtualDlg* teclado, int valor);

    BOOL OnInitDialog() override;
    void OnOK() override;
    INT_PTR DoModal() override;

    int NumTeclas = 0;
    TeclaVirtual* Teclas[MAX_TECLAS] = {};
    int TeclaPulsada = 0;
    CString TextoEditado;
    std::atomic<bool> TecladoListo{false};
    int AltoCliente = 0;
    int AnchoCliente = 0;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnMouseMove(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    afx_msg LRESULT OnSeleccionarPalabra(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Anadir(TeclaVirtual* tecla, AccionTecla accion, CTecladoVirtualDlg* contexto, int valor,
                const char* etiqueta1, const char* etiqueta2, COLORREF textoNormal, COLORREF textoPulsado);
    void AjustarVentana();
    void ColocarTeclas(bool forzarDibujo);
    void Volcar();
    void ResaltarTeclas(CPoint punto);

    CDC dcTeclado;
    CBitmap bitmapTeclado;
    bool imagenCreada = false;
    CEdit edicion;
    std::thread preparacion;
};

// Keys show and type their second label while set; it lasts from one
// keyboard to the next.
extern bool MayusculasTeclado;
