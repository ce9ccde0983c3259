// The base dialog's construction, layout and painting of its title bar,
// picture-button grid and status strip.
#include "app/dialogs/CDialogoBRENZO.h"

#include <algorithm>
#include <cstring>

#include "app/Configuracion.h"
#include "app/dialogs/EstiloDialogo.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"

// One flag for the whole program: constructing a dialog sets it from the configuration, and
// ActivarTecladoPantalla overrides that choice afterwards.
unsigned char TecladoPantallaActivo = 0;

namespace {

constexpr int AnchoPantallaCompleta = 370;
constexpr int AltoPantallaCompleta = 280;
constexpr int IdSumideroFoco = 40000;
// Posted by the initialisation: the first focus is settled once the derived
// dialog has shown, hidden and disabled its controls.
constexpr UINT WM_FOCO_INICIAL = WM_APP + 60;
constexpr COLORREF FondoBarraEstado = RGB(236, 233, 216);
constexpr DWORD MsFinInicio = 300;

// A FuncionBoton is a plain function pointer, so the dialog travels as the context. OnOK and
// OnCancel are virtual, so the button runs the derived dialog's version.
void LlamarOnOK(void* contexto, int) { static_cast<CDialogoBRENZO*>(contexto)->OnOK(); }
void LlamarOnCancel(void* contexto, int) { static_cast<CDialogoBRENZO*>(contexto)->OnCancel(); }

// A fresh off-screen image of the window's colour format, filled.
void CrearImagen(CWnd* ventana, CDC& dc, CBitmap& bitmap, bool& existe, int ancho, int alto, COLORREF fondo)
{
    // The DC goes first because a bitmap cannot be deleted while it is selected into one.
    if (existe) {
        dc.DeleteDC();
        bitmap.DeleteObject();
    }
    CClientDC cliente(ventana);
    dc.CreateCompatibleDC(&cliente);
    // Made compatible with the window and not with the new memory DC: that one still holds its
    // initial one-pixel monochrome bitmap, and an image taken from it would have no colour.
    bitmap.CreateCompatibleBitmap(&cliente, ancho, alto);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, ancho, alto, fondo);
    existe = true;
}

} // namespace

// The painted buttons are not windows, so their mouse messages arrive at the dialog itself.
BEGIN_MESSAGE_MAP(CDialogoBRENZO, CDialog)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_FOCO_INICIAL, OnFocoInicial)
END_MESSAGE_MAP()

CDialogoBRENZO::CDialogoBRENZO(UINT plantilla, CWnd* padre)
    : CDialog(plantilla, padre), m_linea(std::make_shared<EstadoLinea>())
{
    InicializarMiembros();
}

CDialogoBRENZO::~CDialogoBRENZO()
{
    // A worker still inside an instrument call keeps the shared state and
    // finds no dialog when it comes back.
    m_linea->peticionFin = 1;
    // The worker reaches the dialog only through this pointer, so it has to be cleared before the
    // members go.
    m_linea->dialogo = nullptr;
    for (int i = 0; i < NumMenusPopup; ++i) {
        if (m_menus[i] != nullptr) {
            m_menus[i]->DestroyMenu();
            delete m_menus[i];
            m_menus[i] = nullptr;
        }
    }
}

// Sets the shared line state to its starting values: paused, no control chosen, and initialising
// until the short thread of OnInitDialog clears that mark.
void CDialogoBRENZO::InicializarMiembros()
{
    m_linea->dialogo = this;
    m_linea->idControl = -1;
    m_linea->pausado = 1;
    m_linea->hiloTerminado = 0;
    m_linea->inicializando = 1;
    m_fuenteGrande.CreateFont(14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, FF_SWISS, "Sans Serif");
    TecladoPantallaActivo = ConfiguracionActual.MostrarTeclado == 1 ? 1 : 0;
}

void CDialogoBRENZO::ActivarTecladoPantalla(int activar) { TecladoPantallaActivo = activar ? 1 : 0; }

// Titles, bars and buttons must be added before this runs, since the images are composed here from
// the elements present. The window is sized first because the images take their measures from its
// client area.
BOOL CDialogoBRENZO::OnInitDialog()
{
    // Given the keys only when no field takes them: never reached by Tab,
    // which goes round the controls a person sees.
    m_sumideroFoco.Create("", WS_VISIBLE | BS_NOTIFY, CRect(0, 0, 0, 0), this, IdSumideroFoco);
    PostMessage(WM_FOCO_INICIAL, 0, 0);
    AjustarVentana();
    PrepararImagenes();
    CDialog::OnInitDialog();
    CenterWindow();
    // The thread holds its own reference to the shared state and never touches the dialog, so it
    // may wake after the dialog has been destroyed.
    std::thread([linea = m_linea] {
        Sleep(MsFinInicio);
        linea->inicializando = 0;
    }).detach();
    ArrancarEstado();
    return TRUE;
}

LRESULT CDialogoBRENZO::OnFocoInicial(WPARAM, LPARAM)
{
    // What the user types at once lands in the first field, over the value
    // it shows.
    CWnd* campo = ostrel::platform::FirstTypingControl(*this);
    (campo != nullptr ? campo : static_cast<CWnd*>(&m_sumideroFoco))->SetFocus();
    return 0;
}

// To be called after the base OnInitDialog, which posts the first focus request; called earlier,
// its own message would be handled first and then overruled. The TRUE says that the message
// carries a window handle.
void CDialogoBRENZO::EnfocarAlAbrir(int idControl)
{
    // Posted after the first focus's request, so it is the one that stays.
    if (CWnd* campo = GetDlgItem(idControl))
        PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(campo->GetSafeHwnd()), TRUE);
}

void CDialogoBRENZO::AjustarVentana()
{
    if (m_pantallaCompleta) {
        // Without caption and borders the client area fills the whole window, so the bars reach
        // its edges.
        ModifyStyle(WS_CAPTION | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_SYSMENU, WS_POPUP);
        ModifyStyleEx(GetExStyle(), 0);
        SetWindowPos(&wndTop, 0, 0, AnchoPantallaCompleta, AltoPantallaCompleta, SWP_SHOWWINDOW);
    }
    CRect cliente;
    // Measured after the change of style and size; every layout step below works from these two
    // values.
    GetClientRect(&cliente);
    m_anchoCliente = cliente.Width();
    m_altoCliente = cliente.Height();
}

// Each step returns at once when nothing has asked for its section, so a dialog without a grid or
// a strip creates no image for it.
void CDialogoBRENZO::PrepararImagenes()
{
    PrepararBarraTitulo();
    PrepararRejilla();
    PrepararBarraEstado();
}

namespace {

std::string TextoVentana(const CWnd& ventana)
{
    CString texto;
    ventana.GetWindowText(texto);
    return texto.GetString();
}

} // namespace

// A null or empty text leaves the earlier title in place, and a longer one is cut to 64
// characters. Nothing is drawn here: once the window is up, ActualizarTitulo must follow.
void CDialogoBRENZO::FijarTitulo(const char* texto)
{
    if (texto == nullptr || texto[0] == '\0')
        return;
    std::strncpy(m_titulo, texto, 64);
    // strncpy writes no terminator when the text fills all 64 places.
    m_titulo[64] = '\0';
    m_mostrarTitulo = 1;
}

// The type decides which image the element is drawn on: 0 title bar, 1 grid, 2 status strip.
// Adding one also turns its section on. A negative result from the list is passed on to the
// caller.
int CDialogoBRENZO::AnadirElemento(const CBoton& boton, int tipo)
{
    const int i = m_elementos.Anadir(boton);
    if (i >= 0)
        m_elementos[i].FijarTipo(tipo);
    switch (tipo) {
    case 0: m_mostrarTitulo = 1; break;
    case 1: m_mostrarRejilla = 1; break;
    default: m_mostrarEstado = 1; break;
    }
    return i;
}

int CDialogoBRENZO::AnadirBotonAceptar()
{
    CBoton b(BmpAceptar[0], BmpAceptar[1], BmpAceptar[2], LlamarOnOK, this, 0);
    b.FijarIdentificador(IdBotonAceptar);
    return AnadirElemento(b, 0);
}

int CDialogoBRENZO::AnadirBotonCancelar()
{
    CBoton b(BmpCancelar[0], BmpCancelar[1], BmpCancelar[2], LlamarOnCancel, this, 0);
    b.FijarIdentificador(IdBotonCancelar);
    return AnadirElemento(b, 0);
}

int CDialogoBRENZO::AnadirBotonTitulo(FuncionBoton funcion, void* contexto, int valor)
{
    CBoton b(BmpTitulo[0], BmpTitulo[1], BmpTitulo[2], funcion, contexto, valor);
    b.FijarIdentificador(IdBotonTitulo);
    return AnadirElemento(b, 0);
}

// Redraws the bar off screen and then copies the images to the window, so a title changed while
// the dialog is open shows at once.
void CDialogoBRENZO::ActualizarTitulo()
{
    PrepararBarraTitulo();
    CopiarImagenes();
}

int CDialogoBRENZO::AnadirBoton(int normal, int pulsado, int resaltado, FuncionBoton funcion, void* contexto,
                                int valor)
{
    CBoton b(normal, pulsado, resaltado, funcion, contexto, valor);
    // The normal bitmap's number doubles as the identifier, so CambiarBitmapsBoton and
    // RedibujarBoton find a grid button by the picture it currently has.
    b.FijarIdentificador(normal);
    return AnadirElemento(b, 1);
}

int CDialogoBRENZO::AnadirBotonTexto(int normal, int pulsado, int resaltado, const char* texto, int tamanoFuente,
                                     int izquierda, int arriba, int derecha, int abajo, FuncionBoton funcion,
                                     void* contexto, int valor)
{
    CBoton b(normal, pulsado, resaltado, texto, tamanoFuente, izquierda, arriba, derecha, abajo, funcion, contexto,
             valor);
    b.FijarIdentificador(normal);
    return AnadirElemento(b, 1);
}

// For strip elements y counts from the top of the strip, not of the window; PrepararBarraEstado
// converts it when the strip is laid out.
int CDialogoBRENZO::AnadirBotonEstado(int x, int y, int normal, int pulsado, int resaltado, FuncionBoton funcion,
                                      void* contexto, int valor)
{
    CBoton b(normal, pulsado, resaltado, funcion, contexto, valor);
    b.FijarPosicion(x, y);
    return AnadirElemento(b, 2);
}

int CDialogoBRENZO::AnadirIconoEstado(int id, int x, int y, int bitmap, FuncionBoton funcion, void* contexto,
                                      int valor)
{
    CBoton b(bitmap, funcion, contexto, valor);
    b.FijarIdentificador(id);
    b.FijarPosicion(x, y);
    return AnadirElemento(b, 2);
}

int CDialogoBRENZO::AnadirTextoEstado(int x, int y, const char* texto, int tamanoFuente, int ancho, int alto,
                                      FuncionBoton funcion, void* contexto, int valor)
{
    // With -1 the text has no identifier of its own. One that will be changed later by
    // CambiarTextoEstado should be added through AnadirTextoEstadoId.
    return AnadirTextoEstadoId(-1, x, y, texto, tamanoFuente, ancho, alto, funcion, contexto, valor);
}

int CDialogoBRENZO::AnadirTextoEstadoId(int id, int x, int y, const char* texto, int tamanoFuente, int ancho,
                                        int alto, FuncionBoton funcion, void* contexto, int valor)
{
    CBoton b(texto, tamanoFuente, ancho, alto, EstiloDialogo.fondoVentana, funcion, contexto, valor);
    b.FijarIdentificador(id);
    b.FijarPosicion(x, y);
    return AnadirElemento(b, 2);
}

int CDialogoBRENZO::AnadirIconoTextoEstado(int id, int x, int y, int bitmap, const char* texto, int tamanoFuente,
                                           int izquierda, int arriba, int derecha, int abajo, FuncionBoton funcion,
                                           void* contexto, int valor)
{
    CBoton b(bitmap, texto, tamanoFuente, izquierda, arriba, derecha, abajo, funcion, contexto, valor);
    b.FijarIdentificador(id);
    b.FijarPosicion(x, y);
    return AnadirElemento(b, 2);
}

// Only strip elements are compared, since a grid button may carry the same number. With duplicates
// the first one added wins.
int CDialogoBRENZO::BuscarEstado(int id)
{
    for (int i = 0; i < m_elementos.NumElementos(); ++i)
        if (m_elementos[i].Tipo() == 2 && m_elementos[i].Identificador() == id)
            return i;
    return -1;
}

// Draws on the off-screen strip only; the window shows it at the next refresh or paint. An unknown
// identifier, or a call before the strip's image exists, has no effect. The two methods below work
// the same way.
void CDialogoBRENZO::CambiarIconoEstado(int id, int bitmap)
{
    const int i = BuscarEstado(id);
    if (i >= 0 && m_hayEstado)
        m_elementos[i].DibujarBitmap(&m_dcEstado, bitmap);
}

void CDialogoBRENZO::CambiarTextoEstado(int id, const char* texto)
{
    const int i = BuscarEstado(id);
    if (i >= 0 && m_hayEstado)
        m_elementos[i].DibujarTexto(&m_dcEstado, texto);
}

void CDialogoBRENZO::CambiarIconoTextoEstado(int id, int bitmap, const char* texto)
{
    const int i = BuscarEstado(id);
    if (i >= 0 && m_hayEstado)
        m_elementos[i].DibujarBitmapTexto(&m_dcEstado, bitmap, texto);
}

// Has to be set before the initialisation, because the grid's height and the strip elements'
// positions are computed from it. Zero and negative values are ignored.
void CDialogoBRENZO::FijarAltoBarraEstado(int pixeles)
{
    if (pixeles > 0)
        m_altoBarraEstado = pixeles;
}

// The interval is handed over when the timer starts, so a timer already running keeps its old one.
void CDialogoBRENZO::FijarIntervaloBarraEstado(int ms)
{
    if (ms > 0)
        m_intervaloEstado = ms;
}

void CDialogoBRENZO::FijarFuncionesBarraEstado(FuncionBoton inicio, void* contextoInicio, int valorInicio,
                                               FuncionBoton refresco1, void* contexto1, int valor1,
                                               FuncionBoton refresco2, void* contexto2, int valor2)
{
    m_refresco1 = refresco1;
    m_contextoRefresco1 = contexto1;
    m_valorRefresco1 = valor1;
    m_refresco2 = refresco2;
    m_contextoRefresco2 = contexto2;
    m_valorRefresco2 = valor2;
    // Called once, here, and not kept; the refresh functions are already stored by then, so it may
    // rely on them.
    if (inicio != nullptr)
        inicio(contextoInicio, valorInicio);
}

// Needs the window to exist. A timer that is already running is left alone, so repeated calls do
// not restart its interval.
void CDialogoBRENZO::IniciarTemporizadorEstado()
{
    if (!m_mostrarEstado || m_temporizadorEstado != 0)
        return;
    m_temporizadorEstado = SetTimer(IdTemporizadorEstado, static_cast<UINT>(m_intervaloEstado));
    m_refrescoEstado = 1;
}

// May be called at any time, even twice: the stored identifier is zeroed, which also lets the
// timer be started again.
void CDialogoBRENZO::DetenerTemporizadorEstado()
{
    if (m_temporizadorEstado != 0 && GetSafeHwnd() != nullptr)
        KillTimer(m_temporizadorEstado);
    m_temporizadorEstado = 0;
    m_refrescoEstado = 0;
}

// Changes only the first match and draws nothing. The identifier moves to the new normal bitmap,
// so a following RedibujarBoton must be given `normal` and not the old `id`.
void CDialogoBRENZO::CambiarBitmapsBoton(int normal, int pulsado, int resaltado, int id)
{
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        if (m_elementos[i].Identificador() == id) {
            m_elementos[i].FijarBitmaps(normal, pulsado, resaltado);
            m_elementos[i].FijarIdentificador(normal);
            return;
        }
    }
}

// Draws every element with this identifier in state 0 on its own image, skipping those whose image
// is not built yet, then brings the window up to date.
void CDialogoBRENZO::RedibujarBoton(int id)
{
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        CBoton& b = m_elementos[i];
        CDC* imagen = ImagenDeTipo(b.Tipo());
        if (b.Identificador() != id || imagen == nullptr)
            continue;
        b.Dibujar(imagen, 0);
        m_ultimoPunto = b.Centro();
    }
    CopiarImagenes();
}

void CDialogoBRENZO::PonerFuenteControl(int idControl)
{
    // A control does not copy its font, which is why it is a member that lives as long as the
    // dialog.
    if (CWnd* control = GetDlgItem(idControl))
        control->SetFont(&m_fuenteGrande);
}

CDC* CDialogoBRENZO::ImagenDeTipo(int tipo)
{
    switch (tipo) {
    case 0: return m_hayTitulo ? &m_dcTitulo : nullptr;
    case 1: return m_hayRejilla ? &m_dcRejilla : nullptr;
    case 2: return m_hayEstado ? &m_dcEstado : nullptr;
    default: return nullptr;
    }
}

// Places the title buttons by identifier: cancel at the left edge, accept at the right, the extra
// one 3 pixels after cancel. The image is filled anew each time, so an old text leaves no trace.
void CDialogoBRENZO::PrepararBarraTitulo()
{
    if (!m_mostrarTitulo)
        return;
    CrearImagen(this, m_dcTitulo, m_bmpTitulo, m_hayTitulo, m_anchoCliente, AltoBarraTitulo,
                EstiloDialogo.barraTitulo);
    int anchoCancelar = 0;
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        CBoton& b = m_elementos[i];
        switch (b.Identificador()) {
        case IdBotonCancelar:
            b.FijarPosicion(0, 0);
            anchoCancelar = b.Ancho();
            break;
        // Uses the width found earlier in this same loop, so the cancel button has to be added
        // before this one.
        case IdBotonTitulo: b.FijarPosicion(anchoCancelar + 3, 0); break;
        case IdBotonAceptar: b.FijarPosicion(m_anchoCliente - b.Ancho(), 0); break;
        default: continue;
        }
        b.Dibujar(&m_dcTitulo, 0);
    }
    DibujarTextoTitulo(&m_dcTitulo);
}

void CDialogoBRENZO::DibujarTextoTitulo(CDC* dc)
{
    int anchoCancelar = 0, anchoTitulo = 0, anchoAceptar = 0;
    bool hayBotones = false;
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        const CBoton& b = m_elementos[i];
        switch (b.Identificador()) {
        case IdBotonCancelar: anchoCancelar = b.Ancho(); hayBotones = true; break;
        case IdBotonTitulo: anchoTitulo = b.Ancho(); hayBotones = true; break;
        case IdBotonAceptar: anchoAceptar = b.Ancho(); hayBotones = true; break;
        default: break;
        }
    }
    CRect r(0, 0, m_anchoCliente, AltoBarraTitulo);
    UINT formato = DT_VCENTER | DT_SINGLELINE;
    if (hayBotones) {
        // Keeps the text off the buttons. With three buttons 40 pixels wide and a client width of
        // 370, it runs from 86 to 327.
        r.left = anchoCancelar + anchoTitulo + 6;
        r.right = m_anchoCliente - anchoAceptar - 3;
        formato |= DT_LEFT;
    } else {
        formato |= DT_CENTER;
    }
    ostrel::platform::SetPaintedTitleArea(*this, r);
    // Kept as drawn, so that Pintar can notice a window caption that changed later.
    m_textoBarra = m_titulo[0] != '\0' ? m_titulo : TextoVentana(*this);
    if (m_textoBarra.empty())
        return;
    CFont fuente;
    fuente.CreateFont(EstiloDialogo.tamanoFuenteTitulo, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, EstiloDialogo.fuenteTitulo);
    CFont* anterior = dc->SelectObject(&fuente);
    dc->SetTextColor(EstiloDialogo.textoTitulo);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(m_textoBarra.c_str(), -1, &r, formato);
    // The local font is deleted on return, so it must no longer be selected in the DC.
    dc->SelectObject(anterior);
}

// Spreads the grid buttons evenly over the space between title bar and strip. The image covers the
// whole client area, so buttons are drawn at their window coordinates and Pintar copies from the
// same place.
void CDialogoBRENZO::PrepararRejilla()
{
    if (!m_mostrarRejilla)
        return;
    CrearImagen(this, m_dcRejilla, m_bmpRejilla, m_hayRejilla, m_anchoCliente, m_altoCliente,
                EstiloDialogo.fondoVentana);
    int h = m_altoCliente;
    if (m_mostrarTitulo)
        h -= AltoBarraTitulo;
    if (m_mostrarEstado)
        h -= m_altoBarraEstado;
    // Stored before the early returns below, since Pintar needs the height to copy the background
    // even when no button fits.
    m_altoRejilla = h;
    const int W = m_anchoCliente;
    int cw = 0, ch = 0, n = 0;
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        // The cell takes the largest width and height among all the elements, title and strip ones
        // included; only those of type 1 are counted in `n`.
        cw = std::max(cw, m_elementos[i].Ancho());
        ch = std::max(ch, m_elementos[i].Alto());
        if (m_elementos[i].Tipo() == 1)
            ++n;
    }
    if (cw == 0 || ch == 0)
        return;
    int cols = W / cw;
    int rows = h / ch;
    if (cols <= 0 || rows <= 0)
        return;
    // With free cells the grid shrinks to the buttons. If 4 columns and 3 rows fit and there are 6
    // buttons, rows becomes 2 and, the number being even, cols drops to 3: two full rows instead
    // of 4 and 2. Seven buttons stay as 4 and 3.
    if (n < rows * cols) {
        if (n < cols) {
            cols = n;
            rows = 1;
        } else {
            rows = n / cols + (n % cols != 0 ? 1 : 0);
        }
        const int q = n / rows;
        if (n % 2 == 0 && q < cols && q * rows >= n)
            cols = q;
    }
    // Reached with no grid buttons at all: the empty background is then the whole image.
    if (cols <= 0)
        return;
    // One gap before each column and one after the last. Three cells of 80 in 370 pixels leave
    // 130, so gaps of 32 and columns at 32, 144 and 256; the 2 pixels left over stay at the right.
    const int gapX = (W - cols * cw) / (cols + 1);
    const int gapY = (h - rows * ch) / (rows + 1);
    const int top = m_mostrarTitulo ? AltoBarraTitulo : 0;
    int x = gapX, y = gapY, col = 0, fila = 1;
    bool primero = true;
    // Stops after the last row: buttons beyond rows times cols are neither placed nor drawn.
    for (int i = 0; i < m_elementos.NumElementos() && fila <= rows; ++i) {
        CBoton& b = m_elementos[i];
        if (b.Tipo() != 1)
            continue;
        b.FijarPosicion(x, y + top);
        b.Dibujar(&m_dcRejilla, primero ? 2 : 0);
        primero = false;
        x += gapX + cw;
        if (++col == cols) {
            col = 0;
            x = gapX;
            y += gapY + ch;
            ++fila;
        }
    }
}

void CDialogoBRENZO::PrepararBarraEstado()
{
    if (!m_mostrarEstado)
        return;
    // The strip takes a twelfth of the width, 30 pixels out of 370; Pintar and
    // RefrescarBarraEstado copy this same width.
    const int w = m_anchoCliente / 12;
    CrearImagen(this, m_dcEstado, m_bmpEstado, m_hayEstado, w, m_altoCliente, FondoBarraEstado);
    const int arriba = m_altoCliente - m_altoBarraEstado;
    if (m_marcoEstado) {
        CBrush negro(RGB(0, 0, 0));
        const CRect marco(0, arriba, w, m_altoCliente);
        m_dcEstado.FrameRect(&marco, &negro);
    }
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        CBoton& b = m_elementos[i];
        if (b.Tipo() != 2)
            continue;
        const CPoint p = b.Posicion();
        // Turns the y within the strip into one within the window: with a strip of 40 in 280
        // pixels, 5 becomes 245. The stored position is replaced, so this belongs to the
        // initialisation and is not to be repeated.
        b.FijarPosicion(p.x, arriba + p.y);
        b.Dibujar(&m_dcEstado, 0);
    }
}

// Only copies the ready images, which lets OnPaint and CopiarImagenes share it. A section is
// copied when it is wanted and its image exists.
void CDialogoBRENZO::Pintar(CDC* dc)
{
    // A caption set after the bar was drawn, with no title of its own.
    if (m_mostrarTitulo && m_hayTitulo && m_titulo[0] == '\0' && TextoVentana(*this) != m_textoBarra)
        PrepararBarraTitulo();
    if (m_mostrarTitulo && m_hayTitulo)
        dc->BitBlt(0, 0, m_anchoCliente, AltoBarraTitulo, &m_dcTitulo, 0, 0, SRCCOPY);
    if (m_mostrarRejilla && m_hayRejilla) {
        const int top = m_mostrarTitulo ? AltoBarraTitulo : 0;
        dc->BitBlt(0, top, m_anchoCliente, m_altoRejilla, &m_dcRejilla, 0, top, SRCCOPY);
    }
    if (m_mostrarEstado && m_hayEstado) {
        // Only the strip's painted left part: the rest of its row belongs to
        // the dialog's own controls.
        const int arriba = m_altoCliente - m_altoBarraEstado;
        dc->BitBlt(0, arriba, m_anchoCliente / 12, m_altoBarraEstado, &m_dcEstado, 0, arriba, SRCCOPY);
    }
}

void CDialogoBRENZO::OnPaint()
{
    CPaintDC dc(this);
    Pintar(&dc);
}

// Paints directly, without waiting for a paint message; before the window exists there is nothing
// to update.
void CDialogoBRENZO::CopiarImagenes()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    Pintar(&dc);
}

// The refresh functions run first, so what they draw on the strip's image is part of the copy that
// follows. They are called even when there is no image.
void CDialogoBRENZO::RefrescarBarraEstado()
{
    if (m_refresco1 != nullptr)
        m_refresco1(m_contextoRefresco1, m_valorRefresco1);
    if (m_refresco2 != nullptr)
        m_refresco2(m_contextoRefresco2, m_valorRefresco2);
    if (!m_hayEstado)
        return;
    CClientDC dc(this);
    const int arriba = m_altoCliente - m_altoBarraEstado;
    dc.BitBlt(0, arriba, m_anchoCliente / 12, m_altoBarraEstado, &m_dcEstado, 0, arriba, SRCCOPY);
}

void CDialogoBRENZO::OnTimer(UINT_PTR id)
{
    // Stopping a timer does not remove a message already queued; these marks, cleared by
    // DetenerTemporizadorEstado, keep a late one from refreshing.
    if (m_mostrarEstado && m_refrescoEstado && m_temporizadorEstado != 0)
        RefrescarBarraEstado();
    CDialog::OnTimer(id);
}

void CDialogoBRENZO::OnDestroy()
{
    // Done here and not in the destructor because KillTimer needs the window handle, which is
    // still valid at this point.
    DetenerTemporizadorEstado();
    SoltarFuncionLectura(*m_linea);
    CDialog::OnDestroy();
}
