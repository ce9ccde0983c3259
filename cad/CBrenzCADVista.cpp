// The drawing window's view: world-to-window transform with rotation, scale,
// zoom and the view history, the moving marker, the north arrow and the grid.
#include <algorithm>
#include <cmath>

#include "cad/CBrenzCAD.h"
#include "cad/SistemaLineal.h"

namespace {
constexpr double ROTACION_MAXIMA = 399.9999;
// The inverse transform keeps clear of an exactly vertical first column.
constexpr double GIRO_RECTO_IZQUIERDA = 100.0, GIRO_RECTO_DERECHA = 300.0;
constexpr double CASI_GIRO_RECTO = 0.0001;
// Pixels kept clear around the extents when the view frames them: the
// markers of the outermost items reach this far beyond their points (a
// base's cross 4 x 2 pixels and its pen).
constexpr int MARGEN_SIMBOLOS = 10;

bool RotacionValida(double gon)
{
    return gon >= 0.0 && gon <= ROTACION_MAXIMA;
}
} // namespace

// Transform.

double CBrenzCAD::AnguloVista() const
{
    return NormalizarAnguloGon(m_rotacionFija + m_rotacionRumbo);
}

void CBrenzCAD::ActualizarRotacion()
{
    const double a = AnguloVista() * GON_A_RADIANES;
    m_cosRotacion = std::cos(a);
    m_sinRotacion = std::sin(a);
}

void CBrenzCAD::MundoAPantalla(Punto3D* pantalla, const Punto3D& mundo) const
{
    // A rotation a turns the map counter-clockwise on the screen.
    const Punto3D c = m_ventana.Centro();
    const double dx = mundo.x - c.x, dy = mundo.y - c.y;
    pantalla->x = (dx * m_cosRotacion - dy * m_sinRotacion) * m_escala + m_anchoDibujo / 2.0;
    pantalla->y = m_altoDibujo / 2.0 - (dx * m_sinRotacion + dy * m_cosRotacion) * m_escala;
    pantalla->z = mundo.z;
}

void CBrenzCAD::PantallaAMundo(Punto3D* mundo, const Punto3D& pantalla) const
{
    double angulo = AnguloVista();
    if (angulo == GIRO_RECTO_IZQUIERDA || angulo == GIRO_RECTO_DERECHA)
        angulo -= CASI_GIRO_RECTO;
    const double a = angulo * GON_A_RADIANES, s = m_escala;
    const double matriz[4] = {s * std::cos(a), -s * std::sin(a), -s * std::sin(a), -s * std::cos(a)};
    const double terminos[2] = {pantalla.x - m_anchoDibujo / 2.0, pantalla.y - m_altoDibujo / 2.0};
    double d[2] = {0.0, 0.0};
    ResolverSistemaLineal(2, matriz, terminos, d);
    const Punto3D c = m_ventana.Centro();
    *mundo = {c.x + d[0], c.y + d[1], pantalla.z};
}

// Stake-out workers ask while the user zooms the map.
bool CBrenzCAD::PuntoEnVista(const Punto3D& punto) const
{
    Cerrojo cerrojo(m_cerrojo);
    return m_ventana.Solapa(RectanguloEnvolvente(punto, punto));
}

void CBrenzCAD::VentanaExtension()
{
    Cerrojo cerrojo(m_cerrojo);
    m_capas.Extension(&m_ventana);
}

void CBrenzCAD::AjustarEscala()
{
    const double ancho = m_ventana.Ancho(), alto = m_ventana.Alto();
    const double ex = ancho > 0.0 ? m_anchoDibujo / ancho : ESCALA_EJE_SIN_EXTENSION;
    const double ey = alto > 0.0 ? m_altoDibujo / alto : ESCALA_EJE_SIN_EXTENSION;
    m_escala = ex < ey ? ex : ey;
}

void CBrenzCAD::AjustarVentana()
{
    const Punto3D c = m_ventana.Centro();
    const double mx = m_anchoDibujo / 2.0 / m_escala, my = m_altoDibujo / 2.0 / m_escala;
    m_ventana.Fijar(c.x - mx, c.y - my, c.x + mx, c.y + my);
}

void CBrenzCAD::FijarRotacion(double gon)
{
    if (!RotacionValida(gon))
        return;
    Cerrojo cerrojo(m_cerrojo);
    m_rotacionFija = gon;
    ActualizarRotacion();
}

void CBrenzCAD::FijarRotacionRumbo(double gon)
{
    if (!RotacionValida(gon))
        return;
    Cerrojo cerrojo(m_cerrojo);
    m_rotacionRumbo = gon;
    ActualizarRotacion();
}

void CBrenzCAD::FijarRotacionAutomatica(int activa)
{
    Cerrojo cerrojo(m_cerrojo);
    m_rotacionAutomatica = activa;
    m_rotacionRumbo = 0.0;
    ActualizarRotacion();
}

// Zoom and view history.

void CBrenzCAD::GuardarVista()
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_escala != ESCALA_NO_FIJADA)
        m_historial.Apilar(m_ventana, m_escala);
}

void CBrenzCAD::RecuperarVista()
{
    Cerrojo cerrojo(m_cerrojo);
    VistaCAD vista;
    if (!m_historial.Desapilar(&vista))
        return;
    vista.Ventana(&m_ventana);
    m_escala = vista.Escala();
    Redibujar();
}

// The map scale of the view window for the drawing area's physical height.
void CBrenzCAD::AcotarEscalaMapa()
{
    const double escalaMapa = m_altoFisico != 0.0 ? m_ventana.Alto() / m_altoFisico : 0.0;
    if (escalaMapa >= ESCALA_MAPA_MINIMA && escalaMapa <= ESCALA_MAPA_MAXIMA)
        return;
    const double limite = escalaMapa < ESCALA_MAPA_MINIMA ? ESCALA_MAPA_MINIMA : ESCALA_MAPA_MAXIMA;
    const double lado = limite * m_altoFisico;
    const Punto3D c = m_ventana.Centro();
    m_ventana.Fijar(c.x - lado / 2.0, c.y - lado / 2.0, c.x + lado / 2.0, c.y + lado / 2.0);
    AjustarEscala();
    AjustarVentana();
}

// The scale for the extents shrinks so that a margin of MARGEN_SIMBOLOS
// pixels stays on every side the drawing area has room for.
void CBrenzCAD::DejarMargenSimbolos()
{
    const double ancho = m_ventana.Ancho(), alto = m_ventana.Alto();
    const int margen = 2 * MARGEN_SIMBOLOS;
    if (ancho > 0.0 && m_anchoDibujo > margen)
        m_escala = std::min(m_escala, (m_anchoDibujo - margen) / ancho);
    if (alto > 0.0 && m_altoDibujo > margen)
        m_escala = std::min(m_escala, (m_altoDibujo - margen) / alto);
}

void CBrenzCAD::AjustarPrimeraVista()
{
    m_capas.Extension(&m_ventana);
    AjustarEscala();
    DejarMargenSimbolos();
    AjustarVentana();
    if (m_ventana.Ancho() != 0.0 || m_ventana.Alto() != 0.0) {
        AcotarEscalaMapa();
    } else {
        // Everything at one point: the square of map scale 1:0.001 around it.
        const double lado = m_altoFisico * ESCALA_MAPA_MINIMA;
        const Punto3D c = m_ventana.Centro();
        m_ventana.Fijar(c.x - lado / 2.0, c.y - lado / 2.0, c.x + lado / 2.0, c.y + lado / 2.0);
        AjustarEscala();
        AjustarVentana();
    }
}

void CBrenzCAD::ZoomExtension()
{
    Cerrojo cerrojo(m_cerrojo);
    if (ContieneElementos()) {
        GuardarVista();
        AjustarPrimeraVista();
    }
    Redibujar();
    m_modo = m_modoPorDefecto;
}

// After a zoom by a factor: undone through the history past the limit, else
// shown.
void CBrenzCAD::TerminarZoom(bool deshacer)
{
    if (deshacer)
        RecuperarVista();
    else
        Redibujar();
}

void CBrenzCAD::AmpliarZoom(double factor)
{
    Cerrojo cerrojo(m_cerrojo);
    if (ContieneElementos()) {
        GuardarVista();
        m_escala *= factor;
        AjustarVentana();
        m_escalaGrafica.ActualizarEscala(this);
        TerminarZoom(m_escalaGrafica.Escala() < ESCALA_MAPA_MINIMA);
    }
    m_modo = m_modoPorDefecto;
}

void CBrenzCAD::ReducirZoom(double factor)
{
    Cerrojo cerrojo(m_cerrojo);
    if (ContieneElementos() && factor > 0.0) {
        GuardarVista();
        m_escala /= factor;
        AjustarVentana();
        m_escalaGrafica.ActualizarEscala(this);
        TerminarZoom(m_escalaGrafica.Escala() > ESCALA_MAPA_MAXIMA);
    }
    m_modo = m_modoPorDefecto;
}

void CBrenzCAD::ZoomVentana(const Punto3D& p1, const Punto3D& p2)
{
    Cerrojo cerrojo(m_cerrojo);
    if (!ContieneElementos()) {
        m_modo = m_modoPorDefecto;
        return;
    }
    m_modo = MODO_ZOOM_VENTANA;
    const RectanguloEnvolvente caja(p1, p2);
    if (caja.Ancho() > 0.0 && caja.Alto() > 0.0) {
        GuardarVista();
        m_ventana = caja;
        AjustarEscala();
        AjustarVentana();
        m_escalaGrafica.ActualizarEscala(this);
        if (m_escalaGrafica.Escala() < ESCALA_MAPA_MINIMA) {
            RecuperarVista();
            LiberarCopiaDibujo();
            m_modo = m_modoPorDefecto;
            return;
        }
    }
    Redibujar();
    m_modo = m_modoPorDefecto;
}

void CBrenzCAD::ZoomPrevio()
{
    Cerrojo cerrojo(m_cerrojo);
    if (ContieneElementos())
        RecuperarVista();
    else
        m_modo = m_modoPorDefecto;
}

void CBrenzCAD::ModoZoomVentana()
{
    Cerrojo cerrojo(m_cerrojo);
    m_modo = ContieneElementos() ? MODO_ZOOM_VENTANA : m_modoPorDefecto;
}

void CBrenzCAD::ModoDesplazar()
{
    Cerrojo cerrojo(m_cerrojo);
    if (ContieneElementos())
        m_modo = MODO_DESPLAZAR;
}

// Moving marker, north arrow, grid.

void CBrenzCAD::FijarObjetoMovil(int estilo)
{
    Cerrojo cerrojo(m_cerrojo);
    m_objetoMovil.FijarEstilo(estilo);
    m_objetoMovil.Mostrar();
}

void CBrenzCAD::OcultarObjetoMovil()
{
    Cerrojo cerrojo(m_cerrojo);
    m_objetoMovil.Ocultar();
}

void CBrenzCAD::MoverObjetoMovil(const Punto3D& punto, double rumbo)
{
    Cerrojo cerrojo(m_cerrojo);
    m_objetoMovil.FijarPosicion(punto);
    bool girada = false;
    if (m_rotacionAutomatica && RotacionValida(rumbo)) {
        double diferencia = std::fabs(rumbo - m_rotacionRumbo);
        if (diferencia > 200.0)
            diferencia = 400.0 - diferencia;
        if (diferencia > GIRO_MINIMO_RUMBO) {
            m_rotacionRumbo = rumbo;
            ActualizarRotacion();
            girada = true;
        }
    }
    if (PuntoEnVista(punto) || !m_objetoMovil.Seguimiento()) {
        if (girada)
            Redibujar();
        else
            Pintar();
        return;
    }
    // Following the marker out of the view moves the view, not the history.
    m_ventana.CentrarEn(punto);
    Redibujar();
}

void CBrenzCAD::FijarDestinoObjetoMovil(const Punto3D& destino)
{
    Cerrojo cerrojo(m_cerrojo);
    m_objetoMovil.FijarDestino(destino);
}

void CBrenzCAD::QuitarDestinoObjetoMovil()
{
    Cerrojo cerrojo(m_cerrojo);
    m_objetoMovil.QuitarDestino();
}

void CBrenzCAD::FijarSeguimiento(bool seguir)
{
    Cerrojo cerrojo(m_cerrojo);
    m_objetoMovil.FijarSeguimiento(seguir);
}

void CBrenzCAD::MostrarBrujula()
{
    Cerrojo cerrojo(m_cerrojo);
    m_brujula.Mostrar();
}

void CBrenzCAD::OcultarBrujula()
{
    Cerrojo cerrojo(m_cerrojo);
    m_brujula.Ocultar();
}

void CBrenzCAD::FijarSeparacionRejilla(double dx, double dy)
{
    Cerrojo cerrojo(m_cerrojo);
    m_rejilla.FijarEspaciado(dx, dy);
}

void CBrenzCAD::MostrarRejilla()
{
    Cerrojo cerrojo(m_cerrojo);
    m_rejilla.Activar();
}

void CBrenzCAD::OcultarRejilla()
{
    Cerrojo cerrojo(m_cerrojo);
    m_rejilla.Desactivar();
}
