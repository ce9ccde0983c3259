#pragma once
// Distance, azimuth and slope between two points, and the point at a
// distance and azimuth from a known point. Metres and gon.
#include "geometria/Punto3D.h"

struct DistanciaEntrePuntos_t {
    double distancia;    // plan distance
    double azimut;       // gon, from the initial towards the final point
    double difCota;      // Z initial - Z final
    double pendiente;    // (Z final - Z initial) / distance, a ratio
};

// The height difference and the slope keep their opposite senses: a line
// rising towards the final point has a negative difference and a positive
// slope. Coincident points in plan divide by 0.0001.
DistanciaEntrePuntos_t CalcularDistanciaEntrePuntos(const Punto3D& inicial, const Punto3D& final);

// The point at `distancia` along `azimut` (gon) from the known point, at the
// known point's height; the distance is used as it is (no scale, no
// reduction). Without a known point (conocido 0) it is (0, 0, 0).
Punto3D CalcularPuntoPolar(const Punto3D& puntoConocido, int conocido, double distancia, double azimut);
