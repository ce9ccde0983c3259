/*
 * Runs a modal keyboard whose keys are painted into an off-screen picture and act through function
 * pointers. Mostrar fills the key list from one of two sequences, and OnInitDialog then sizes the
 * window, lays the keys out in a grid and creates the edit line. The mouse handlers find keys by
 * rectangle, redraw them in the picture and copy it to the window; lifting the stylus runs the
 * key's action. A short-lived thread sets TecladoListo, and until then the handlers leave the keys
 * alone. The shift state is a global that drawing and typing both read.
 */
#include "app/dialogs/CTecladoVirtualDlg.h"

#include <algorithm>
#include <cstring>

#include "app/Colores.h"
#include "app/Mensajes.h"
#include "app/dialogs/EdicionTeclado.h"
#include "platform/Clock.h"

bool MayusculasTeclado = false;

BEGIN_MESSAGE_MAP(CTecladoVirtualDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_SELECCIONAR_PALABRA, OnSeleccionarPalabra)
END_MESSAGE_MAP()

namespace {

// Time from the end of OnInitDialog during which presses, moves and releases have no effect on the
// keys.
constexpr DWORD ESPERA_LISTO_MS = 300;
constexpr COLORREF CANCELAR = RGB(255, 0, 0);
constexpr COLORREF ACEPTAR = RGB(0, 255, 0);
constexpr COLORREF CONTROL = RGB(106, 73, 28);
constexpr COLORREF LETRA = RGB(186, 117, 14);
constexpr COLORREF SIMBOLO = RGB(200, 180, 70);

// Catalogue 0, group 8: the two labels of each letter key, in order.
constexpr int ETIQUETAS_LETRAS[27][2] = {
    {3, 4},   {5, 146},  {6, 147},  {7, 8},    {9, 148},  {10, 11},  {12, 13},  {14, 15},  {16, 17},
    {18, 19}, {20, 21},  {22, 23},  {24, 25},  {26, 149}, {27, 28},  {29, 30},  {31, 32},  {33, 34},
    {35, 150}, {36, 151}, {37, 38}, {39, 40}, {41, 152}, {42, 153}, {43, 154}, {44, 155}, {45, 156},
};

// Keeps at most three characters, the room in a label of four bytes, and takes null as an empty
// label: "ABCD" is stored as "ABC". The last byte is set by hand because strncpy adds no
// terminator when it fills its limit.
void CopiarEtiqueta(char* destino, const char* etiqueta)
{
    std::strncpy(destino, etiqueta != nullptr ? etiqueta : "", 3);
    destino[3] = '\0';
}

// One place of a sequence: a kind and, for the letters and symbols, its
// labels.
enum TipoTecla { HUECO, CANCELA, IZQUIERDA, DERECHA, RETROCESO, MAYUSCULAS, ACEPTA, LETRA_N, ESPACIO, SIMBOLO_T, CIFRA };
// The letter number counts from 1 and is used only by LETRA_N; the two strings are used only by
// SIMBOLO_T and CIFRA.
struct Plaza {
    TipoTecla tipo;
    const char* uno = nullptr;
    const char* dos = nullptr;
    int letra = 0;
};

// Turns one place of a sequence into a key of the dialog. The keys made here are squares of 27
// pixels with white text on their own colour, turning to black on white while pressed. The dialog
// is passed as context too, since the actions are static and reach it only that way.
void AnadirPlaza(CTecladoVirtualDlg* t, const Plaza& p)
{
    const auto tecla = [t](COLORREF fondo, AccionTecla accion, const char* uno, const char* dos) {
        t->AnadirTecla(fondo, BLANCO, LADO_TECLA_VIRTUAL, LADO_TECLA_VIRTUAL, accion, t, 0, uno, dos, BLANCO, NEGRO);
    };
    switch (p.tipo) {
    case HUECO: t->AnadirHueco(); break;
    case CANCELA: tecla(CANCELAR, CTecladoVirtualDlg::Cancelar, LeeMensaje(0, 8, 154), LeeMensaje(0, 8, 154)); break;
    case IZQUIERDA: tecla(CONTROL, CTecladoVirtualDlg::CursorIzquierda, "<", "<"); break;
    case DERECHA: tecla(CONTROL, CTecladoVirtualDlg::CursorDerecha, ">", ">"); break;
    case RETROCESO: tecla(CONTROL, CTecladoVirtualDlg::BorrarAtras, "<-", "<-"); break;
    case MAYUSCULAS: tecla(CONTROL, CTecladoVirtualDlg::CambiarMayusculas, LeeMensaje(0, 8, 1), LeeMensaje(0, 8, 2)); break;
    case ACEPTA: tecla(ACEPTAR, CTecladoVirtualDlg::Aceptar, LeeMensaje(0, 8, 46), LeeMensaje(0, 8, 46)); break;
    case LETRA_N:
        // Letter numbers start at 1 and the table at 0: letter 5 reads entry 4, messages 9 and
        // 148. The second message is not always the one after the first, hence the table of pairs.
        tecla(LETRA, CTecladoVirtualDlg::EscribirTecla, LeeMensaje(0, 8, ETIQUETAS_LETRAS[p.letra - 1][0]),
              LeeMensaje(0, 8, ETIQUETAS_LETRAS[p.letra - 1][1]));
        break;
    case ESPACIO: tecla(LETRA, CTecladoVirtualDlg::EscribirTecla, " ", " "); break;
    case SIMBOLO_T: tecla(SIMBOLO, CTecladoVirtualDlg::EscribirTecla, p.uno, p.dos); break;
    case CIFRA: tecla(CONTROL, CTecladoVirtualDlg::EscribirTecla, p.uno, p.dos ? p.dos : p.uno); break;
    }
}

// A gap takes a place in the list and in the grid like a key, which is how the sequences line up
// their columns.
constexpr Plaza H{HUECO};
constexpr Plaza L(int n) { return {LETRA_N, nullptr, nullptr, n}; }
constexpr Plaza S(const char* uno, const char* dos) { return {SIMBOLO_T, uno, dos}; }
constexpr Plaza D(const char* cifra) { return {CIFRA, cifra, cifra}; }

// A screen wider than high: 11 columns by 7 rows.
const Plaza SECUENCIA_APAISADA[] = {
    {CANCELA}, H, {IZQUIERDA}, H, {DERECHA}, H, {RETROCESO}, H, {MAYUSCULAS}, H, {ACEPTA},
    L(1), L(2), L(3), L(4), L(5), L(6), L(7), L(8), L(9), L(10), L(11),
    L(12), L(13), L(14), L(15), L(16), L(17), L(18), L(19), L(20), L(21), L(22),
    L(23), L(24), L(25), L(26), L(27), {ESPACIO}, H, H, H, H, H,
    S(";", ";"), S(":", ":"), S(",", ","), S("(", "¿"), S(")", "?"), S("<", "¡"), H, D("1"), D("2"), D("3"), D("4"),
    S(">", "!"), S("*", "_"), S("+", "~"), S("/", "/"), S("\\", "\\"), S("[", "["), H, D("5"), D("6"), D("7"), D("8"),
    S("]", "]"), S("$", "#"), S("%", "^"), S("=", "ç"), S("@", "@"), S("|", "|"), H, D("9"), D("0"), D("."), D("-"),
};

// A screen not wider than high: rows of eight.
const Plaza SECUENCIA_VERTICAL[] = {
    {CANCELA}, H, {IZQUIERDA}, {DERECHA}, {RETROCESO}, {MAYUSCULAS}, H, {ACEPTA},
    L(1), L(2), L(3), L(4), L(5), L(6), L(7), L(8),
    L(9), L(10), L(11), L(12), L(13), L(14), L(15), L(16),
    L(17), L(18), L(19), L(20), L(21), L(22), L(23), L(24),
    L(25), L(26), L(27), {ESPACIO}, S(";", "\""), S(":", "'"), S(",", ","), S("(", "¿"),
    D("1"), D("2"), D("3"), D("4"), S(")", "?"), S("<", "¡"), S(">", "!"), S("*", "_"),
    D("5"), D("6"), D("7"), D("8"), S("+", "~"), S("/", "/"), S("\\", "\\"), S("@", "["),
    D("9"), D("0"), D("."), D("-"), S("|", "]"), S("$", "#"), S("%", "^"), S("=", "ç"),
};

} // namespace

// The cell must hold either face, so the larger sizes count. Both structures start at zero, so a
// bitmap that does not load adds nothing to the size.
void TeclaVirtual::MedirBitmaps()
{
    CBitmap normal, pulsado;
    BITMAP a{}, b{};
    if (normal.LoadBitmap(bitmapNormal))
        normal.GetBitmap(&a);
    if (pulsado.LoadBitmap(bitmapPulsado))
        pulsado.GetBitmap(&b);
    ancho = std::max(a.bmWidth, b.bmWidth);
    alto = std::max(a.bmHeight, b.bmHeight);
}

// Paints the key into the given device context and records the state, which ResaltarTeclas later
// reads to find the keys to release. The caller still has to copy the picture to the window.
void TeclaVirtual::Dibujar(CDC* dc, int nuevoEstado, bool mayusculas)
{
    estado = nuevoEstado;
    // A place without an action is a gap: it gets the background colour, with no frame or label.
    if (accion == nullptr) {
        dc->FillSolidRect(&rectangulo, COLOR_FONDO_TECLADO);
        return;
    }
    if (esBitmap) {
        CBitmap cara;
        cara.LoadBitmap(estado ? bitmapPulsado : bitmapNormal);
        CDC memoria;
        memoria.CreateCompatibleDC(dc);
        memoria.SelectObject(&cara);
        dc->BitBlt(rectangulo.left, rectangulo.top, ancho, alto, &memoria, 0, 0, SRCCOPY);
    } else {
        dc->FillSolidRect(&rectangulo, estado ? fondoPulsado : fondoNormal);
        CBrush marco(NEGRO);
        dc->FrameRect(&rectangulo, &marco);
    }
    const char* etiqueta = mayusculas ? etiqueta2 : etiqueta1;
    if (etiqueta[0] == '\0')
        return;
    // The font is local, so it must leave the device context before it is destroyed; the context
    // itself lives on with the dialog.
    const int guardado = dc->SaveDC();
    CFont fuente;
    fuente.CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Sans Serif");
    dc->SelectObject(&fuente);
    dc->SetTextColor(estado ? textoPulsado : textoNormal);
    dc->SetBkMode(TRANSPARENT);
    CRect area = rectangulo;
    dc->DrawText(etiqueta, static_cast<int>(std::strlen(etiqueta)), &area, DT_CENTER | DT_VCENTER | DT_NOCLIP);
    dc->RestoreDC(guardado);
}

// Starts from as many columns and rows as fit, then shrinks the grid when there are fewer keys
// than places. For 77 keys of 27 x 27 in 320 x 220 it gives 11 columns and 7 rows, with gaps of 23
// / 12 = 1 and 31 / 8 = 3 pixels.
RejillaTeclas CalcularRejilla(int ancho, int alto, int n, int maxAncho, int maxAlto)
{
    RejillaTeclas r;
    // The 2 extra pixels per key keep the gaps at 1 pixel or more: c columns leave at least 2c
    // pixels for c + 1 gaps.
    r.columnas = ancho / (maxAncho + 2);
    r.filas = alto / (maxAlto + 2);
    // An area too small for one key returns here, with both gaps still 0.
    if (r.columnas <= 0 || r.filas <= 0)
        return r;
    if (n < r.filas * r.columnas) {
        if (n < r.columnas) {
            r.columnas = n;
            r.filas = 1;
        } else {
            // Rounds the rows up, then drops spare columns if an even number of keys still fits.
            // With 11 columns, 20 keys need 2 rows; 20 / 2 = 10 columns hold them all, so the grid
            // becomes 10 by 2 with no place left over.
            r.filas = (n + r.columnas - 1) / r.columnas;
            const int q = n / r.filas;
            if (n % 2 == 0 && q < r.columnas && q * r.filas >= n)
                r.columnas = q;
        }
    }
    // The gaps also run along both outer edges, so there is one more gap than columns or rows.
    // That also keeps the divisor above zero when there are no keys.
    r.huecoX = (ancho - r.columnas * maxAncho) / (r.columnas + 1);
    r.huecoY = (alto - r.filas * maxAlto) / (r.filas + 1);
    return r;
}

CTecladoVirtualDlg::CTecladoVirtualDlg(CWnd* padre) : CDialog(IDD_TECLADO_VIRTUAL, padre) {}

CTecladoVirtualDlg::~CTecladoVirtualDlg()
{
    // The thread writes to a member of this object, and destroying a std::thread that is still
    // joinable ends the program.
    if (preparacion.joinable())
        preparacion.join();
    for (int i = 0; i < NumTeclas; ++i)
        delete Teclas[i];
}

// Appends `tecla` with its action and labels; a key beyond the last place
// is dropped.
void CTecladoVirtualDlg::Anadir(TeclaVirtual* tecla, AccionTecla accion, CTecladoVirtualDlg* contexto, int valor,
                                const char* etiqueta1, const char* etiqueta2, COLORREF textoNormal,
                                COLORREF textoPulsado)
{
    tecla->accion = accion;
    tecla->contexto = contexto;
    tecla->valor = valor;
    CopiarEtiqueta(tecla->etiqueta1, etiqueta1);
    CopiarEtiqueta(tecla->etiqueta2, etiqueta2);
    tecla->textoNormal = textoNormal;
    tecla->textoPulsado = textoPulsado;
    // From here the dialog owns the key and deletes it in its destructor. The array bound was
    // checked by the callers.
    Teclas[NumTeclas++] = tecla;
}

void CTecladoVirtualDlg::AnadirTecla(COLORREF fondoNormal, COLORREF fondoPulsado, int ancho, int alto,
                                     AccionTecla accion, CTecladoVirtualDlg* contexto, int valor,
                                     const char* etiqueta1, const char* etiqueta2, COLORREF textoNormal,
                                     COLORREF textoPulsado)
{
    // Checked before the key is allocated, so a full list leaves nothing to free.
    if (NumTeclas >= MAX_TECLAS)
        return;
    auto* t = new TeclaVirtual;
    t->fondoNormal = fondoNormal;
    t->fondoPulsado = fondoPulsado;
    t->ancho = ancho;
    t->alto = alto;
    Anadir(t, accion, contexto, valor, etiqueta1, etiqueta2, textoNormal, textoPulsado);
}

void CTecladoVirtualDlg::AnadirTeclaBitmap(int bitmapNormal, int bitmapPulsado, AccionTecla accion,
                                           CTecladoVirtualDlg* contexto, int valor, const char* etiqueta1,
                                           const char* etiqueta2, COLORREF textoNormal, COLORREF textoPulsado)
{
    if (NumTeclas >= MAX_TECLAS)
        return;
    auto* t = new TeclaVirtual;
    t->esBitmap = true;
    t->bitmapNormal = bitmapNormal;
    t->bitmapPulsado = bitmapPulsado;
    // The size is needed before layout, as ColocarTeclas takes the cell from the largest key. Only
    // the resource numbers are kept; Dibujar loads the bitmap again each time.
    t->MedirBitmaps();
    Anadir(t, accion, contexto, valor, etiqueta1, etiqueta2, textoNormal, textoPulsado);
}

// The default key has no action and no size, so it fills a grid place but its rectangle stays
// empty and no point can hit it.
void CTecladoVirtualDlg::AnadirHueco()
{
    if (NumTeclas >= MAX_TECLAS)
        return;
    Teclas[NumTeclas++] = new TeclaVirtual;
}

void CTecladoVirtualDlg::AnadirTeclasApaisado()
{
    for (const Plaza& p : SECUENCIA_APAISADA)
        AnadirPlaza(this, p);
}

void CTecladoVirtualDlg::AnadirTeclasVertical()
{
    for (const Plaza& p : SECUENCIA_VERTICAL)
        AnadirPlaza(this, p);
}

// The keys are added before the window exists, because OnInitDialog lays out the list as it finds
// it. A square screen takes the vertical sequence.
INT_PTR CTecladoVirtualDlg::Mostrar()
{
    if (GetSystemMetrics(SM_CXSCREEN) > GetSystemMetrics(SM_CYSCREEN))
        AnadirTeclasApaisado();
    else
        AnadirTeclasVertical();
    return DoModal();
}

INT_PTR CTecladoVirtualDlg::DoModal()
{
    const INT_PTR resultado = CDialog::DoModal();
    // Waits for the thread, up to about 300 ms when the keyboard is closed quickly. It also leaves
    // the member free for another run, since assigning to a joinable thread ends the program.
    if (preparacion.joinable())
        preparacion.join();
    return resultado;
}

// The order matters: AjustarVentana measures the client area, ColocarTeclas sizes the picture and
// the grid from it, and the edit line takes its width from it as well.
BOOL CTecladoVirtualDlg::OnInitDialog()
{
    TecladoListo = false;
    AjustarVentana();
    ColocarTeclas(false);
    CDialog::OnInitDialog();
    CenterWindow();
    // The edit line leaves 10 pixels at each side: in a client area 320 wide it runs from x 10 to
    // 310.
    edicion.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                   CRect(10, 1, 10 + AnchoCliente - 20, 1 + ALTO_EDICION_TECLADO), this, 0);
    edicion.ShowWindow(SW_SHOW);
    edicion.SetFocus();
    if (!TextoEditado.IsEmpty())
        edicion.SetWindowText(TextoEditado);
    // The first word comes selected, so that the first key replaces it;
    // posted, so that it follows the focus the dialog gives when shown.
    PostMessage(WM_SELECCIONAR_PALABRA);
    // TecladoListo is atomic because this thread writes it while the window's thread reads it. The
    // captured pointer is why DoModal and the destructor both join.
    preparacion = std::thread([this] {
        Sleep(ESPERA_LISTO_MS);
        TecladoListo = true;
    });
    return TRUE;
}

LRESULT CTecladoVirtualDlg::OnSeleccionarPalabra(WPARAM, LPARAM)
{
    char texto[256] = {};
    edicion.GetWindowText(texto, sizeof texto);
    // Selects up to the first space: "uno dos" gives 0 to 3. Without a space the whole text is
    // selected; with one in front, nothing is.
    edicion.SetSel(0, static_cast<int>(std::strcspn(texto, " ")));
    return 0;
}

// Clears the styles and leaves a bare popup, so SWP_SHOWWINDOW has to show the window again. The
// client area is measured last, once the frame is gone and the size set.
void CTecladoVirtualDlg::AjustarVentana()
{
    ModifyStyle(0xFFFFFFFF, WS_POPUP);
    ModifyStyleEx(0xFFFFFFFF, 0);
    SetWindowPos(&wndTop, 0, 0, ANCHO_TECLADO_VIRTUAL, ALTO_TECLADO_VIRTUAL, SWP_SHOWWINDOW);
    CRect cliente;
    GetClientRect(&cliente);
    AnchoCliente = cliente.Width();
    AltoCliente = cliente.Height();
}

// Creates the picture on the first call and computes the key rectangles on every call. Keys are
// drawn only when the picture is new or the caller forces it, as CambiarMayusculas does.
void CTecladoVirtualDlg::ColocarTeclas(bool forzarDibujo)
{
    bool nueva = false;
    if (!imagenCreada) {
        CClientDC ventana(this);
        dcTeclado.CreateCompatibleDC(&ventana);
        // Made compatible with the window and not with the memory context, whose initial bitmap is
        // monochrome and would give a monochrome picture.
        bitmapTeclado.CreateCompatibleBitmap(&ventana, AnchoCliente, AltoCliente);
        dcTeclado.SelectObject(&bitmapTeclado);
        dcTeclado.FillSolidRect(0, 0, AnchoCliente, AltoCliente, COLOR_FONDO_TECLADO);
        imagenCreada = true;
        nueva = true;
    }
    const int ancho = AnchoCliente;
    const int alto = AltoCliente - ALTO_EDICION_TECLADO;
    int maxAncho = 0, maxAlto = 0;
    // The largest width and height set one cell size for the whole grid; gaps have size 0 and do
    // not affect it.
    for (int i = 0; i < NumTeclas; ++i) {
        maxAncho = std::max(maxAncho, Teclas[i]->ancho);
        maxAlto = std::max(maxAlto, Teclas[i]->alto);
    }
    const RejillaTeclas r = CalcularRejilla(ancho, alto, NumTeclas, maxAncho, maxAlto);
    int x = r.huecoX;
    int y = r.huecoY + ALTO_EDICION_TECLADO;
    int columna = 0, fila = 0;
    // Keys beyond the last row are not placed. With gaps of 1 and 3 pixels and keys of 27, the
    // first key starts at (1, 23), the next at x 29 and the second row at y 53.
    for (int i = 0; i < NumTeclas && fila < r.filas; ++i) {
        TeclaVirtual* t = Teclas[i];
        t->rectangulo = CRect(x, y, x + t->ancho, y + t->alto);
        if (nueva || forzarDibujo)
            t->Dibujar(&dcTeclado, 0, MayusculasTeclado);
        x += r.huecoX + maxAncho;
        if (++columna == r.columnas) {
            columna = 0;
            ++fila;
            x = r.huecoX;
            y += r.huecoY + maxAlto;
        }
    }
}

void CTecladoVirtualDlg::Volcar()
{
    CClientDC ventana(this);
    ventana.BitBlt(0, 0, AnchoCliente, AltoCliente, &dcTeclado, 0, 0, SRCCOPY);
}

// Restores the window from the picture, so uncovering it needs no key to be drawn again.
void CTecladoVirtualDlg::OnPaint()
{
    CPaintDC dc(this);
    dc.BitBlt(0, 0, AnchoCliente, AltoCliente, &dcTeclado, 0, 0, SRCCOPY);
}

// Keys under the point are drawn pressed, keys left behind released.
void CTecladoVirtualDlg::ResaltarTeclas(CPoint punto)
{
    // Only keys recorded as pressed are redrawn as released, so dragging the stylus moves the
    // highlight without repainting the rest.
    for (int i = 0; i < NumTeclas; ++i) {
        TeclaVirtual* t = Teclas[i];
        if (t->rectangulo.PtInRect(punto))
            t->Dibujar(&dcTeclado, 1, MayusculasTeclado);
        else if (t->estado == 1)
            t->Dibujar(&dcTeclado, 0, MayusculasTeclado);
    }
}

// A press only highlights; the action waits for OnLButtonUp.
void CTecladoVirtualDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    if (TecladoListo)
        ResaltarTeclas(punto);
    CDialog::OnLButtonDown(flags, punto);
    Volcar();
}

void CTecladoVirtualDlg::OnMouseMove(UINT flags, CPoint punto)
{
    if (TecladoListo)
        ResaltarTeclas(punto);
    CDialog::OnMouseMove(flags, punto);
    Volcar();
}

void CTecladoVirtualDlg::OnLButtonUp(UINT flags, CPoint punto)
{
    if (TecladoListo) {
        for (int i = 0; i < NumTeclas; ++i) {
            TeclaVirtual* t = Teclas[i];
            if (!t->rectangulo.PtInRect(punto))
                continue;
            // Set before the action runs, because EscribirTecla finds its label through this
            // index.
            TeclaPulsada = i;
            // Drawn and copied before the action, so the key is seen pressed while the action
            // runs.
            t->Dibujar(&dcTeclado, 1, MayusculasTeclado);
            Volcar();
            if (t->accion != nullptr)
                t->accion(t->contexto, t->valor);
            // The key still exists after Aceptar or Cancelar, since keys are deleted only in the
            // destructor. After a shift change this draws the key with its new label.
            t->Dibujar(&dcTeclado, 0, MayusculasTeclado);
            Volcar();
            break;
        }
    }
    CDialog::OnLButtonUp(flags, punto);
}

// The text is read while the edit line still exists, up to 255 characters. Cancelling does not
// pass through here, so TextoEditado then keeps its earlier value.
void CTecladoVirtualDlg::OnOK()
{
    char texto[256] = {};
    edicion.GetWindowText(texto, sizeof texto);
    TextoEditado = texto;
    CDialog::OnOK();
}

// Types the label itself, so the text matches what the key shows, at most three characters. It
// replaces the selection, or inserts at the caret if there is none.
void CTecladoVirtualDlg::EscribirTecla(CTecladoVirtualDlg* t, int)
{
    const TeclaVirtual* tecla = t->Teclas[t->TeclaPulsada];
    t->edicion.ReplaceSel(MayusculasTeclado ? tecla->etiqueta2 : tecla->etiqueta1, FALSE);
}

void CTecladoVirtualDlg::CursorIzquierda(CTecladoVirtualDlg* t, int) { EditarIzquierda(t->edicion); }
void CTecladoVirtualDlg::CursorDerecha(CTecladoVirtualDlg* t, int) { EditarDerecha(t->edicion); }
void CTecladoVirtualDlg::BorrarAtras(CTecladoVirtualDlg* t, int) { EditarBorrarAtras(t->edicion); }

void CTecladoVirtualDlg::CambiarMayusculas(CTecladoVirtualDlg* t, int)
{
    MayusculasTeclado = !MayusculasTeclado;
    // Forced, because every label may change and the picture already exists; without it the old
    // labels would stay in the picture.
    t->ColocarTeclas(true);
    t->Volcar();
}

// Goes through OnOK so that the typed text is stored before the dialog closes.
void CTecladoVirtualDlg::Aceptar(CTecladoVirtualDlg* t, int) { t->OnOK(); }
void CTecladoVirtualDlg::Cancelar(CTecladoVirtualDlg* t, int) { t->OnCancel(); }
