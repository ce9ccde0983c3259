#pragma once
// Readings made up from known coordinates, for the adjustment and resection
// tests: what an instrument at `estacion` oriented with `orientacion`
// (azimuth = reading + orientacion) would read to each base, without errors.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/Vector.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "geometria/Geometria.h"

inline Bse_t BaseEn(const char* nombre, double x, double y, double z)
{
    Bse_t b;
    std::memset(&b, 0, sizeof b);
    std::snprintf(b.nombre, sizeof b.nombre, "%s", nombre);
    b.x = x;
    b.y = y;
    b.z = z;
    b.factorEscala = 1.0;
    return b;
}

inline Lev_t Lectura(const char* estacion, double alturaAparato, const char* objetivo, double horizontal,
                     double vertical, double distancia, double alturaPrisma)
{
    Lev_t l;
    std::memset(&l, 0, sizeof l);
    l.tipo = LEV_LECTURA;
    std::snprintf(l.nombre, sizeof l.nombre, "%s", objetivo);
    std::snprintf(l.estacion, sizeof l.estacion, "%s", estacion);
    l.horizontal = horizontal;
    l.vertical = vertical;
    l.distancia = distancia;
    l.alturaPrisma = alturaPrisma;
    l.alturaAparato = alturaAparato;
    l.indiceBase = -1;
    return l;
}

// The error-free reading from `estacion` (X, Y, Z of the ground point) to `base`.
inline Lev_t LecturaExacta(const char* nombreEstacion, const Bse_t& estacion, double alturaAparato,
                           const Bse_t& base, double orientacion, double alturaPrisma = 1.3)
{
    double dx = base.x - estacion.x, dy = base.y - estacion.y;
    double d = std::sqrt(dx * dx + dy * dy);
    double azimut = std::atan2(dx, dy) * 200.0 / PI;
    double dz = base.z + alturaPrisma - (estacion.z + alturaAparato);
    double cenital = std::atan2(d, dz) * 200.0 / PI;
    double horizontal = std::fmod(azimut - orientacion + 800.0, 400.0);
    return Lectura(nombreEstacion, alturaAparato, base.nombre, horizontal, cenital, d, alturaPrisma);
}
