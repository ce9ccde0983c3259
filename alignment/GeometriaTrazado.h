#pragma once
// Plane geometry shared by the alignment elements, the chain and the vertex
// alignment: azimuths in gon clockwise from north, mathematical angles in
// radians counter-clockwise from east, signed offsets positive to the right.
#include <cstdio>

#include "geometria/Punto3D.h"

// a and b moved |d| to the right (d > 0) or left (d < 0) of a->b; for
// |d| <= 0.0001 along a->b itself. Answers b2.
Punto3D* DesplazarSegmento(const Punto3D& a, const Punto3D& b, double d, Punto3D* a2, Punto3D* b2);
// The point where the infinite lines ab and cd meet (Z 0); a shared end
// point is itself the answer; 0 for parallel lines. Exact for lines in any
// direction, north-south ones included.
int IntersectarLineas(const Punto3D& a, const Punto3D& b, const Punto3D& c, const Punto3D& d, Punto3D* punto);
// The direction a->b in radians, counter-clockwise from +X, [0, 2pi).
double AnguloCartesiano(const Punto3D& a, const Punto3D& b);
double ConvertirRadianesAAzimut(double angulo);
int SonAzimutsOpuestos(double a, double b, double tolerancia);
// 1 when azimuth c lies strictly inside the clockwise sweep from a to b.
int AzimutEntre(double a, double b, double c);
double GiroHorario(double a, double b);
// The two end angles (radians) of an arc in counter-clockwise order.
void OrdenarAngulosArco(double* a, double* b);
// 1 when the foot of p on the line ab lies on the segment within tol.
int PieEnSegmento(const Punto3D& a, const Punto3D& b, const Punto3D& p, double tolerancia);
// The point of ab at the distance from a of p's foot, always towards b.
Punto3D* ProyectarEnSegmento(const Punto3D& a, const Punto3D& b, const Punto3D& p, Punto3D* pie);
// 1 when p lies inside the polygon of the n vertices.
int EstaDentroPoligono(int n, const Punto3D* vertices, const Punto3D& p);
std::FILE* AbrirListado(const char* nombre);

// Spiral and direction helpers.
// destino = origen moved `distancia` along an azimuth in radians (clockwise from north).
void PuntoSegunAzimut(const Punto3D* origen, double distancia, double azimutRadianes, Punto3D* destino);
// End point of a clothoid of tangent angle t (radians) divided by its end radius.
void SerieClotoide(double t, double* sx, double* sy);
double RadioDesdeAbscisa(double x, double t);
double RadioDesdeOrdenada(double y, double t);
