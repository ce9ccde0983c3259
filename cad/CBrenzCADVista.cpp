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
// Pixels kept clear around what a zoom frames for its markers: the largest
// reaches 10 pixels beyond its point (the rod's cross), and a point's pixel
// is its position cut to whole pixels, up to one more towards the top left.
constexpr int MARGEN_MARCADORES = 11;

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

// A rotation a turns the map counter-clockwise on the screen.
void CBrenzCAD::EnEjesPantalla(double dx, double dy, double* u, double* v) const
{
    *u = dx * m_cosRotacion - dy * m_sinRotacion;
    *v = dx * m_sinRotacion + dy * m_cosRotacion;
}

void CBrenzCAD::MundoAPantalla(Punto3D* pantalla, const Punto3D& mundo) const
{
    const Punto3D c = m_ventana.Centro();
    double u, v;
    EnEjesPantalla(mundo.x - c.x, mundo.y - c.y, &u, &v);
    pantalla->x = u * m_escala + m_anchoDibujo / 2.0;
    pantalla->y = m_altoDibujo / 2.0 - v * m_escala;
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

RectanguloEnvolvente CBrenzCAD::VentanaVisible() const
{
    if (m_sinRotacion == 0.0 && m_cosRotacion == 1.0)
        return m_ventana;
    // The view window spans the drawing area along the screen's axes; turned
    // back to the world its corners reach this far from the centre.
    const Punto3D c = m_ventana.Centro();
    const double mx = m_ventana.Ancho() / 2.0, my = m_ventana.Alto() / 2.0;
    const double ax = std::fabs(m_cosRotacion) * mx + std::fabs(m_sinRotacion) * my;
    const double ay = std::fabs(m_sinRotacion) * mx + std::fabs(m_cosRotacion) * my;
    return RectanguloEnvolvente(c.x - ax, c.y - ay, c.x + ax, c.y + ay);
}

RectanguloEnvolvente CBrenzCAD::CajaRecorte(bool enMundo) const
{
    const double lado = std::max(m_anchoDibujo, m_altoDibujo);
    if (!enMundo)
        return RectanguloEnvolvente(-lado, -lado, m_anchoDibujo + lado, m_altoDibujo + lado);
    const RectanguloEnvolvente vista = VentanaVisible();
    const double margen = m_escala > 0.0 ? lado / m_escala : 0.0;
    return RectanguloEnvolvente(vista.XMin() - margen, vista.YMin() - margen, vista.XMax() + margen,
                                vista.YMax() + margen);
}

// Stake-out workers ask while the user zooms the map. On a turned map the
// point is taken across and up the screen from the view's centre.
bool CBrenzCAD::PuntoEnVista(const Punto3D& punto) const
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_sinRotacion == 0.0 && m_cosRotacion == 1.0)
        return m_ventana.Solapa(RectanguloEnvolvente(punto, punto));
    const Punto3D c = m_ventana.Centro();
    double u, v;
    EnEjesPantalla(punto.x - c.x, punto.y - c.y, &u, &v);
    return std::fabs(u) <= m_ventana.Ancho() / 2.0 && std::fabs(v) <= m_ventana.Alto() / 2.0;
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

// The scale for the box shrinks so that a margin of `margen` pixels stays on
// every side the drawing area has room for, below a band kept free at the
// top.
void CBrenzCAD::DejarMargenSimbolos(int margen, int franjaSuperior)
{
    const double ancho = m_ventana.Ancho(), alto = m_ventana.Alto();
    const int margenes = 2 * margen;
    if (ancho > 0.0 && m_anchoDibujo > margenes)
        m_escala = std::min(m_escala, (m_anchoDibujo - margenes) / ancho);
    if (alto > 0.0 && m_altoDibujo > margenes + franjaSuperior)
        m_escala = std::min(m_escala, (m_altoDibujo - margenes - franjaSuperior) / alto);
}

// The box along the screen's axes from `origen`, u across from uMin to uMax
// and v up from vMin to vMax (m), fills the drawing area but for `margen`
// pixels on every side and a band of `franjaSuperior` pixels at the top.
void CBrenzCAD::EncuadrarEnPantalla(const Punto3D& origen, double uMin, double uMax, double vMin, double vMax,
                                   int margen, int franjaSuperior)
{
    const double ancho = uMax - uMin, alto = vMax - vMin;
    const double uc = (uMin + uMax) / 2.0, vc = (vMin + vMax) / 2.0;
    const double cx = origen.x + uc * m_cosRotacion + vc * m_sinRotacion;
    const double cy = origen.y - uc * m_sinRotacion + vc * m_cosRotacion;
    m_ventana.Fijar(cx - ancho / 2.0, cy - alto / 2.0, cx + ancho / 2.0, cy + alto / 2.0);
    AjustarEscala();
    DejarMargenSimbolos(margen, franjaSuperior);
    // Below the band: the view's centre half the band above the box's.
    if (franjaSuperior > 0 && m_altoDibujo > 2 * margen + franjaSuperior) {
        const double subir = franjaSuperior / 2.0 / m_escala;
        m_ventana.CentrarEn(Punto3D{cx + subir * m_sinRotacion, cy + subir * m_cosRotacion, 0.0});
    }
    AjustarVentana();
}

// The layers' extents framed as the turned map shows them, their outermost
// markers whole.
void CBrenzCAD::AjustarPrimeraVista()
{
    RectanguloEnvolvente extension;
    m_capas.Extension(&extension);
    const Punto3D c = extension.Centro();
    double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
    for (const double dx : {extension.XMin() - c.x, extension.XMax() - c.x})
        for (const double dy : {extension.YMin() - c.y, extension.YMax() - c.y}) {
            double u, v;
            EnEjesPantalla(dx, dy, &u, &v);
            uMin = std::min(uMin, u);
            uMax = std::max(uMax, u);
            vMin = std::min(vMin, v);
            vMax = std::max(vMax, v);
        }
    EncuadrarEnPantalla(c, uMin, uMax, vMin, vMax, MARGEN_MARCADORES, m_franjaTextos);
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
    ZoomCaja(p1, p2, 0.0, false, 0);
}

void CBrenzCAD::ZoomMarcadores(const Punto3D& p1, const Punto3D& p2, double radio)
{
    ZoomCaja(p1, p2, radio, true, m_franjaTextos);
}

// The box is taken in screen axes (u across, v up) from p1, and its centre
// turned back to the world; a band at the top moves it down by half the band.
void CBrenzCAD::ZoomCaja(const Punto3D& p1, const Punto3D& p2, double radio, bool conMargen, int franjaSuperior)
{
    Cerrojo cerrojo(m_cerrojo);
    if (!ContieneElementos()) {
        m_modo = m_modoPorDefecto;
        return;
    }
    m_modo = MODO_ZOOM_VENTANA;
    double u, v;
    EnEjesPantalla(p2.x - p1.x, p2.y - p1.y, &u, &v);
    const double r = std::max(radio, 0.0);
    const double uMin = std::min({0.0, u, -r}), uMax = std::max({0.0, u, r});
    const double vMin = std::min({0.0, v, -r}), vMax = std::max({0.0, v, r});
    const double ancho = uMax - uMin, alto = vMax - vMin;
    const bool encuadrar = conMargen ? ancho > 0.0 || alto > 0.0 : ancho > 0.0 && alto > 0.0;
    if (encuadrar) {
        GuardarVista();
        EncuadrarEnPantalla(p1, uMin, uMax, vMin, vMax, conMargen ? MARGEN_MARCADORES : 0, franjaSuperior);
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
