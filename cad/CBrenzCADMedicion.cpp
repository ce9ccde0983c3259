// Measuring in the drawing window: points taken by touch, snapped to the
// nearest element within 10 pixels, joined on the measuring layer, and the
// coordinates of one point, the distance and azimuth of two, or the area and
// perimeter of the closed figure of more.
#include <cmath>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPtCAD.h"
#include "calc/AreaPuntos.h"

namespace {

// The area and perimeter labels are also the area dialog's, where they end in
// a colon; the message puts its own " : " after them.
std::string EtiquetaMedicion(int numero)
{
    std::string texto = LeeMensaje(0, 1, numero);
    while (!texto.empty() && (texto.back() == ':' || texto.back() == ' '))
        texto.pop_back();
    return texto;
}

// A point taken from an element is blue, one taken where the user touched red.
constexpr COLORREF COLOR_MEDIDO = 0x0000FF;
constexpr COLORREF COLOR_ENGANCHADO = 0xFF0000;
constexpr int TAMANO_PUNTO_MEDIDO = 3;
constexpr int GROSOR_PUNTO_MEDIDO = 5;
constexpr int GROSOR_LINEA_MEDIDA = 2;
// Two measured points closer than this on both axes are the same (metres).
constexpr double TOLERANCIA_REPETIDO = 0.001;

// Area and perimeter of the closed figure the window draws: the last point
// joins the first, so the closing side counts in the perimeter.
void AreaYPerimetro(const Vector<Coord_t>& p, double* area, double* perimetro)
{
    std::vector<Punto3D> anillo;
    for (int i = 0; i < p.NumElementos(); i++)
        anillo.push_back(Punto3D{p.ElementoConst(i).x, p.ElementoConst(i).y, 0.0});
    CalcularAreaPerimetro(anillo.data(), static_cast<int>(anillo.size()), area, perimetro);
}

} // namespace

CItemCAD* CBrenzCAD::NuevoPuntoMedido(const Coord_t& p, COLORREF color) const
{
    auto* punto = new CPtCAD(Punto3D{p.x, p.y, 0.0});
    punto->FijarSimbolo(SIMBOLO_CRUZ)->FijarTamano(TAMANO_PUNTO_MEDIDO)->FijarGrosor(GROSOR_PUNTO_MEDIDO);
    punto->FijarColor(color);
    return punto;
}

void CBrenzCAD::MedirEnPunto(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    Punto3D mundo;
    PantallaAMundo(&mundo, p);
    // A surveyed point near the touch is the vertex the surveyor means, even
    // where a surface edge or the axis passes nearer.
    Vector<int> orden(128);
    for (int i = 0; i < m_capas.NumCapas(); i++)
        orden.Anadir(i);
    InfoElementoCAD info;
    BuscarElementoCercano(&info, mundo, orden, false, true);
    if (PuntoMedidoRepetido(info.x, info.y))
        return;
    const bool enganchado = info.texto[0] != '\0';
    const Coord_t medido{info.x, info.y, enganchado ? 1.0 : 0.0};
    AnadirElemento(m_nombreCapaMedicion, NuevoPuntoMedido(medido, enganchado ? COLOR_ENGANCHADO : COLOR_MEDIDO));
    m_puntosMedidos.Anadir(medido);
    DibujarMedicion();
}

bool CBrenzCAD::PuntoMedidoRepetido(double x, double y) const
{
    Cerrojo cerrojo(m_cerrojo);
    for (int i = 0; i < m_puntosMedidos.NumElementos(); i++) {
        const Coord_t& c = m_puntosMedidos.ElementoConst(i);
        if (std::fabs(c.x - x) < TOLERANCIA_REPETIDO && std::fabs(c.y - y) < TOLERANCIA_REPETIDO)
            return true;
    }
    return false;
}

void CBrenzCAD::DibujarMedicion()
{
    Cerrojo cerrojo(m_cerrojo);
    const int n = m_puntosMedidos.NumElementos();
    for (int i = 0; i < n; i++) {
        const Coord_t& a = m_puntosMedidos[i];
        if (i < n - 1) {
            const Coord_t& b = m_puntosMedidos[i + 1];
            auto* linea = new CLineaCAD(Punto3D{a.x, a.y, 0.0}, Punto3D{b.x, b.y, 0.0});
            linea->FijarColor(COLOR_MEDIDO)->FijarGrosor(GROSOR_LINEA_MEDIDA);
            AnadirElemento(m_nombreCapaMedicion, linea);
        }
        AnadirElemento(m_nombreCapaMedicion, NuevoPuntoMedido(a, a.z == 1.0 ? COLOR_ENGANCHADO : COLOR_MEDIDO));
    }
    Pintar();
}

void CBrenzCAD::BorrarUltimoPuntoMedido()
{
    Cerrojo cerrojo(m_cerrojo);
    const int n = m_puntosMedidos.NumElementos();
    if (n == 0) {
        Pintar();
        return;
    }
    m_puntosMedidos.FijarNumElementos(n - 1);
    EliminarCapa(m_nombreCapaMedicion);
    Redibujar();
    DibujarMedicion();
}

void CBrenzCAD::CalcularMedicion()
{
    Cerrojo cerrojo(m_cerrojo);
    const int n = m_puntosMedidos.NumElementos();
    if (n == 0) {
        Pintar();
        return;
    }
    std::string texto;
    const Coord_t primero = m_puntosMedidos[0];
    if (n == 1) {
        texto = FormatearTexto("%s : %0.3lf\n\n%s : %0.3lf", std::string(LeeMensaje(1, 5, 42)), primero.x,
                               std::string(LeeMensaje(1, 5, 43)), primero.y);
    } else if (n == 2) {
        const Coord_t segundo = m_puntosMedidos[1];
        const double distancia = std::hypot(primero.x - segundo.x, primero.y - segundo.y);
        const double azimut = AcimutGon(Punto3D{primero.x, primero.y, 0.0}, Punto3D{segundo.x, segundo.y, 0.0});
        texto = FormatearTexto("%s : %0.3lf m\n\n%s : %0.4lf", std::string(LeeMensaje(1, 1, 91)), distancia,
                               std::string(LeeMensaje(1, 1, 84)), GonAAngulo(UnidadAngulos, azimut));
    } else {
        // The closing side first, so the figure shows whole behind the box.
        const Coord_t ultimo = m_puntosMedidos[n - 1];
        auto* cierre = new CLineaCAD(Punto3D{primero.x, primero.y, 0.0}, Punto3D{ultimo.x, ultimo.y, 0.0});
        cierre->FijarColor(COLOR_MEDIDO)->FijarGrosor(GROSOR_LINEA_MEDIDA);
        AnadirElemento(m_nombreCapaMedicion, cierre);
        Pintar();
        double area, perimetro;
        AreaYPerimetro(m_puntosMedidos, &area, &perimetro);
        texto = FormatearTexto("%s : %0.3lf m\xB2\n\n%s : %0.3lf m", EtiquetaMedicion(52), area,
                               EtiquetaMedicion(53), perimetro);
    }
    MensajeInformacion(texto);
    BorrarMedicion();
    Redibujar();
}

void CBrenzCAD::BorrarMedicion()
{
    Cerrojo cerrojo(m_cerrojo);
    m_puntosMedidos.Reiniciar();
    EliminarCapa(m_nombreCapaMedicion);
}

void CBrenzCAD::IniciarMedicion()
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_callbackInicioMedir != nullptr)
        m_callbackInicioMedir(this, m_argumentoInicioMedir);
    MostrarMenuMedir();
}

void CBrenzCAD::TerminarMedicion()
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_modo == MODO_MEDIR)
        PulsarOpcionMenu(BMP_MEDIR_PUNTOS);
    BorrarMedicion();
    MostrarMenuPrincipal();
    if (m_callbackFinMedir != nullptr)
        m_callbackFinMedir(this, m_argumentoFinMedir);
}
