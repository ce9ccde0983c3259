#pragma once
// "ref.dat" in the project folder: the horizontal reading (gon) of one
// reference target and the station it was taken at, one a line. Storing a
// new reference replaces the old one.

constexpr int LONGITUD_ESTACION_REFERENCIA = 256;

struct Referencia_t {
    char estacion[LONGITUD_ESTACION_REFERENCIA];
    double horizontal;
};

// 1 when the file holds a reference: a station name and a number, each on a
// line of its own (a line is read up to 255 characters); 0 otherwise.
int LeerFicheroReferencia(Referencia_t& referencia);
// Replaces the file with `estacion` and "%0.4lf" of `horizontal`; 1 written,
// 0 when it could not be (the old file is then left whole).
int GuardarFicheroReferencia(const char* estacion, double horizontal);
// 1 with the stored reading when the file belongs to BaseActual (names
// compared without regard to case).
int ReferenciaEstacionActual(double* horizontal);
