/*
 * Finds where two circles cross, and places a point from an observed distance and direction.
 */
#include "instrument/BiseccionInversa.h"

#include <cmath>

#include "calc/ReduccionObservaciones.h"
#include "geometria/Geometria.h"

int InterseccionCircunferencias(const Punto3D* a, double ra, const Punto3D* b, double rb, Punto3D* p, Punto3D* q)
{
    const double d = std::hypot(b->x - a->x, b->y - a->y);
    // Circles too far apart or concentric have no crossing to give; a radius of 0 would divide by
    // zero below.
    if (ra + rb < d || d == 0.0 || ra <= 0.0)
        return 0;
    // Law of cosines for the angle at a; a circle inside the other has no
    // real angle, which would otherwise come out as NaN coordinates.
    const double coseno = (ra * ra + d * d - rb * rb) / (2.0 * d * ra);
    if (coseno < -1.0 || coseno > 1.0)
        return 0;
    // `p` lies left of the line from a to b and `q` right: a at (0, 0), b at (6, 0) and both radii
    // 5 give (3, 4) and (3, -4). `p` must not be a itself, which is read again for `q`.
    const double gamma = std::acos(coseno);
    const double az = std::atan2(b->x - a->x, b->y - a->y);
    *p = Punto3D{a->x + ra * std::sin(az - gamma), a->y + ra * std::cos(az - gamma), a->z};
    *q = Punto3D{a->x + ra * std::sin(az + gamma), a->y + ra * std::cos(az + gamma), a->z};
    return 1;
}

void CalcularPuntoBiseccion(Punto3D* punto, double distancia, double horizontal, double cenital,
                            double alturaPrisma, double escala, const Punto3D* origen, double alturaAparato,
                            double correccion, double* desnivel)
{
    // The scale is used as given, so a caller without one must pass 1, not 0.
    const double d = distancia * escala;
    *desnivel = alturaAparato + CalcularDesnivel(d, cenital) - alturaPrisma;
    const double direccion = (horizontal + correccion) * GON_A_RADIANES;
    *punto = Punto3D{origen->x + d * std::sin(direccion), origen->y + d * std::cos(direccion), origen->z + *desnivel};
}
