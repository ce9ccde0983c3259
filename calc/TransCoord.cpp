/*
 * Builds the point pairs that estimates work from, each constructor setting which coordinates
 * count, and compares pairs by name alone.
 */
#include "calc/TransCoord.h"

#include <cstdio>

#include "platform/TextCompare.h"

namespace {

void CopiarNombre(char* destino, const char* nombre)
{
    // 257 is the size of TransCoord::nombre: a longer name is cut to 256 characters, and a null
    // one becomes empty.
    std::snprintf(destino, 257, "%s", nombre ? nombre : "");
}

} // namespace

TransCoord::TransCoord()
    : nombre{}, residuoX(0.0), residuoY(0.0), activo(1), conAltimetria(0), conPlanimetria(1)
{
}

TransCoord::TransCoord(const char* n, const Punto3D& o, const Punto3D& d)
    : nombre{}, origen(o), destino(d), residuoX(0.0), residuoY(0.0), activo(1), conAltimetria(1), conPlanimetria(0)
{
    CopiarNombre(nombre, n);
}

TransCoord3D::TransCoord3D(const char* n, const Punto3D& o, const Punto3D& d) : TransCoord(n, o, d)
{
    // The base constructor leaves a pair with heights only, so the plan flag is added here.
    conPlanimetria = 1;
}

TransCoord2D::TransCoord2D(const char* n, const Punto3D& o, const Punto3D& d) : TransCoord(n, o, d)
{
    residuoX = d.x - o.x;
    residuoY = d.y - o.y;
    conAltimetria = 0;
    conPlanimetria = 1;
}

int TransCoordNombreIgual(const TransCoord& a, const TransCoord& b)
{
    return ostrel::platform::CompareNoCase(a.nombre, b.nombre) == 0 ? 1 : 0;
}

int TransCoordNombreMayor(const TransCoord& a, const TransCoord& b)
{
    return ostrel::platform::CompareNoCase(a.nombre, b.nombre) > 0 ? 1 : 0;
}
