#pragma once
// The geometry of the target-centred (bubble) view: a circle of the zoom
// radius around the design point with four inward ticks, and the guidance of
// the rod: inside the circle the marker stands at the rod's mirror image
// through the target (where the rod must go, seen from the centre); outside
// it an arrow whose point lies on the target. Plan coordinates in metres.
#include "geometria/Punto3D.h"

struct FlechaGuia_t {
    int dentro = 0;          // the rod lies inside the circle: the marker, no arrow
    Punto3D marcador{};      // 2T - M in plan, height 0
    Punto3D lineas[4][2]{};  // shaft, the two sides of the head, its base
};

FlechaGuia_t CalcularFlechaGuia(const Punto3D& objetivo, const Punto3D& medido, double radio);

// The four ticks of length r/8 pointing inwards from north, south, west and
// east of the circle, at height 0.
void CalcularMarcasBurbuja(const Punto3D& objetivo, double radio, Punto3D marcas[4][2]);

// Zoom in halves the radius down to DistMinima / 16, zoom out doubles it up
// to DistMinima: 1 when the radius changed.
int AmpliarRadioBurbuja(double* radio, double distMinima);
int ReducirRadioBurbuja(double* radio, double distMinima);
