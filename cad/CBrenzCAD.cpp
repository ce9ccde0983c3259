// The drawing window: construction, set-up, off-screen images, the progress
// strip, the drawing objects it keeps, and the hand-over of what it shows to
// the control.
#include "cad/CBrenzCAD.h"

#include "app/Mensajes.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"

BEGIN_MESSAGE_MAP(CBrenzCAD, CStatic)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_OPCION_MENU_DIFERIDA, OnOpcionDiferida)
END_MESSAGE_MAP()

CBrenzCAD::CBrenzCAD() : m_puntosMedidos(128), m_vertices(128)
{
    CopiaMensaje(m_nombreCapaEstado, 0, 4, 141);
    CopiaMensaje(m_nombreCapaNombres, 0, 4, 138);
    CopiaMensaje(m_nombreCapaCotas, 0, 4, 136);
    CopiaMensaje(m_nombreCapaCodigos, 0, 4, 137);
    CopiaMensaje(m_nombreTodasCapas, 0, 4, 148);
    CopiaMensaje(m_nombreCapaMedicion, 1, 9, 107);
    CopiaMensaje(m_prefijoInfo, 0, 4, 113);
    CopiaMensaje(m_formatoPuntoDesignado, 0, 8, 64);
    ActualizarRotacion();
}

CBrenzCAD::~CBrenzCAD()
{
    // The release methods below lock m_cerrojo again on this same thread, so it has to be a
    // recursive lock.
    Cerrojo cerrojo(m_cerrojo);
    if (m_recordarVisibilidad)
        GuardarVisibilidadCapas();
    LiberarBufferProgreso();
    LiberarBuffersDibujo();
    LiberarCopiaDibujo();
    LiberarBufferFondo();
    LiberarCuadroInfo();
    for (int i = 0; i < m_capas.NumCapas(); i++)
        m_capas.Capa(i).BorrarElementos();
    m_menuActual = nullptr;
    m_menuMedir.reset();
}

void CBrenzCAD::PreSubclassWindow()
{
    // MFC calls this once the control's handle is attached, so Inicializar can measure the client
    // area.
    CStatic::PreSubclassWindow();
    Inicializar();
}

// Brings the window to an empty starting state: size, images, history, layers and mode. It also
// serves a window with no control, which must have been given its size first.
void CBrenzCAD::Inicializar()
{
    Cerrojo cerrojo(m_cerrojo);
    if (GetSafeHwnd())
        GetClientRect(&m_rectCliente);
    // -1 means that no size was set; a size given through FijarTamanoVentana takes precedence over
    // the control's own.
    if (m_anchoVentana == -1) {
        m_anchoVentana = m_rectCliente.Width();
        m_altoVentana = m_rectCliente.Height();
    }
    // A window without a control (pictures made off screen) is as large as it was told.
    if (!GetSafeHwnd())
        m_rectCliente.SetRect(0, 0, m_anchoVentana, m_altoVentana);
    if (m_posicionX != -1 && m_posicionY != -1 && GetSafeHwnd()) {
        MoveWindow(m_posicionX, m_posicionY, m_anchoVentana, m_altoVentana);
        ShowWindow(SW_SHOW);
        m_rectCliente.right = m_anchoVentana;
        m_rectCliente.bottom = m_altoVentana;
    }
    {
        // m_pantalla has its own lock, because painting reads it while a worker may hold
        // m_cerrojo. Where both are needed, m_cerrojo is taken first.
        std::lock_guard<std::mutex> pantalla(m_cerrojoPantalla);
        m_pantalla.Crear(m_anchoVentana, m_altoVentana);
        m_pantalla.Rellenar(m_colorFondo);
    }
    CrearBufferFondo();
    BorrarBufferFondo();
    CrearBufferProgreso();
    m_escalaGrafica.Inicializar(this);
    m_historial.Inicializar(CAPACIDAD_HISTORIAL);
    for (int i = 0; i < m_capas.NumCapas(); i++)
        m_capas.Capa(i).BorrarElementos();
    // The layer has to exist before its visibility is set, and the remembered visibilities are
    // restored last so that they override these defaults.
    AnadirCapa(NombreCapaEstado());
    m_capas.FijarVisible(NombreCapaEstado(), m_altoFranja != 0);
    m_modo = m_modoPorDefecto;
    if (m_recordarVisibilidad)
        RestaurarVisibilidadCapas();
}

// Only records the position; Inicializar moves the control, and only if neither coordinate is -1.
void CBrenzCAD::FijarPosicionVentana(int x, int y)
{
    m_posicionX = x;
    m_posicionY = y;
}

void CBrenzCAD::FijarTamanoVentana(int ancho, int alto)
{
    m_anchoVentana = ancho;
    m_altoVentana = alto;
}

void CBrenzCAD::TamanoVentana(int* ancho, int* alto) const
{
    *ancho = m_anchoVentana;
    *alto = m_altoVentana;
}

// Gives the corner of the client rectangle, not the position set with FijarPosicionVentana.
void CBrenzCAD::PosicionVentana(int* x, int* y) const
{
    *x = m_rectCliente.left;
    *y = m_rectCliente.top;
}

void CBrenzCAD::TamanoDibujo(int* ancho, int* alto) const
{
    *ancho = m_anchoDibujo;
    *alto = m_altoDibujo;
}

// Size of the drawing in metres, from the device's millimetres and pixels: 800 pixels on a device
// of 320 mm and 1280 pixels make 0.2 m. The background image stands in while there is no drawing
// image, and a device reporting no pixels gives 0.
void CBrenzCAD::CalcularTamanoFisico()
{
    CDC* dc = m_dibujo.Existe() ? m_dibujo.DC() : m_fondo.DC();
    const int mmAlto = dc->GetDeviceCaps(VERTSIZE), pxAlto = dc->GetDeviceCaps(VERTRES);
    const int mmAncho = dc->GetDeviceCaps(HORZSIZE), pxAncho = dc->GetDeviceCaps(HORZRES);
    m_altoFisico = pxAlto > 0 ? m_altoDibujo * (mmAlto / 1000.0) / pxAlto : 0.0;
    m_anchoFisico = pxAncho > 0 ? m_anchoDibujo * (mmAncho / 1000.0) / pxAncho : 0.0;
}

void CBrenzCAD::FijarColorFondo(COLORREF color)
{
    m_colorFondo = color;
    // The contrast is the complement of each channel, so white gives black; it is worked out here
    // so that the two colours change together.
    m_colorContraste = RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

// Off-screen images.

void CBrenzCAD::CrearBuffersDibujo()
{
    Cerrojo cerrojo(m_cerrojo);
    m_anchoDibujo = m_anchoVentana;
    // The drawing gets the height left over by the strip and the menu: 600 with 20 and 40 taken
    // off leaves 540.
    m_altoDibujo = m_altoVentana - m_altoFranja - m_altoMenu;
    m_dibujo.Crear(m_anchoDibujo, m_altoDibujo);
    m_composicion.Crear(m_anchoDibujo, m_altoDibujo);
}

void CBrenzCAD::LiberarBuffersDibujo()
{
    Cerrojo cerrojo(m_cerrojo);
    m_dibujo.Liberar();
    m_composicion.Liberar();
}

void CBrenzCAD::BorrarBuffers()
{
    Cerrojo cerrojo(m_cerrojo);
    m_dibujo.Rellenar(m_colorFondo);
    m_composicion.Rellenar(m_colorFondo);
}

void CBrenzCAD::BorrarBufferComposicion()
{
    Cerrojo cerrojo(m_cerrojo);
    m_composicion.Rellenar(m_colorFondo);
}

void CBrenzCAD::CrearBufferFondo()
{
    Cerrojo cerrojo(m_cerrojo);
    m_fondo.Crear(m_anchoVentana, m_altoVentana);
}

void CBrenzCAD::BorrarBufferFondo()
{
    Cerrojo cerrojo(m_cerrojo);
    m_fondo.Rellenar(m_colorFondo);
}

void CBrenzCAD::LiberarBufferFondo()
{
    Cerrojo cerrojo(m_cerrojo);
    m_fondo.Liberar();
}

void CBrenzCAD::CopiarDibujo()
{
    Cerrojo cerrojo(m_cerrojo);
    if (!m_copiaDibujo.Crear(m_anchoDibujo, m_altoDibujo))
        return;
    m_copiaDibujo.DC()->BitBlt(0, 0, m_anchoDibujo, m_altoDibujo, m_dibujo.DC(), 0, 0, SRCCOPY);
}

void CBrenzCAD::LiberarCopiaDibujo()
{
    Cerrojo cerrojo(m_cerrojo);
    m_copiaDibujo.Liberar();
}

// Progress strip.

void CBrenzCAD::CrearBufferProgreso()
{
    Cerrojo cerrojo(m_cerrojo);
    m_progreso.Crear(m_anchoVentana, ALTO_PROGRESO);
    // A total of 0 makes AvanzarProgreso return at once until a real count is started.
    IniciarProgreso(0);
}

void CBrenzCAD::LiberarBufferProgreso()
{
    Cerrojo cerrojo(m_cerrojo);
    m_progreso.Liberar();
}

void CBrenzCAD::IniciarProgreso(int total)
{
    m_progreso.Rellenar(m_colorContraste);
    m_totalProgreso = total;
    m_hechoProgreso = 0;
    m_siguientePorcentaje = 10;
}

void CBrenzCAD::AvanzarProgreso()
{
    // The zero test also guards the divisions below.
    if (!m_progresoActivo || m_totalProgreso == 0)
        return;
    m_hechoProgreso++;
    // Multiplied in 64 bits, since a count above some 21 million times 100 would overflow an int.
    const int porcentaje = static_cast<int>(static_cast<long long>(m_hechoProgreso) * 100 / m_totalProgreso);
    // Repaints only when the next tenth is reached: with a total of 250, at counts 25, 50 and so
    // on. The count goes on even without a strip image.
    if (porcentaje < m_siguientePorcentaje || !m_progreso.Existe())
        return;
    // The bar keeps a 2-pixel border: half way across a 400-pixel window it ends at 198.
    const int derecha = static_cast<int>(static_cast<long long>(m_hechoProgreso) * m_anchoVentana / m_totalProgreso) - 2;
    const CRect barra(2, 2, derecha, ALTO_PROGRESO - 2);
    m_progreso.DC()->FillRect(&barra, Brocha(m_colorFondo));
    CopiarAVentana(0, m_rectCliente.bottom - ALTO_PROGRESO, m_anchoVentana, ALTO_PROGRESO, m_progreso.DC(), 0, 0);
    MostrarPantalla();
    m_siguientePorcentaje += 10;
}

// Drawing objects, one per look for the window's life.

CPen* CBrenzCAD::Pluma(int estilo, int grosor, COLORREF color)
{
    const ClavePluma clave{estilo, grosor, color};
    // Indexing adds an empty entry for a new key, which is filled just below. The window owns the
    // object, so callers select it but must not delete it.
    std::unique_ptr<CPen>& pluma = m_plumas[clave];
    if (!pluma)
        pluma = std::make_unique<CPen>(estilo, grosor, color);
    return pluma.get();
}

CBrush* CBrenzCAD::Brocha(COLORREF color)
{
    std::unique_ptr<CBrush>& brocha = m_brochas[color];
    if (!brocha)
        brocha = std::make_unique<CBrush>(color);
    return brocha.get();
}

CFont* CBrenzCAD::Fuente(int altura, int angulo, int peso, bool cursiva, bool subrayado, const char* cara)
{
    const ClaveFuente clave{altura, angulo, peso, cursiva, subrayado, cara};
    std::unique_ptr<CFont>& fuente = m_fuentes[clave];
    if (!fuente) {
        // The angle is passed as both escapement and orientation, in tenths of a degree, so the
        // letters turn with their baseline.
        fuente = std::make_unique<CFont>();
        // A proportional sans-serif family (0x20) in the device's default output.
        fuente->CreateFont(altura, 0, angulo, angulo, peso, cursiva ? 1 : 0, subrayado ? 1 : 0, 0, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, cara);
    }
    return fuente.get();
}

// What the control shows.

void CBrenzCAD::CopiarAVentana(int x, int y, int ancho, int alto, CDC* origen, int xOrigen, int yOrigen)
{
    // This lock is not recursive, so a caller must not already hold m_cerrojoPantalla.
    std::lock_guard<std::mutex> pantalla(m_cerrojoPantalla);
    if (!m_pantalla.Existe())
        return;
    m_pantalla.DC()->BitBlt(x, y, ancho, alto, origen, xOrigen, yOrigen, SRCCOPY);
    const CRect copiado(x, y, x + ancho, y + alto);
    // Grows the pending area to one rectangle holding all copies since the last show: (0, 0, 100,
    // 20) and (50, 200, 80, 210) give (0, 0, 100, 210).
    m_sucio.UnionRect(m_sucio, copiado);
}

void CBrenzCAD::MostrarPantalla()
{
    // During OnPaint nothing is sent from here, because OnPaint copies the whole picture itself at
    // the end.
    if (!GetSafeHwnd() || m_enOnPaint)
        return;
    if (!ostrel::platform::IsUiThread()) {
        // The control is the user-interface thread's: it repaints from the
        // composed picture when it gets to it.
        Invalidate(FALSE);
        return;
    }
    CClientDC dc(this);
    std::lock_guard<std::mutex> pantalla(m_cerrojoPantalla);
    const CRect r = m_sucio;
    // Emptied under the same lock as the copy, so an area that a worker adds later is kept for the
    // next show.
    m_sucio.SetRectEmpty();
    if (!r.IsRectEmpty())
        dc.BitBlt(r.left, r.top, r.Width(), r.Height(), m_pantalla.DC(), r.left, r.top, SRCCOPY);
}

void CBrenzCAD::OnPaint()
{
    // Created even if nothing is composed: it validates the update region, without which WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    // While a worker draws, the control shows the last composed picture; the
    // worker asks for a repaint when it is done.
    if (m_cerrojo.try_lock()) {
        // The flag is changed only while m_cerrojo is held, and it silences MostrarPantalla during
        // Pintar.
        m_enOnPaint = true;
        Pintar();
        m_enOnPaint = false;
        m_cerrojo.unlock();
    }
    // Taken only after Pintar, since a CopiarAVentana call made while composing needs this same
    // lock. The whole picture is copied, so no pending area remains.
    std::lock_guard<std::mutex> pantalla(m_cerrojoPantalla);
    m_sucio.SetRectEmpty();
    if (m_pantalla.Existe())
        dc.BitBlt(0, 0, m_pantalla.Ancho(), m_pantalla.Alto(), m_pantalla.DC(), 0, 0, SRCCOPY);
}
