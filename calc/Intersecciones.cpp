#include "calc/Intersecciones.h"

#include <cmath>

#include "geometria/Angulos.h"
#include "geometria/Geometria.h"

namespace {

// Mathematical direction of B from A, counter-clockwise from +x, 0 .. 2pi.
double DireccionRadianes(const Punto3D* a, const Punto3D* b)
{
    const double angulo = std::atan2(b->y - a->y, b->x - a->x);
    return angulo < 0.0 ? angulo + DOS_PI : angulo;
}

} // namespace

void IntersectarRectaCirculo(const Punto3D* p1, const Punto3D* p2, const Punto3D* c, double r, int* f1,
                             Punto3D* s1, int* f2, Punto3D* s2)
{
    *f1 = *f2 = 0;
    const double d = DistanciaPlana(p1, p2);
    if (d == 0.0 || r <= 0.0)
        return;
    const double alfa = DireccionRadianes(p1, p2);
    // The centre's signed distance from the line (cross product over the
    // length): the same as d' sin(beta - alpha), and defined as well when the
    // centre lies on P1.
    const double h = ((p2->x - p1->x) * (c->y - p1->y) - (p2->y - p1->y) * (c->x - p1->x)) / d;
    if (std::fabs(h / r) > 1.0)
        return;
    const double gamma = std::acos(h / r);
    const double e = alfa - MEDIO_PI;
    const double angulos[2] = {e - gamma, e + gamma};
    int* hallados[2] = {f1, f2};
    Punto3D* soluciones[2] = {s1, s2};
    for (int i = 0; i < 2; i++) {
        *soluciones[i] = Punto3D{c->x + r * std::cos(angulos[i]), c->y + r * std::sin(angulos[i]), 0.0};
        *hallados[i] = EstaEnSegmento(p1, p2, soluciones[i]) ? 1 : 0;
    }
}

void IntersectarCirculos(const Punto3D* c1, double r1, const Punto3D* c2, double r2, int* f1, Punto3D* s1,
                         int* f2, Punto3D* s2)
{
    *f1 = *f2 = 0;
    const double d = DistanciaPlana(c1, c2);
    if (d == 0.0 || r1 <= 0.0 || r2 <= 0.0)
        return;
    // Azimuth of C2 from C1 in radians, clockwise from north.
    double az = std::atan2(c2->x - c1->x, c2->y - c1->y);
    if (az < 0.0)
        az += DOS_PI;
    const double cosA = (r2 * r2 - r1 * r1 - d * d) / (-2.0 * r1 * d);
    if (std::fabs(cosA) > 1.0)
        return;
    const double a = std::acos(cosA);
    *s1 = Punto3D{c1->x + r1 * std::sin(az + a), c1->y + r1 * std::cos(az + a), 0.0};
    *s2 = Punto3D{c1->x + r1 * std::sin(az - a), c1->y + r1 * std::cos(az - a), 0.0};
    *f1 = *f2 = 1;
}
