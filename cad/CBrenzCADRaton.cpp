// The drawing window under the stylus: where a touch lands, the three mouse
// handlers, and the drags of zoom window, pan and rubber line.
#include "cad/CBrenzCAD.h"
#include "cad/CLineaElastica.h"

#include <chrono>

// Mouse handlers. A worker that holds the window (filling or drawing it)
// makes the user-interface thread's moves pass by; a press or a release
// waits for the lock a moment, long enough for a worker to draw a reading,
// so that a touch on the menu or the end of a drag is not lost, and short
// enough that a worker waiting for a message box is hardly held up.
namespace {
constexpr std::chrono::milliseconds ESPERA_TOQUE{300};
}

// The outside test comes first, so the last return can only mean the strip at the bottom. Limits
// are half open: with a window 320 high, a menu of 24 and a strip of 20, y 24 to 299 is drawing
// and 300 to 319 strip.
int CBrenzCAD::ZonaEnPunto(const CPoint& p) const
{
    const int ancho = m_anchoVentana, alto = m_altoVentana;
    if (p.x < 0 || p.y < 0 || p.x >= ancho || p.y >= alto)
        return ZONA_FUERA;
    if (p.y >= m_altoMenu && p.y < alto - m_altoFranja)
        return ZONA_DIBUJO;
    if (p.y < m_altoMenu)
        return ZONA_MENU;
    return ZONA_FRANJA;
}

void CBrenzCAD::OnMouseMove(UINT flags, CPoint punto)
{
    std::unique_lock<std::recursive_timed_mutex> cerrojo(m_cerrojo, std::try_to_lock);
    // A move needs the button down and m_pulsacionEnDibujo, which OnLButtonDown sets when it
    // starts a zoom, pan or rubber-line drag.
    if (!cerrojo || m_regeneracionPendiente || !(flags & BOTON_IZQUIERDO_PULSADO) || !m_pulsacionEnDibujo)
        return;
    // ZonaEnPunto takes window coordinates, the drag steps those of the drawing, which begins
    // below the menu: with a menu of 24, a touch at y 100 is drawing row 76.
    const CPoint p(punto.x, punto.y - m_altoMenu);
    if (ZonaEnPunto(punto) == ZONA_DIBUJO) {
        if (m_modo == MODO_ZOOM_VENTANA || m_modo == MODO_LINEA_ELASTICA) {
            // Leaving the area clears this flag for a zoom window; set again here, it brings the
            // rectangle back when the stylus returns.
            m_arrastrando = 1;
            MoverElastico(p);
        } else if (m_modo == MODO_DESPLAZAR) {
            MoverDesplazamiento(p);
        }
    } else if (m_modo == MODO_ZOOM_VENTANA) {
        // Leaving the drawing area takes the rectangle off the screen.
        m_arrastrando = 0;
        MoverElastico(p);
    }
}

void CBrenzCAD::OnLButtonDown(UINT, CPoint punto)
{
    Vector<COpcionMenu> aEjecutar(128);
    std::unique_lock<std::recursive_timed_mutex> cerrojo(m_cerrojo, ESPERA_TOQUE);
    if (!cerrojo || m_regeneracionPendiente)
        return;
    const int zona = ZonaEnPunto(punto);
    if (zona == ZONA_MENU) {
        PulsarEnMenu(punto, &aEjecutar);
        // A host's callback may wait for a worker that waits for this lock.
        cerrojo.unlock();
        EjecutarOpciones(aEjecutar);
        return;
    }
    if (zona != ZONA_DIBUJO)
        return;
    const CPoint p(punto.x, punto.y - m_altoMenu);
    switch (m_modo) {
    case MODO_ZOOM_VENTANA:
        m_pulsacionEnDibujo = true;
        IniciarZoomVentana(p);
        break;
    case MODO_DESPLAZAR:
        m_pulsacionEnDibujo = true;
        IniciarDesplazamiento(p);
        break;
    case MODO_DESIGNAR:
        Designar(p);
        break;
    case MODO_INFORMACION:
        InformarEnPunto(p);
        break;
    case MODO_LINEA_ELASTICA:
        m_pulsacionEnDibujo = true;
        IniciarLineaElastica(p);
        break;
    case MODO_MEDIR:
        MedirEnPunto(p);
        break;
    default:
        break;
    }
}

void CBrenzCAD::OnLButtonUp(UINT, CPoint punto)
{
    std::unique_lock<std::recursive_timed_mutex> cerrojo(m_cerrojo, ESPERA_TOQUE);
    if (!cerrojo || m_regeneracionPendiente || ZonaEnPunto(punto) != ZONA_DIBUJO || !m_pulsacionEnDibujo)
        return;
    const CPoint p(punto.x, punto.y - m_altoMenu);
    switch (m_modo) {
    case MODO_ZOOM_VENTANA:
        m_pulsacionEnDibujo = false;
        TerminarZoomVentana(p);
        break;
    case MODO_DESPLAZAR:
        m_pulsacionEnDibujo = false;
        TerminarDesplazamiento(p);
        break;
    case MODO_LINEA_ELASTICA:
        m_pulsacionEnDibujo = false;
        TerminarLineaElastica(p);
        // Comes after TerminarLineaElastica, so that the host's callback finds the line's end
        // stored and the mode already back at its default.
        AvisarLineaElastica(p);
        break;
    default:
        break;
    }
}

// Drag steps.

void CBrenzCAD::PantallaAMundo(Punto3D* mundo, const CPoint& p) const
{
    PantallaAMundo(mundo, Punto3D{static_cast<double>(p.x), static_cast<double>(p.y), 0.0});
}

void CBrenzCAD::MundoAPixel(CPoint* p, double x, double y) const
{
    Punto3D pantalla;
    MundoAPantalla(&pantalla, Punto3D{x, y, 0.0});
    *p = APuntoPantalla(pantalla);
}

void CBrenzCAD::FijarPuntoInicial(const CPoint& p)
{
    // The mutex is recursive, so the Iniciar methods can call this while they hold it. The world
    // point is worked out at once, with the view as it is at the press.
    Cerrojo cerrojo(m_cerrojo);
    m_puntoInicial = p;
    PantallaAMundo(&m_puntoInicialMundo, p);
}

void CBrenzCAD::FijarPuntoActual(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    m_puntoActual = p;
    PantallaAMundo(&m_puntoActualMundo, p);
}

void CBrenzCAD::IniciarZoomVentana(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    // The copy must be taken before the first move: MoverElastico and MoverDesplazamiento rebuild
    // the drawing from it and paint nothing while it does not exist.
    CopiarDibujo();
    FijarPuntoInicial(p);
    m_arrastrando = 1;
}

void CBrenzCAD::IniciarDesplazamiento(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    CopiarDibujo();
    FijarPuntoInicial(p);
}

void CBrenzCAD::IniciarLineaElastica(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    CopiarDibujo();
    FijarPuntoInicial(p);
    m_inicioLinea = p;
    m_inicioLineaMundo = m_puntoInicialMundo;
    m_arrastrando = 1;
}

void CBrenzCAD::MoverElastico(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    FijarPuntoActual(p);
    if (!m_dibujo.Existe() || !m_copiaDibujo.Existe())
        return;
    // Each step starts from the clean copy, otherwise the boxes or lines of earlier steps would
    // stay on the drawing.
    m_dibujo.DC()->BitBlt(0, 0, m_anchoDibujo, m_altoDibujo, m_copiaDibujo.DC(), 0, 0, SRCCOPY);
    if (m_arrastrando) {
        const auto esquina = [](const CPoint& q) {
            return Punto3D{static_cast<double>(q.x), static_cast<double>(q.y), 0.0};
        };
        CLineaElastica elastica(esquina(m_puntoInicial), esquina(m_puntoActual));
        if (m_modo == MODO_LINEA_ELASTICA)
            elastica.DibujarLinea(this);
        else
            elastica.Dibujar(this);
    }
    Pintar();
}

void CBrenzCAD::MoverDesplazamiento(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    FijarPuntoActual(p);
    if (!m_dibujo.Existe() || !m_copiaDibujo.Existe())
        return;
    BorrarBuffers();
    // The offset is counted from the press, not from the previous step: pressed at (100, 80) and
    // now at (130, 70), the copy goes to (30, -10). BorrarBuffers runs first because the shifted
    // copy leaves strips along the edges uncovered.
    m_dibujo.DC()->BitBlt(p.x - m_puntoInicial.x, p.y - m_puntoInicial.y, m_anchoDibujo, m_altoDibujo,
                          m_copiaDibujo.DC(), 0, 0, SRCCOPY);
    Pintar();
}

void CBrenzCAD::TerminarZoomVentana(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    FijarPuntoActual(p);
    m_arrastrando = 0;
    // The zoom leaves a window without items as it is: the box still goes.
    if (!ContieneElementos())
        Redibujar();
    // The corners may come in either order, as ZoomCaja sorts them. With items in the drawing, a
    // tap without a drag gives a box of width and height 0: ZoomCaja then keeps the scale and only
    // redraws.
    ZoomVentana(m_puntoActualMundo, m_puntoInicialMundo);
    LiberarCopiaDibujo();
}

void CBrenzCAD::TerminarDesplazamiento(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    FijarPuntoActual(p);
    // The view is saved before it moves, so that RecuperarVista can undo the pan.
    GuardarVista();
    const double dx = m_puntoActualMundo.x - m_puntoInicialMundo.x;
    const double dy = m_puntoActualMundo.y - m_puntoInicialMundo.y;
    // The window moves against the drag: a point at world x 500 dragged to where 530 was gives dx
    // 30, and the window goes 30 the other way, which puts 500 under the stylus. World differences
    // make this hold on a turned map too.
    m_ventana.Desplazar(-dx, -dy);
    Redibujar();
    LiberarCopiaDibujo();
}

void CBrenzCAD::TerminarLineaElastica(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    FijarPuntoActual(p);
    m_finLinea = p;
    m_finLineaMundo = m_puntoActualMundo;
    m_arrastrando = 0;
    Redibujar();
    LiberarCopiaDibujo();
    m_modo = m_modoPorDefecto;
}

void CBrenzCAD::AvisarLineaElastica(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_callbackLineaElastica == nullptr)
        return;
    // Stored before the call, so that the callback can fetch the end point with PuntoDesignado;
    // without a callback the last designated point stays untouched.
    m_puntoTocado = p;
    PantallaAMundo(&m_puntoDesignado, p);
    m_designado.x = m_puntoDesignado.x;
    m_callbackLineaElastica(this, m_argumentoLineaElastica);
    Pintar();
}

// Modes and host callbacks.

void CBrenzCAD::FijarCallbackDesignar(FuncionCAD funcion, std::intptr_t argumento, int ofrecerOpcion)
{
    Cerrojo cerrojo(m_cerrojo);
    m_callbackDesignar = funcion;
    m_argumentoDesignar = argumento;
    m_ofrecerDesignar = ofrecerOpcion;
}

void CBrenzCAD::FijarCallbackLineaElastica(FuncionCAD funcion, std::intptr_t argumento)
{
    // Function and argument change under one lock, so that AvisarLineaElastica cannot pair a new
    // function with an old argument; nullptr turns the notice off.
    Cerrojo cerrojo(m_cerrojo);
    m_callbackLineaElastica = funcion;
    m_argumentoLineaElastica = argumento;
}

void CBrenzCAD::FijarCallbackInicioMedir(FuncionCAD funcion, std::intptr_t argumento)
{
    Cerrojo cerrojo(m_cerrojo);
    m_callbackInicioMedir = funcion;
    m_argumentoInicioMedir = argumento;
}

void CBrenzCAD::FijarCallbackFinMedir(FuncionCAD funcion, std::intptr_t argumento)
{
    Cerrojo cerrojo(m_cerrojo);
    m_callbackFinMedir = funcion;
    m_argumentoFinMedir = argumento;
}

void CBrenzCAD::PuntoDesignado(double* x, double* y) const
{
    Cerrojo cerrojo(m_cerrojo);
    *x = m_puntoDesignado.x;
    *y = m_puntoDesignado.y;
}
