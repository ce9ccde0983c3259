#pragma once
// Azimuth of the sun for the rod person's guidance: low-precision solar
// coordinates (mean anomaly and equation of centre, about 0.01 degree) and
// Greenwich mean sidereal time, after the standard almanac formulas.
// Angles in degrees and times in hours inside; the azimuths answered in gon,
// clockwise from north.

// Julian day of a UT date and decimal hour (Gregorian calendar, 1900-2099).
double CalcularDiaJuliano(int dia, int mes, int anio, double hora);
// Apparent-free ecliptic longitude of the sun, degrees, at T Julian
// centuries from J2000.0.
double CalcularLongitudSolar(double t);
// Declination (degrees) and right ascension (hours, -12 to 12) of a point on
// the ecliptic at longitude `lambda` degrees.
void CalcularCoordenadasEcuatoriales(double lambda, double* declinacion, double* ascensionRecta);
// Greenwich mean sidereal time, degrees (not reduced to a turn).
double CalcularTiempoSidereo(double diaJuliano);
// Altitude and azimuth (degrees, azimuth from north clockwise in [0, 360))
// from the hour angle, the declination and the latitude, all degrees.
void CalcularAlturaAzimut(double anguloHorario, double declinacion, double latitud, double* altura,
                          double* azimut);

// Latitude and longitude in degrees (east positive), UT date and hour.
double CalcularAzimutSolarFecha(double latitud, double longitud, int dia, int mes, int anio, double hora);
// Latitude and longitude in hundredths of a degree; `textoHora` holds the
// UT hour times 10000; the date is today's UT date of the clock.
double CalcularAzimutSolar(double latitud, double longitud, const char* textoHora);
