/*
 * Builds, moves, merges and compares boxes held as two corners. Setting the sides or centring on a
 * point resets both z values to 0; shifting, merging and centring on one axis leave z alone. Sizes
 * are plain differences, so a box with its corners reversed keeps them reversed when it is moved.
 */
#include "cad/RectanguloEnvolvente.h"

RectanguloEnvolvente::RectanguloEnvolvente(const Punto3D& a, const Punto3D& b)
{
    // Per axis the smaller value is the minimum; on a tie the first point's.
    minimo = {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, a.z};
    // The z values are not sorted: (5, 1, 9) and (2, 4, 3) give corners (2, 1, 9) and (5, 4, 3).
    maximo = {b.x < a.x ? a.x : b.x, b.y < a.y ? a.y : b.y, b.z};
}

RectanguloEnvolvente::RectanguloEnvolvente(double x1, double y1, double x2, double y2)
{
    Fijar(x1, y1, x2, y2);
}

void RectanguloEnvolvente::Fijar(double x1, double y1, double x2, double y2)
{
    minimo = {x1, y1, 0.0};
    maximo = {x2, y2, 0.0};
}

Punto3D RectanguloEnvolvente::Centro() const
{
    return {(minimo.x + maximo.x) / 2.0, (minimo.y + maximo.y) / 2.0, 0.0};
}

void RectanguloEnvolvente::CentrarEnX(double x)
{
    // The width is taken before either side changes: 10 to 14 centred on 20 becomes 18 to 22.
    const double medio = Ancho() / 2.0;
    minimo.x = x - medio;
    maximo.x = x + medio;
}

void RectanguloEnvolvente::CentrarEnY(double y)
{
    const double medio = Alto() / 2.0;
    minimo.y = y - medio;
    maximo.y = y + medio;
}

void RectanguloEnvolvente::CentrarEn(const Punto3D& p)
{
    CentrarEnX(p.x);
    CentrarEnY(p.y);
    minimo.z = 0.0;
    maximo.z = 0.0;
}

void RectanguloEnvolvente::Desplazar(double dx, double dy)
{
    minimo.x += dx;
    maximo.x += dx;
    minimo.y += dy;
    maximo.y += dy;
}

void RectanguloEnvolvente::Ampliar(const RectanguloEnvolvente& otra)
{
    if (otra.minimo.x < minimo.x)
        minimo.x = otra.minimo.x;
    if (otra.minimo.y < minimo.y)
        minimo.y = otra.minimo.y;
    if (otra.maximo.x > maximo.x)
        maximo.x = otra.maximo.x;
    if (otra.maximo.y > maximo.y)
        maximo.y = otra.maximo.y;
}

bool RectanguloEnvolvente::CentroDentroDe(const RectanguloEnvolvente& otro) const
{
    // A centre lying exactly on the other box's border counts as inside.
    return otro.Contiene(Centro());
}

bool RectanguloEnvolvente::operator==(const RectanguloEnvolvente& otro) const
{
    return minimo.x == otro.minimo.x && minimo.y == otro.minimo.y && maximo.x == otro.maximo.x
           && maximo.y == otro.maximo.y;
}
