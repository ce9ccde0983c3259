#pragma once
// "Teclado": a small modal keyboard painted below an edit line, for editing
// the text of one window with the stylus; OK writes the text back.
#include "platform/CString.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

constexpr int IDD_TECLADO = 251;
constexpr int IDC_TK_EDICION = 1506;
constexpr int IDC_TK_BORRAR = 1258;
constexpr int IDC_TK_IZQUIERDA = 1918;
constexpr int IDC_TK_DERECHA = 1919;
constexpr int IDC_TK_MAYUSCULAS = 1920;
constexpr int IDC_TK_ESPACIO = 1921;
constexpr int BmpTeclaLetra = 212;
constexpr int BmpTeclaNumero = 217;

// The painted keys: four rows of letters over a space row, and the numeric
// pad, each row with its two character sets.
struct FilaTeclas {
    int numTeclas;
    const wchar_t* primero;
    const wchar_t* segundo;
};
extern const FilaTeclas TeclasLetras[4];
extern const FilaTeclas TeclasNumericas[4];

constexpr int LADO_TECLA_LETRA = 24;
constexpr int ANCHO_TECLA_NUMERO = 48;
constexpr int ALTO_TECLA = 24;

// The key under a point of the client area: row -1 when none; row 4 of the
// letters is the space bar.
struct TeclaTocada {
    bool alfanumerico = false;
    int columna = -1;
    int fila = -1;
};
TeclaTocada TeclaEnPunto(const CRect& letras, const CRect& numerico, CPoint punto);
// The letter and numeric areas of a client rectangle.
CRect AreaLetras(const CRect& cliente);
CRect AreaNumerica(const CRect& cliente);
// The character of a key in the set shown; 0 for a column beyond the row.
wchar_t CaracterTecla(const TeclaTocada& tecla, bool primerJuego);

class CTecladoDlg : public CDialog {
public:
    explicit CTecladoDlg(CWnd* padre = nullptr);

    void FijarDestino(HWND destino);
    void OnOK() override;

    CString TextoTeclado;
    HWND VentanaDestino = nullptr;
    bool JuegoMayusculas = true;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    void OnBorrar();
    void OnIzquierda();
    void OnDerecha();
    void OnMayusculas();
    void OnEspacio();
    DECLARE_MESSAGE_MAP()

private:
    void InvertirTecla(bool alfanumerico, int columna, int fila);
    void EscribirCaracter(wchar_t caracter);
    void Areas(CRect& letras, CRect& numerico);

    CButton botonMayusculas;
    CEdit edicion;
    CRect RectNumerico;
    CRect RectLetras;
    int AnchoRejilla = 240;
    int AltoRejilla = 120;
    CBitmap bitmapLetra;
    CBitmap bitmapNumero;
    bool TeclaPulsadaZona = false;
    int TeclaPulsadaColumna = -1;
    int TeclaPulsadaFila = -1;
};
