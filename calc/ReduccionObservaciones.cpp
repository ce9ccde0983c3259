#include "calc/ReduccionObservaciones.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CamposNumericos.h"
#include "app/CarpetasPrograma.h"
#include "app/LineasTexto.h"
#include "app/Configuracion.h"
#include "geometria/Geometria.h"
// The station state is subsystem 5's; the reduction only reads it.
#include "app/EstadoEstacion.h"
#include "platform/Files.h"

double CalcularDesnivel(double distancia, double cenital)
{
    // Nothing observed at distance 0, whatever the angle (a zenith sight
    // would otherwise give 0/0).
    if (distancia == 0.0)
        return 0.0;
    if (cenital == 100.0 || cenital == 300.0)
        cenital += DESVIO_VISUAL_HORIZONTAL;
    if (cenital > 200.0)
        return distancia / std::tan((GON_CIRCULO - cenital) * GON_A_RADIANES);
    return distancia / std::tan(cenital * GON_A_RADIANES);
}

double CalcularReduccionNivelMar(double alturaEstacion, double desnivel, double distancia, double k)
{
    if (ConfiguracionActual.CorNivelMar == 0 || FactorEscalaEfectivo(k) == 1.0)
        return 0.0;
    // First two terms of the series of D·R/(R + hm) - D, hm the mean height.
    const double hm = desnivel / 2.0 + alturaEstacion;
    return distancia * hm * hm / (RADIO_TIERRA * RADIO_TIERRA) - distancia * hm / RADIO_TIERRA;
}

int CalcularCoordenadasPolares(Punto3D* punto, double distancia, double horizontal, double cenital,
                               const Punto3D* estacion, double alturaAparato, double alturaPrisma,
                               double correccion, double k)
{
    k = FactorEscalaEfectivo(k);
    if (ConfiguracionActual.lecturaConPrisma == 0)
        alturaPrisma = 0.0;
    const double cr =
        ConfiguracionActual.CoefEsfericidad != 0 ? CalcularCurvaturaRefraccion(distancia, cenital) : 0.0;
    const double dh = CalcularDesnivel(distancia, cenital);
    const double reduccion = CalcularReduccionNivelMar(estacion->z, dh, distancia, k);
    const double enCuadricula = (distancia + reduccion) * k;
    const double az = (horizontal + correccion) * GON_A_RADIANES;
    Punto3D p;
    p.x = estacion->x + std::sin(az) * enCuadricula;
    p.y = estacion->y + std::cos(az) * enCuadricula;
    p.z = estacion->z + (alturaAparato + dh - alturaPrisma) + cr;
    *punto = p;
    return 1;
}

namespace {

// Zenith angle of a sight over horizontal distance D rising by dz.
double CenitalHacia(double horizontal, double dz)
{
    if (dz == 0.0)
        return 100.0;
    const double v = NormalizarAngulo(std::atan(std::fabs(horizontal / dz)) * RADIANES_A_GON);
    return dz < 0.0 ? 200.0 - v : v;
}

} // namespace

// The azimuth and the zenith angle as the readings of a sight from the
// station's instrument height to the point. The distance is the horizontal
// distance the instrument measures: the grid distance undone of the scale
// factor and, when switched on, of the sea-level reduction; the zenith angle
// is taken over that distance and aims so that the height difference plus
// the curvature and refraction term reaches the point. Both depend on each
// other only through corrections of parts per million, so a few rounds of
// substitution settle them to the last digit.
void CalcularLecturasTeoricas(double* distancia, double* horizontal, double* cenital, const Punto3D* punto,
                              const Punto3D* estacion, double k)
{
    k = FactorEscalaEfectivo(k);
    const double dx = punto->x - estacion->x;
    const double dy = punto->y - estacion->y;
    const double enCuadricula = std::sqrt(dx * dx + dy * dy);
    const double hz = NormalizarAngulo(std::atan2(dx, dy) * RADIANES_A_GON - CorreccionOrientacion);
    const double dz = punto->z - estacion->z - AlturaAparato;
    const bool curvatura = ConfiguracionActual.CoefEsfericidad != 0;

    double d = enCuadricula / k;
    double v = CenitalHacia(d, dz);
    for (int vuelta = 0; vuelta < 8; vuelta++) {
        const double desnivel = curvatura ? dz - CalcularCurvaturaRefraccion(d, v) : dz;
        v = CenitalHacia(d, desnivel);
        const double anterior = d;
        d = enCuadricula / k - CalcularReduccionNivelMar(estacion->z, desnivel, d, k);
        if (d == anterior && !curvatura)
            break;
    }
    *distancia = d;
    *horizontal = hz;
    *cenital = v;
}

int EstaEstacionado() { return BaseActual[0] != '\0' ? 1 : 0; }

int LeerFicheroJalones(Vector<double>& alturas)
{
    const std::string ruta = std::string(CarpetaPrograma) + "jalon.dat";
    std::string contenido;
    if (!ostrel::platform::ReadFileContents(ruta, contenido))
        return 0;
    const int antes = alturas.NumElementos();
    // A line that is no height (blank, damaged) offers none, rather than a
    // pole of height 0.
    LineasTexto lineas(contenido);
    LineaTexto linea;
    while (lineas.Siguiente(linea)) {
        double altura;
        if (!linea.TieneNul() && LeerCampoReal(SinBlancos(linea.texto), altura) && alturas.Anadir(altura) < 0) {
            alturas.FijarNumElementos(antes);  // no storage: nothing of a short read
            return 0;
        }
    }
    return alturas.NumElementos() > 0 ? 1 : 0;
}

double CalcularCorreccionAtmosferica(double temperatura, double altitud)
{
    const double p = CalcularPresionAltitud(altitud) / 100.0;
    return 279.85 - 79.585 * p / (273.15 + temperatura);
}

namespace {

struct PresionAltitud {
    double altitud;  // m
    double presion;  // Pa
};

constexpr PresionAltitud TablaPresionAltitud[] = {
    {0, 101325},   {500, 95400},  {1000, 89800}, {1500, 84500}, {2000, 79500}, {2500, 74600}, {3000, 70100},
    {3500, 65700}, {4000, 61600}, {4500, 57700}, {5000, 54000}, {5500, 50500}, {6000, 47200}, {6500, 44000},
    {7000, 41100}, {7500, 38200}, {8000, 35600}, {8500, 33100}, {9000, 30800}, {9500, 28500}, {10000, 26400},
};

} // namespace

double CalcularPresionAltitud(double altitud)
{
    constexpr int filas = static_cast<int>(std::size(TablaPresionAltitud));
    for (int i = 0; i < filas; i++) {
        const PresionAltitud& fila = TablaPresionAltitud[i];
        if (fila.altitud == altitud)
            return fila.presion;
        if (fila.altitud > altitud) {
            if (i == 0)
                return TablaPresionAltitud[0].presion;
            const PresionAltitud& antes = TablaPresionAltitud[i - 1];
            return InterpolarLineal(antes.altitud, fila.altitud, antes.presion, fila.presion, altitud);
        }
    }
    // Above the table: the line of its last two rows carried on.
    const PresionAltitud& a = TablaPresionAltitud[filas - 2];
    const PresionAltitud& b = TablaPresionAltitud[filas - 1];
    return InterpolarLineal(a.altitud, b.altitud, a.presion, b.presion, altitud);
}
