#pragma once
// Plan geometry of the older point-on-a-line stake-out: where two lines
// cross, refused for lines that run parallel or are one and the same, and
// the design height of a two-point line under a point. Metres.
#include "geometria/Punto3D.h"

// Below this sine of the angle between two lines they run parallel.
constexpr double SENO_MINIMO_CRUCE = 1e-9;

// 1 with the crossing of the infinite lines A1A2 and B1B2 in plan; 0 when
// either has no direction or they are parallel or one line (for those the
// plain intersection may answer a shared end point as the crossing).
int CruzarRectasEnPlanta(const Punto3D& a1, const Punto3D& a2, const Punto3D& b1, const Punto3D& b2,
                         Punto3D* cruce);

// The chainage along A->B of the foot of `punto` (negative before A, beyond
// the length of AB after B; up to 500 m out) and the line's height there,
// interpolated or extrapolated linearly between A and B. 0 when the point
// has no chainage on the line.
int CotaLineaEnPunto(const Punto3D& a, const Punto3D& b, const Punto3D& punto, double* pk, double* cota);
