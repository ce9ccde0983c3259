#include "stakeout/GuiaBurbuja.h"

#include <cmath>

#include "geometria/Geometria.h"

namespace {

// The sides of the arrow's head open 15 gon either side of its shaft.
constexpr double ABERTURA_CABEZA = 15.0;
// Ticks are an eighth of the radius long; the arrow's head a third.
constexpr double FRACCION_MARCA = 8.0;
constexpr double FRACCION_FLECHA = 3.0;
// The bubble zooms between DistMinima and DistMinima / 16.
constexpr double DIVISOR_RADIO_MINIMO = 16.0;

// The point at plan distance s from p along azimuth g (gon), height 0.
Punto3D PuntoAzimut(const Punto3D& p, double s, double g)
{
    const double a = g * GON_A_RADIANES;
    return Punto3D{p.x + s * std::sin(a), p.y + s * std::cos(a), 0.0};
}

} // namespace

FlechaGuia_t CalcularFlechaGuia(const Punto3D& objetivo, const Punto3D& medido, double radio)
{
    FlechaGuia_t f;
    const double d = DistanciaPlana(&medido, &objetivo);
    const double l = radio / FRACCION_FLECHA;
    double g = CalcularAzimut(&objetivo, &medido) + 200.0;
    if (g > 400.0)
        g -= 400.0;
    if (radio > d) {
        f.dentro = 1;
        f.marcador = PuntoAzimut(objetivo, d, g);
        return f;
    }
    const Punto3D izquierda = PuntoAzimut(objetivo, l, NormalizarAngulo(g - ABERTURA_CABEZA));
    const Punto3D derecha = PuntoAzimut(objetivo, l, NormalizarAngulo(g + ABERTURA_CABEZA));
    f.lineas[0][0] = PuntoAzimut(objetivo, l, g);
    f.lineas[0][1] = PuntoAzimut(objetivo, 3.0 * l, g);
    f.lineas[1][0] = objetivo;
    f.lineas[1][1] = izquierda;
    f.lineas[2][0] = objetivo;
    f.lineas[2][1] = derecha;
    f.lineas[3][0] = izquierda;
    f.lineas[3][1] = derecha;
    return f;
}

void CalcularMarcasBurbuja(const Punto3D& t, double r, Punto3D marcas[4][2])
{
    const double m = r / FRACCION_MARCA;
    const Punto3D extremos[4][2] = {
        {{t.x, t.y + r, 0.0}, {t.x, t.y + r - m, 0.0}},
        {{t.x, t.y - r, 0.0}, {t.x, t.y - r + m, 0.0}},
        {{t.x - r, t.y, 0.0}, {t.x - r + m, t.y, 0.0}},
        {{t.x + r, t.y, 0.0}, {t.x + r - m, t.y, 0.0}},
    };
    for (int i = 0; i < 4; ++i) {
        marcas[i][0] = extremos[i][0];
        marcas[i][1] = extremos[i][1];
    }
}

int AmpliarRadioBurbuja(double* radio, double distMinima)
{
    if (!(distMinima / DIVISOR_RADIO_MINIMO < *radio))
        return 0;
    *radio /= 2.0;
    return 1;
}

int ReducirRadioBurbuja(double* radio, double distMinima)
{
    if (!(*radio < distMinima))
        return 0;
    *radio *= 2.0;
    return 1;
}
