#pragma once
// Intersections in plan of a segment with a circle and of two circles, for
// the intersection tools. Solutions carry x and y only (z is 0); f1 and f2
// say which of the two exists. Tangency gives the same point twice.
#include "geometria/Punto3D.h"

// The segment P1-P2 with the circle (C, r): S1 and S2 are the circle's points
// at the directions E - g and E + g (E the line's direction less a right
// angle, cos g = h / r with h the centre's signed distance, left positive);
// each counts only when it lies on the segment. A segment without length
// has no direction and no solution.
void IntersectarRectaCirculo(const Punto3D* p1, const Punto3D* p2, const Punto3D* c, double r, int* f1,
                             Punto3D* s1, int* f2, Punto3D* s2);

// The circles (C1, r1) and (C2, r2): S1 at azimuth az + A from C1, S2 at
// az - A (az the azimuth of C2 from C1, A the angle at C1 of the triangle of
// the centres and a solution). Concentric circles have no solution.
void IntersectarCirculos(const Punto3D* c1, double r1, const Punto3D* c2, double r2, int* f1, Punto3D* s1,
                         int* f2, Punto3D* s2);
