/*
 * Computes positions and heights on lines given by two points: lengths are measured in plan, and
 * heights follow by linear interpolation. LineaConDireccion is the test that a pair of points is
 * far enough apart to serve as a line.
 */
#include "stakeout/GeometriaLineaReplanteo.h"

#include <cmath>

#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"

int LineaConDireccion(const Punto3D& a, const Punto3D& b)
{
    return DistanciaPlana(&a, &b) >= LONGITUD_MINIMA_LINEA ? 1 : 0;
}

// The side is found by building the two points at the same distance from the
// foot on either side of the line and seeing which one the point is.
double DistanciaConSigno(const Punto3D& punto, const Punto3D& a, const Punto3D& b)
{
    const double az = CalcularAzimut(&a, &b);
    Punto3D pie;
    ProyectarPuntoSobreRecta(&a, &b, &punto, &pie);
    const double d = DistanciaPlana(&punto, &pie);
    const double izquierda = NormalizarAngulo(az - 100.0) * GON_A_RADIANES;
    const double derecha = NormalizarAngulo(az + 100.0) * GON_A_RADIANES;
    const Punto3D pIzquierda{pie.x + d * std::sin(izquierda), pie.y + d * std::cos(izquierda), 0.0};
    const Punto3D pDerecha{pie.x + d * std::sin(derecha), pie.y + d * std::cos(derecha), 0.0};
    // With A (0,0), B (0,10) and the point at (3,5), the foot is (0,5) and d is 3; the right-hand
    // candidate (3,5) coincides with the point, so the result is +3. A point on the line ties and
    // gives 0.
    return DistanciaPlana(&punto, &pDerecha) > DistanciaPlana(&punto, &pIzquierda) ? -d : d;
}

Punto3D PuntoEnLineaADistancia(const Punto3D& a, const Punto3D& b, double t)
{
    // Divides by the plan length, so A and B must not coincide. For a 20 m line and t = 5, k is
    // 0.25, and a quarter of the height difference is added too.
    const double k = t / DistanciaPlana(&a, &b);
    return Punto3D{a.x + k * (b.x - a.x), a.y + k * (b.y - a.y), a.z + k * (b.z - a.z)};
}

double InterpolarCotaEnLinea(const Punto3D& p1, const Punto3D& p2, const Punto3D& t)
{
    // The axis with the larger span is used because a line running due north has no span in X to
    // interpolate over.
    if (std::fabs(p1.x - p2.x) > std::fabs(p1.y - p2.y))
        return InterpolarLineal(p1.x, p2.x, p1.z, p2.z, t.x);
    return InterpolarLineal(p1.y, p2.y, p1.z, p2.z, t.y);
}

int InterseccionLineasConCota(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, const Punto3D& p4,
                              Punto3D* interseccion)
{
    Punto3D i;
    if (!IntersectarRectas(&p1, &p2, &p3, &p4, 0, 0, &i))
        return 0;
    const double z1 = InterpolarLineal(0.0, DistanciaPlana(&p1, &p2), p1.z, p2.z, DistanciaPlana(&p1, &i));
    const double z2 = InterpolarLineal(0.0, DistanciaPlana(&p3, &p4), p3.z, p4.z, DistanciaPlana(&p3, &i));
    i.z = (z1 + z2) / 2.0;
    *interseccion = i;
    return 1;
}

Punto3D CalcularPuntoNormal(const Punto3D& p1, const Punto3D& p2, double alo, double travesia, double espesor)
{
    Punto3D p;
    CalcularPuntoDistanciaDesplazamiento(&p1, &p2, alo, travesia, &p);
    p.z += espesor;
    return p;
}
