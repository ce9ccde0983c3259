#pragma once
// Plane geometry of the line stake-outs: a design line given by two points,
// the rod's side of it, points along it and their heights, the crossing of
// two lines with its height, and the fixed point normal to a line. Azimuths
// in gon, distances and heights in metres.
#include "geometria/Punto3D.h"

// A line whose two points are closer than this in plan has no direction.
constexpr double LONGITUD_MINIMA_LINEA = 0.001;

// 1 when A and B are apart in plan, so that A->B is a direction.
int LineaConDireccion(const Punto3D& a, const Punto3D& b);

// The plan distance from `punto` to the infinite line AB, positive when the
// point lies to the right of A->B.
double DistanciaConSigno(const Punto3D& punto, const Punto3D& a, const Punto3D& b);

// The point `t` metres from A towards B, measured in plan, in X, Y and Z (t
// may be negative or beyond B).
Punto3D PuntoEnLineaADistancia(const Punto3D& a, const Punto3D& b, double t);

// The height at T of the line P1P2, interpolated on X when the line runs more
// east-west than north-south, otherwise on Y.
double InterpolarCotaEnLinea(const Punto3D& p1, const Punto3D& p2, const Punto3D& t);

// The crossing of the infinite lines P1P2 and P3P4 in plan; its height is the
// mean of the heights along both lines at the unsigned plan distances P1-I
// and P3-I. 0 when the lines do not cross.
int InterseccionLineasConCota(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, const Punto3D& p4,
                              Punto3D* interseccion);

// The point `alo` metres from P1 towards P2 and `travesia` metres across the
// line (right of P1->P2 positive; within 0.0001 of 0 not moved), its height
// from the line plus `espesor`.
Punto3D CalcularPuntoNormal(const Punto3D& p1, const Punto3D& p2, double alo, double travesia, double espesor);
