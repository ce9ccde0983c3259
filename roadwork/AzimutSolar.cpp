/*
 * Computes the sun's azimuth for a place and a UT instant. The date becomes a Julian day, which
 * gives the sun's ecliptic longitude and from it declination and right ascension; sidereal time
 * plus longitude, less right ascension, gives the hour angle, and this with the latitude gives the
 * azimuth. The functions share no state.
 */
#include "roadwork/AzimutSolar.h"

#include <cmath>
#include <cstdlib>

#include "platform/Clock.h"

namespace {

constexpr double GRADOS_A_RADIANES = 0.017453292519943295;
constexpr double RADIANES_A_GRADOS = 57.29577951308232;
// Obliquity of the ecliptic at J2000.0, radians.
constexpr double OBLICUIDAD = 0.40910500213454565;
// Twice 12 / pi: a half-angle in radians to the whole angle in hours.
constexpr double RADIANES_MEDIOS_A_HORAS = 7.639437268410976;
constexpr double J2000 = 2451545.0;

double SenoGrados(double g) { return std::sin(g * GRADOS_A_RADIANES); }
double CosenoGrados(double g) { return std::cos(g * GRADOS_A_RADIANES); }

} // namespace

double CalcularDiaJuliano(int dia, int mes, int anio, double hora)
{
    // January and February count as months 13 and 14 of the year before, so a leap day falls at
    // the end of the counted year. For 1 January 2000 at 12 h: 730134 + 428 - 15 + 1720996.5 + 1 +
    // 0.5 = 2451545.0, which is J2000.
    if (mes <= 2) {
        mes += 12;
        anio -= 1;
    }
    return std::trunc(365.25 * anio) + std::trunc(30.6001 * (mes + 1)) - 15 + 1720996.5 + dia + hora / 24.0;
}

double CalcularLongitudSolar(double t)
{
    const double m = 357.5291 + 35999.0503 * t - 0.0001559 * t * t - 0.00000048 * t * t * t;
    const double l0 = 280.46645 + 36000.76983 * t + 0.0003032 * t * t;
    const double c = (1.9146 - 0.004817 * t + 0.000014 * t * t) * SenoGrados(m)
                     + (0.019993 - 0.000101 * t) * SenoGrados(2 * m) + 0.00029 * SenoGrados(3 * m);
    double lambda = l0 + c;
    // Only negative values are turned; one above 360 does no harm in the sines and cosines it
    // feeds.
    while (lambda < 0)
        lambda += 360.0;
    return lambda;
}

void CalcularCoordenadasEcuatoriales(double lambda, double* declinacion, double* ascensionRecta)
{
    // The half-angle form finds the quadrant with a plain atan: at lambda 90 the quotient is 1,
    // the half angle pi / 4 and the result 6 hours.
    const double senoDeclinacion = SenoGrados(lambda) * std::sin(OBLICUIDAD);
    const double cosenoDeclinacion = std::sqrt(1.0 - senoDeclinacion * senoDeclinacion);
    *declinacion = std::atan(senoDeclinacion / cosenoDeclinacion) * RADIANES_A_GRADOS;
    // tan(alpha / 2) = sin(lambda) cos(e) / (cos(lambda) + cos(delta)).
    *ascensionRecta = std::atan(SenoGrados(lambda) * std::cos(OBLICUIDAD) / (CosenoGrados(lambda) + cosenoDeclinacion))
                      * RADIANES_MEDIOS_A_HORAS;
}

double CalcularTiempoSidereo(double diaJuliano)
{
    // Keeps the fraction of the day, so the result is for the instant and not for midnight.
    const double d = diaJuliano - J2000;
    const double t = d / 36525.0;
    return 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000.0;
}

void CalcularAlturaAzimut(double anguloHorario, double declinacion, double latitud, double* altura,
                          double* azimut)
{
    *altura = std::asin(SenoGrados(latitud) * SenoGrados(declinacion)
                        + CosenoGrados(latitud) * CosenoGrados(declinacion) * CosenoGrados(anguloHorario))
              * RADIANES_A_GRADOS;
    // With declination 0 and hour angle 90, atan2 gives about -90, turned below into 270, due
    // west.
    double a = std::atan2(-SenoGrados(anguloHorario), std::tan(declinacion * GRADOS_A_RADIANES) * CosenoGrados(latitud)
                                                          - SenoGrados(latitud) * CosenoGrados(anguloHorario))
               * RADIANES_A_GRADOS;
    while (a < 0)
        a += 360.0;
    *azimut = a;
}

double CalcularAzimutSolarFecha(double latitud, double longitud, int dia, int mes, int anio, double hora)
{
    const double jd = CalcularDiaJuliano(dia, mes, anio, hora);
    const double t = (jd - J2000) / 36525.0;
    double declinacion, ascensionRecta;
    CalcularCoordenadasEcuatoriales(CalcularLongitudSolar(t), &declinacion, &ascensionRecta);
    double local = CalcularTiempoSidereo(jd) + longitud;
    while (local < 0)
        local += 360.0;
    // Hours to degrees, 15 each.
    const double anguloHorario = local - ascensionRecta * 360.0 / 24.0;
    double altura, azimut;
    CalcularAlturaAzimut(anguloHorario, declinacion, latitud, &altura, &azimut);
    // Degrees to gon: 270 becomes 300.
    return azimut * 400.0 / 360.0;
}

double CalcularAzimutSolar(double latitud, double longitud, const char* textoHora)
{
    // "125000" gives 12.5, half past twelve; text that is no number gives 0, midnight.
    const double hora = std::strtod(textoHora, nullptr) / 10000.0;
    SYSTEMTIME hoy;
    GetSystemTime(&hoy);
    return CalcularAzimutSolarFecha(latitud / 100.0, longitud / 100.0, hoy.wDay, hoy.wMonth, hoy.wYear, hora);
}
