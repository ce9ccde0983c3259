/*
 * Measures between two points in plan and, the other way round, finds a point from a distance and
 * an azimuth.
 */
#include "calc/DistanciaPolares.h"

#include <cmath>

#include "geometria/Angulos.h"
#include "geometria/Geometria.h"

DistanciaEntrePuntos_t CalcularDistanciaEntrePuntos(const Punto3D& inicial, const Punto3D& final)
{
    DistanciaEntrePuntos_t r;
    r.distancia = DistanciaPlana(&inicial, &final);
    r.azimut = CalcularAzimut(&inicial, &final);
    r.difCota = inicial.z - final.z;
    // From Z 10 to Z 12 over 50 m difCota is -2 and the slope 0.04.
    r.pendiente = DividirConTolerancia(final.z - inicial.z, r.distancia);
    return r;
}

Punto3D CalcularPuntoPolar(const Punto3D& puntoConocido, int conocido, double distancia, double azimut)
{
    if (!conocido)
        return Punto3D{};
    // A distance of 0 is the known point itself, whatever the azimuth.
    const double a = azimut * GON_A_RADIANES;
    // Azimuths start at north, so x takes the sine: 100 gon moves due east.
    return Punto3D{puntoConocido.x + distancia * std::sin(a), puntoConocido.y + distancia * std::cos(a),
                   puntoConocido.z};
}
