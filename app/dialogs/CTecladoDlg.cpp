/*
 * Paints a letter grid, a space row and a numeric pad by hand and turns stylus taps on them into
 * characters in an edit line. FijarDestino reads the text of the target window, DoDataExchange
 * moves it to and from the edit control, and OnOK writes it back. Painting and both mouse handlers
 * first refresh the two key areas through Areas, so drawing and hit testing share one geometry. A
 * press marks a character cell by inverting it; the release undoes the mark and types the
 * character.
 */
#include "app/dialogs/CTecladoDlg.h"

#include "app/dialogs/EdicionTeclado.h"

BEGIN_MESSAGE_MAP(CTecladoDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_BN_CLICKED(IDC_TK_BORRAR, OnBorrar)
    ON_BN_CLICKED(IDC_TK_IZQUIERDA, OnIzquierda)
    ON_BN_CLICKED(IDC_TK_DERECHA, OnDerecha)
    ON_BN_CLICKED(IDC_TK_MAYUSCULAS, OnMayusculas)
    ON_BN_CLICKED(IDC_TK_ESPACIO, OnEspacio)
END_MESSAGE_MAP()

const FilaTeclas TeclasLetras[4] = {
    {10, L"!\"\u00B7$%&/()=", L"1234567890"},
    {10, L"QWERTYUIOP", L"qwertyuiop"},
    {10, L"ASDFGHJKL\u00D1", L"asdfghjkl\u00F1"},
    {10, L"ZXCVBNM;:_", L"zxcvbnm,.-"},
};

// Both sets are equal, so changing the letter set leaves the pad as it is.
const FilaTeclas TeclasNumericas[4] = {
    {3, L"789", L"789"},
    {3, L"456", L"456"},
    {3, L"123", L"123"},
    {3, L"0.-", L"0.-"},
};

namespace {

// Five rows of 24 pixels: the four character rows and the space row under them.
constexpr int ALTO_LETRAS = 120;
constexpr int FILAS_TECLAS = 4;
constexpr int FILA_ESPACIO = 4;

} // namespace

CRect AreaLetras(const CRect& cliente)
{
    return CRect(cliente.left, cliente.bottom - ALTO_LETRAS, cliente.right, cliente.bottom);
}

// Three keys of 48 pixels by four of 24, ending 8 pixels above the letters. In a client area 320
// high the pad spans y 96 to 192 and the letters start at 200.
CRect AreaNumerica(const CRect& cliente) { return CRect(48, cliente.bottom - 224, 192, cliente.bottom - 128); }

// Integer division by the key size gives the cell. PtInRect leaves out the right and bottom edges,
// so the pad yields columns 0 to 2 and rows 0 to 3. With the letters starting at y 200, the point
// (50, 230) gives column 2, row 1: the E key.
TeclaTocada TeclaEnPunto(const CRect& letras, const CRect& numerico, CPoint p)
{
    TeclaTocada tecla;
    if (numerico.PtInRect(p)) {
        tecla.alfanumerico = false;
        tecla.columna = (p.x - numerico.left) / ANCHO_TECLA_NUMERO;
        tecla.fila = (p.y - numerico.top) / ALTO_TECLA;
    } else if (letras.PtInRect(p)) {
        tecla.alfanumerico = true;
        // Taking p.x as it stands relies on the letter area starting at x 0, the left edge of the
        // client area.
        tecla.columna = p.x / LADO_TECLA_LETRA;
        tecla.fila = (p.y - letras.top) / ALTO_TECLA;
    }
    return tecla;
}

wchar_t CaracterTecla(const TeclaTocada& tecla, bool primerJuego)
{
    // The space row, 4, also gets 0 here, as the tables have no fifth row; OnLButtonUp handles it
    // apart.
    if (tecla.fila < 0 || tecla.fila >= FILAS_TECLAS)
        return 0;
    const FilaTeclas& fila = tecla.alfanumerico ? TeclasLetras[tecla.fila] : TeclasNumericas[tecla.fila];
    if (tecla.columna < 0 || tecla.columna >= fila.numTeclas)
        return 0;
    return (primerJuego ? fila.primero : fila.segundo)[tecla.columna];
}

CTecladoDlg::CTecladoDlg(CWnd* padre) : CDialog(IDD_TECLADO, padre)
{
    // Loaded once and kept, as InvertirTecla selects one of them for each key it marks.
    bitmapLetra.LoadBitmap(BmpTeclaLetra);
    bitmapNumero.LoadBitmap(BmpTeclaNumero);
}

void CTecladoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TK_MAYUSCULAS, botonMayusculas);
    DDX_Control(dx, IDC_TK_EDICION, edicion);
    DDX_Text(dx, IDC_TK_EDICION, TextoTeclado);
}

// Fills only the member; the edit line receives the text at the next exchange from members to
// controls. A handle without a window leaves the text empty.
void CTecladoDlg::FijarDestino(HWND destino)
{
    VentanaDestino = destino;
    CWnd* ventana = CWnd::FromHandle(destino);
    TextoTeclado.Empty();
    if (ventana != nullptr)
        ventana->GetWindowText(TextoTeclado);
}

void CTecladoDlg::OnOK()
{
    // Brings the edited text into TextoTeclado first; without this the target would get back the
    // text the member held before.
    UpdateData(TRUE);
    if (CWnd* destino = CWnd::FromHandle(VentanaDestino))
        destino->SetWindowText(TextoTeclado);
    EndDialog(IDOK);
}

void CTecladoDlg::Areas(CRect& letras, CRect& numerico)
{
    CRect cliente;
    GetClientRect(&cliente);
    letras = AreaLetras(cliente);
    numerico = AreaNumerica(cliente);
}

void CTecladoDlg::OnPaint()
{
    CPaintDC dc(this);
    Areas(RectLetras, RectNumerico);
    dc.FillSolidRect(&RectLetras, RGB(255, 255, 255));
    dc.FillSolidRect(&RectNumerico, RGB(255, 255, 255));
    // Saved so that RestoreDC takes the pen and the font out of the device context before both
    // objects are destroyed at the end of the method.
    const int guardado = dc.SaveDC();
    CPen negro(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&negro);
    // Draws the left edge of the ten columns, x 0 to 216, and stops above the space row, which
    // stays undivided.
    for (int x = 0; x <= 9 * LADO_TECLA_LETRA; x += LADO_TECLA_LETRA) {
        dc.MoveTo(x, RectLetras.top);
        dc.LineTo(x, RectLetras.top + FILAS_TECLAS * ALTO_TECLA);
    }
    for (int k = 0; k <= 3; ++k) {
        dc.MoveTo(RectNumerico.left + k * ANCHO_TECLA_NUMERO, RectNumerico.top);
        dc.LineTo(RectNumerico.left + k * ANCHO_TECLA_NUMERO, RectNumerico.top + FILAS_TECLAS * ALTO_TECLA);
    }
    // Five lines, at offsets 0 to 96: the last one closes the pad and parts the letters from the
    // space row.
    for (int y = 0; y <= FILAS_TECLAS * ALTO_TECLA && y < AltoRejilla; y += ALTO_TECLA) {
        dc.MoveTo(0, RectLetras.top + y);
        dc.LineTo(AnchoRejilla, RectLetras.top + y);
        dc.MoveTo(RectNumerico.left, RectNumerico.top + y);
        dc.LineTo(RectNumerico.left + 3 * ANCHO_TECLA_NUMERO, RectNumerico.top + y);
    }
    CFont fuente;
    fuente.CreatePointFont(160, "Tahoma", &dc);
    dc.SelectObject(&fuente);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    constexpr UINT FORMATO = DT_CENTER | DT_VCENTER | DT_NOCLIP;
    for (int r = 0; r < FILAS_TECLAS; ++r) {
        for (int k = 0; k < TeclasLetras[r].numTeclas; ++k) {
            const char letra[2] = {static_cast<char>(CaracterTecla({true, k, r}, JuegoMayusculas)), 0};
            CRect celda(k * LADO_TECLA_LETRA, RectLetras.top + r * ALTO_TECLA, (k + 1) * LADO_TECLA_LETRA,
                        RectLetras.top + (r + 1) * ALTO_TECLA);
            dc.DrawText(letra, 1, &celda, FORMATO);
        }
        for (int k = 0; k < TeclasNumericas[r].numTeclas; ++k) {
            const char cifra[2] = {static_cast<char>(CaracterTecla({false, k, r}, JuegoMayusculas)), 0};
            CRect celda(RectNumerico.left + k * ANCHO_TECLA_NUMERO, RectNumerico.top + r * ALTO_TECLA,
                        RectNumerico.left + (k + 1) * ANCHO_TECLA_NUMERO, RectNumerico.top + (r + 1) * ALTO_TECLA);
            dc.DrawText(cifra, 1, &celda, FORMATO);
        }
    }
    dc.RestoreDC(guardado);
}

void CTecladoDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    Areas(RectLetras, RectNumerico);
    const TeclaTocada tecla = TeclaEnPunto(RectLetras, RectNumerico, punto);
    // Only the four character rows can be marked, and a mark still pending is not replaced by a
    // second press, so that its place is kept for undoing it.
    if (tecla.fila >= 0 && tecla.fila < FILAS_TECLAS && TeclaPulsadaColumna < 0) {
        InvertirTecla(tecla.alfanumerico, tecla.columna, tecla.fila);
        TeclaPulsadaZona = tecla.alfanumerico;
        TeclaPulsadaColumna = tecla.columna;
        TeclaPulsadaFila = tecla.fila;
    }
    CDialog::OnLButtonDown(flags, punto);
}

// The character typed is the one under the release; the cell shown pressed
// is the one where the press began.
void CTecladoDlg::OnLButtonUp(UINT flags, CPoint punto)
{
    Areas(RectLetras, RectNumerico);
    const TeclaTocada tecla = TeclaEnPunto(RectLetras, RectNumerico, punto);
    if (tecla.fila >= 0 && tecla.fila < FILAS_TECLAS) {
        const wchar_t caracter = CaracterTecla(tecla, JuegoMayusculas);
        // A release types only when a press was recorded. The cell is inverted again before the
        // record is cleared, because the record holds its place.
        if (caracter != 0 && TeclaPulsadaColumna >= 0) {
            InvertirTecla(TeclaPulsadaZona, TeclaPulsadaColumna, TeclaPulsadaFila);
            TeclaPulsadaColumna = -1;
            TeclaPulsadaFila = -1;
            EscribirCaracter(caracter);
        }
    } else if (tecla.alfanumerico && tecla.fila == FILA_ESPACIO) {
        // The space row is never marked, so it types without asking for a recorded press.
        EscribirCaracter(L' ');
    }
    CDialog::OnLButtonUp(flags, punto);
}

// Combines the bitmap with the screen by exclusive or, so a second call with the same arguments
// restores the cell. It uses the rectangles last set by Areas, and the added pixel steps past the
// grid lines at the left and top of the cell.
void CTecladoDlg::InvertirTecla(bool alfanumerico, int columna, int fila)
{
    CClientDC dc(this);
    CDC memoria;
    memoria.CreateCompatibleDC(&dc);
    memoria.SelectObject(alfanumerico ? &bitmapLetra : &bitmapNumero);
    const int x = alfanumerico ? LADO_TECLA_LETRA * columna + 1 : RectNumerico.left + ANCHO_TECLA_NUMERO * columna + 1;
    const int y = (alfanumerico ? RectLetras.top : RectNumerico.top) + ALTO_TECLA * fila + 1;
    dc.BitBlt(x, y, alfanumerico ? LADO_TECLA_LETRA : ANCHO_TECLA_NUMERO, ALTO_TECLA, &memoria, 0, 0, SRCINVERT);
}

// Every key's character lies in Latin-1, where Windows-1252 has the same
// code.
void CTecladoDlg::EscribirCaracter(wchar_t caracter)
{
    const char texto[2] = {static_cast<char>(caracter), 0};
    edicion.ReplaceSel(texto, FALSE);
}

void CTecladoDlg::OnBorrar() { EditarBorrarAtras(edicion); }
void CTecladoDlg::OnIzquierda() { EditarIzquierda(edicion); }
void CTecladoDlg::OnDerecha() { EditarDerecha(edicion); }

void CTecladoDlg::OnMayusculas()
{
    // The caption names the set that the next press will bring, so it is chosen before the flag
    // turns: leaving the capitals shows ABC.
    botonMayusculas.SetWindowText(JuegoMayusculas ? "ABC" : "abc");
    JuegoMayusculas = !JuegoMayusculas;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CTecladoDlg::OnEspacio() { edicion.ReplaceSel(" ", FALSE); }
