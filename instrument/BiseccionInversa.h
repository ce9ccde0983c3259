#pragma once
// The geometry of the resection by bisection: the two circles of measured
// distance around two bases, and a reading laid off from a point.
#include "geometria/Punto3D.h"

// The two points where the circle of radius `ra` around `a` meets the one of
// radius `rb` around `b`, left (`p`) and right (`q`) of the line a -> b, both
// at a's Z. 0 when the circles do not meet: too far apart, one inside the
// other, or the same centre.
int InterseccionCircunferencias(const Punto3D* a, double ra, const Punto3D* b, double rb, Punto3D* p, Punto3D* q);

// The point a reading reaches from `origen`: the distance times the scale
// factor, along the horizontal angle plus the correction (gon); its height
// offset (instrument height + height difference - target height) goes to
// `desnivel` and onto the origin's Z.
void CalcularPuntoBiseccion(Punto3D* punto, double distancia, double horizontal, double cenital,
                            double alturaPrisma, double escala, const Punto3D* origen, double alturaAparato,
                            double correccion, double* desnivel);
