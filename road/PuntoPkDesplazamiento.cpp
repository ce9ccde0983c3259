#include "road/PuntoPkDesplazamiento.h"

#include <cmath>

#include "geometria/Geometria.h"

namespace {

// A over R with R = 0 standing for an infinite radius: the distance from the
// clothoid's origin to the point of that radius.
double LongitudDesdeOrigen(double a2, double radio)
{
    return radio == 0.0 ? 0.0 : a2 / radio;
}

// Mean of two azimuths that bisects the smaller angle between them.
double AzimutMedio(double a1, double a2)
{
    double medio = (a1 + a2) / 2.0;
    if (std::fabs(a1 - a2) > 200.0)
        medio += 200.0;
    return medio;
}

} // namespace

void CompletarLongitudesEje(Eje_t* tabla, int n)
{
    for (int i = 0; i < n - 1; i++) {
        if (tabla[i].longitud == 0.0)
            tabla[i].longitud = tabla[i + 1].pk - tabla[i].pk;
    }
}

int BuscarElementoEnPk(int n, const Eje_t* tabla, double pk)
{
    for (int i = 0; i < n - 1; i++) {
        if (tabla[i].pk <= pk && pk <= tabla[i + 1].pk)
            return i;
    }
    return -1;
}

int BuscarElementoEnPkVector(Vector<Eje_t>& eje, double pk)
{
    const Eje_t* tabla = eje.HacerContiguo();
    if (tabla == nullptr)
        return -1;
    return BuscarElementoEnPk(eje.NumElementos(), tabla, pk);
}

void CalcularPuntoRecta(const Eje_t* eje, double pk, Punto3D* punto, double* azimut, double* radio)
{
    const double d = pk - eje->pk;
    const double az = eje->azimut * GON_A_RADIANES;
    punto->x = eje->x + d * std::sin(az);
    punto->y = eje->y + d * std::cos(az);
    *azimut = eje->azimut;
    *radio = 0.0;
}

void CalcularPuntoArco(const Eje_t* eje, double pk, Punto3D* punto, double* azimut, double* radio)
{
    // A row typed as an arc without a radius is a straight (built in memory).
    if (eje->radio == 0.0) {
        CalcularPuntoRecta(eje, pk, punto, azimut, radio);
        return;
    }
    const double d = pk - eje->pk;
    const double r = eje->radio;
    // Chord rule: central angle c, chord 2R sin(c/2) in the direction az + c/2.
    const double central = d / r * RADIANES_A_GON;
    const double cuerda = 2.0 * r * std::sin(central * PI / 400.0);
    const double direccion = (eje->azimut + central / 2.0) * GON_A_RADIANES;
    punto->x = eje->x + cuerda * std::sin(direccion);
    punto->y = eje->y + cuerda * std::cos(direccion);
    *azimut = NormalizarAngulo(eje->azimut + central);
    *radio = r;
}

double Potencia(double x, int exponente)
{
    unsigned long long e = exponente < 0 ? -static_cast<long long>(exponente) : exponente;
    double resultado = 1.0;
    double base = x;
    while (e != 0) {
        if (e & 1u)
            resultado *= base;
        base *= base;
        e >>= 1;
    }
    return exponente < 0 ? 1.0 / resultado : resultado;
}

double PotenciaEntera(double x, int exponente) { return Potencia(x, exponente); }

void CoordenadasClotoide(double radio, double parametro, double* tau, double* x, double* y)
{
    const double t = radio == 0.0 ? 0.0 : parametro * parametro / (2.0 * radio * radio);
    const double l = parametro * std::sqrt(2.0 * std::fabs(t));
    // The series in Horner form on tau²: the same terms as the powers of tau.
    const double u = t * t;
    *tau = t;
    *x = l * (1.0 + u * (-1.0 / 10.0 + u * (1.0 / 216.0 + u * (-1.0 / 9360.0 + u * (1.0 / 685440.0 - u / 76204800.0)))));
    *y = l * t * (1.0 / 3.0 + u * (-1.0 / 42.0 + u * (1.0 / 1320.0 + u * (-1.0 / 75600.0 + u / 6894720.0))));
}

void OrdenarRadios(double radio1, double radio2, double* radiomin, double* radiomax)
{
    if (radio1 == 0.0) {
        *radiomin = radio2;
        *radiomax = 0.0;
    } else if (radio2 == 0.0) {
        *radiomin = radio1;
        *radiomax = 0.0;
    } else if (std::fabs(radio2) < std::fabs(radio1)) {
        *radiomin = radio2;
        *radiomax = radio1;
    } else {
        *radiomin = radio1;
        *radiomax = radio2;
    }
}

namespace {

// Chord of the clothoid piece between two radii in its local frame: length,
// angle to the origin tangent (gon) and the deflections at both radii.
struct CuerdaClotoide {
    double radiomin, radiomax;
    double tau1, tau2;  // at radiomin (farther from the origin) and radiomax
    double cuerda;
    double angulo;      // gon, without the atan2 correction
    double dx, dy;
};

CuerdaClotoide CalcularCuerdaClotoide(double radioInicio, double radioFin, double parametro)
{
    CuerdaClotoide c;
    OrdenarRadios(radioInicio, radioFin, &c.radiomin, &c.radiomax);
    double x1, y1, x2, y2;
    CoordenadasClotoide(c.radiomin, parametro, &c.tau1, &x1, &y1);
    CoordenadasClotoide(c.radiomax, parametro, &c.tau2, &x2, &y2);
    c.dx = x2 - x1;
    c.dy = y2 - y1;
    c.cuerda = std::sqrt(c.dx * c.dx + c.dy * c.dy);
    c.angulo = c.dx == 0.0 ? 100.0 : std::fabs(std::atan(c.dy / c.dx)) * RADIANES_A_GON;
    return c;
}

// End point of the piece from the chord: k1 turns the chord angle, k2 the
// deflection at the start, depending on whether the piece runs away from the
// origin or towards it.
void ExtremoClotoide(const CuerdaClotoide& c, double radioInicio, double signo, double angulo, double azInicio,
                     double xInicio, double yInicio, double* xFin, double* yFin)
{
    const double tauInicio = radioInicio == c.radiomin ? c.tau1 : c.tau2;
    const bool seAleja = c.radiomax == radioInicio;
    const double k1 = seAleja ? signo : -signo;
    const double k2 = seAleja ? -signo : signo;
    const double azCuerda = (azInicio + k1 * angulo + k2 * tauInicio * RADIANES_A_GON) * GON_A_RADIANES;
    *xFin = xInicio + c.cuerda * std::sin(azCuerda);
    *yFin = yInicio + c.cuerda * std::cos(azCuerda);
}

} // namespace

void CalcularPuntoClotoide(double radioInicio, double radioFin, double signoGiro, double parametro,
                           double azInicio, double xInicio, double yInicio, double* azFin, double* xFin,
                           double* yFin)
{
    const CuerdaClotoide c = CalcularCuerdaClotoide(radioInicio, radioFin, parametro);
    // Beyond a deflection of 100 gon the chord points back past the normal.
    double angulo = c.angulo;
    const double a2 = std::atan2(c.dy, c.dx) * RADIANES_A_GON;
    if (angulo * a2 < 0.0 && std::fabs(a2) - angulo < 0.0001)
        angulo = a2 + 200.0;
    int signo = CalcularSigno(signoGiro);
    if (signo == 0)
        signo = CalcularSigno(radioInicio);
    if (signo == 0)
        signo = CalcularSigno(radioFin);
    ExtremoClotoide(c, radioInicio, signo, angulo, azInicio, xInicio, yInicio, xFin, yFin);
    *azFin = NormalizarAngulo(azInicio + signo * (c.tau1 - c.tau2) * RADIANES_A_GON);
}

void PuntoClotoideLocal(double radioInicio, double radioFin, double signoGiro, double parametro, double azInicio,
                        const double inicio[2], double* azFin, double fin[2])
{
    const CuerdaClotoide c = CalcularCuerdaClotoide(radioInicio, radioFin, parametro);
    int signo = CalcularSigno(signoGiro);
    if (signo == 0)
        signo = CalcularSigno(radioInicio);
    double x, y;
    ExtremoClotoide(c, radioInicio, signo, c.angulo, azInicio, inicio[0], inicio[1], &x, &y);
    double az = azInicio + signo * (c.tau1 - c.tau2) * RADIANES_A_GON;
    if (az < 0.0)
        az += GON_CIRCULO;
    else if (az >= GON_CIRCULO)
        az -= GON_CIRCULO;
    fin[0] = x;
    fin[1] = y;
    *azFin = az;
}

double RadioInicialClotoideEje(const Eje_t* tabla, int i)
{
    const Eje_t& eje = tabla[i];
    const double rp = i > 0 ? tabla[i - 1].radio : 0.0;
    const double ri = eje.radio;
    if (rp == 0.0 || ri == 0.0)
        return rp;
    // A stored length that fits a clothoid from infinite radius better than
    // one between the two radii: it starts at its origin.
    const double a2 = eje.parametro * eje.parametro;
    const double li = std::fabs(a2 / ri);
    const double dl = std::fabs(std::fabs(a2 / ri) - std::fabs(a2 / rp));
    return std::fabs(dl - eje.longitud) > std::fabs(li - eje.longitud) ? 0.0 : rp;
}

void CalcularPuntoElementoClotoide(const Eje_t* tabla, int i, double pk, Punto3D* punto, double desplazamiento,
                                   double* azimut, double* radio)
{
    const Eje_t& eje = tabla[i];
    const double rp = RadioInicialClotoideEje(tabla, i);
    const double ri = eje.radio;
    const double a2 = eje.parametro * eje.parametro;

    // Which end is nearer the clothoid's origin (the point of infinite radius).
    const bool desdeInicio = rp == 0.0 || ri == 0.0 ? rp == 0.0 : ri > rp;

    // Distance of the point from the origin. An infinite radius contributes
    // exactly 0 here: a large stand-in value would shift every point of a
    // clothoid leaving a straight by A²/value along the curve.
    const double lp = desdeInicio ? std::fabs(LongitudDesdeOrigen(a2, rp) - (pk - eje.pk))
                                  : std::fabs(LongitudDesdeOrigen(a2, ri) - (tabla[i + 1].pk - pk));
    double rpt = lp == 0.0 ? 0.0 : a2 / lp;
    // The radius carries the turning direction: that of the start radius, or
    // of the end radius when the clothoid leaves a straight.
    if (rp != 0.0)
        rpt = std::copysign(rpt, rp);
    else if (ri != 0.0)
        rpt = std::copysign(rpt, ri);

    double x, y;
    CalcularPuntoClotoide(rp, rpt, ri, eje.parametro, eje.azimut, eje.x, eje.y, azimut, &x, &y);
    punto->x = x;
    punto->y = y;
    *radio = SumarConSigno(rpt, desplazamiento);
}

double SumarConSigno(double radio, double desplazamiento)
{
    const int signo = CalcularSigno(radio);
    if ((radio > 0.0 && desplazamiento < 0.0) || (radio < 0.0 && desplazamiento > 0.0))
        return signo * (std::fabs(radio) + std::fabs(desplazamiento));
    return signo * (std::fabs(radio) - std::fabs(desplazamiento));
}

int CalcularPuntoPkDesplazamiento(int n, Eje_t* tabla, double pk, double desplazamiento, Punto3D* punto,
                                  double* azimut, double* radio)
{
    // A chainage or offset that is not a number lies nowhere on the table.
    if (n < 1 || tabla == nullptr || !std::isfinite(pk) || !std::isfinite(desplazamiento))
        return 0;
    CompletarLongitudesEje(tabla, n);

    Punto3D p;
    double az = 0.0, r = 0.0;
    bool enVertice = false;
    for (int i = 0; i < n; i++) {
        if (std::fabs(tabla[i].pk - pk) >= TOLERANCIA_VERTICE_EJE)
            continue;
        p = *PuntoDeEje(&tabla[i]);
        r = tabla[i].radio;
        az = tabla[i].azimut;
        if (i > 0 && i < n - 1 && tabla[i - 1].tipo == EJE_RECTA && tabla[i].tipo == EJE_RECTA)
            az = AzimutMedio(tabla[i - 1].azimut, tabla[i].azimut);
        if ((i == 0 || i == n - 1) && tabla[0].tipo == EJE_RECTA && tabla[n - 1].tipo == EJE_RECTA
            && std::fabs(tabla[0].x - tabla[n - 1].x) < TOLERANCIA_COMPARACION
            && std::fabs(tabla[0].y - tabla[n - 1].y) < TOLERANCIA_COMPARACION)
            az = NormalizarAngulo(AzimutMedio(tabla[0].azimut, tabla[n - 1].azimut));
        enVertice = true;
        break;
    }

    if (!enVertice) {
        const int i = BuscarElementoEnPk(n, tabla, pk);
        if (i < 0)
            return 0;
        switch (tabla[i].tipo) {
        case EJE_RECTA:
            CalcularPuntoRecta(&tabla[i], pk, &p, &az, &r);
            break;
        case EJE_ARCO:
            CalcularPuntoArco(&tabla[i], pk, &p, &az, &r);
            break;
        case EJE_CLOTOIDE:
            CalcularPuntoElementoClotoide(tabla, i, pk, &p, desplazamiento, &az, &r);
            break;
        default:
            return 0;
        }
        const double largo = tabla[i + 1].pk - tabla[i].pk;
        p.z = largo == 0.0 ? tabla[i].z : tabla[i].z + (pk - tabla[i].pk) / largo * (tabla[i + 1].z - tabla[i].z);
    }

    const int s = CalcularSigno(desplazamiento);
    az = NormalizarAngulo(az - 100.0 * s);
    const double a = az * GON_A_RADIANES;
    p.x -= std::fabs(desplazamiento) * std::sin(a);
    p.y -= std::fabs(desplazamiento) * std::cos(a);
    // A table row that holds no number (an azimuth of nan) gives no point.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(az))
        return 0;
    *punto = p;
    *azimut = az;
    *radio = r;
    return 1;
}

int CalcularPuntoPkDesplazamientoVector(Vector<Eje_t>& eje, double pk, double desplazamiento, Punto3D* punto,
                                        double* azimut, double* radio)
{
    Eje_t* tabla = eje.HacerContiguo();
    if (tabla == nullptr)
        return 0;
    return CalcularPuntoPkDesplazamiento(eje.NumElementos(), tabla, pk, desplazamiento, punto, azimut, radio);
}

Punto3D PuntoPolar(const Punto3D& punto, double distancia, double azimut)
{
    const double a = azimut * GON_A_RADIANES;
    return Punto3D{punto.x + distancia * std::sin(a), punto.y + distancia * std::cos(a), punto.z};
}

void PuntoArco(double longitud, double radio, const Punto3D* inicio, double azInicio, Punto3D* punto,
               double* azimut)
{
    Eje_t eje;
    eje.tipo = EJE_ARCO;
    eje.x = inicio->x;
    eje.y = inicio->y;
    eje.z = inicio->z;
    eje.azimut = azInicio;
    eje.radio = radio;
    Punto3D p = *inicio;
    double az, r;
    CalcularPuntoArco(&eje, longitud, &p, &az, &r);
    // The end azimuth is taken from the unnormalised turn, brought back once.
    az = radio == 0.0 ? azInicio : azInicio + longitud / radio * RADIANES_A_GON;
    if (az < 0.0)
        az += GON_CIRCULO;
    else if (az >= GON_CIRCULO)
        az -= GON_CIRCULO;
    *punto = p;
    *azimut = az;
}

double CalcularAzimutIncrementos(double dx, double dy)
{
    if (dy == 0.0)
        dy = TOLERANCIA_COMPARACION;
    double az = std::atan(dx / dy) * RADIANES_A_GON;
    if (dy < 0.0)
        az += 200.0;
    if (az < 0.0)
        az += GON_CIRCULO;
    return az;
}
