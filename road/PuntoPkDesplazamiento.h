#pragma once
// The point of an alignment table at a chainage and a signed offset (right of
// increasing chainage positive), with the tangent azimuth (gon) and radius.
//
// Table: row i describes the element from its point to the point of row i+1;
// a clothoid row carries the radius at its end, its start radius being the
// previous row's (0, an infinite radius, before the first row).
#include "app/Vector.h"
#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"

// The row as the point where its element starts (x, y, z follow each other).
inline Punto3D* PuntoDeEje(Eje_t* eje) { return reinterpret_cast<Punto3D*>(&eje->x); }
inline const Punto3D* PuntoDeEje(const Eje_t* eje) { return reinterpret_cast<const Punto3D*>(&eje->x); }

// A chainage this close to a row takes that row's point and azimuth directly.
constexpr double TOLERANCIA_VERTICE_EJE = 0.0002;

// 1 with the point, the azimuth from the point back to the axis (the tangent
// azimuth itself when |offset| <= 0.0001) and the radius; 0 when the chainage
// lies outside the table. Completes the table's missing lengths in place.
int CalcularPuntoPkDesplazamiento(int n, Eje_t* tabla, double pk, double desplazamiento, Punto3D* punto,
                                  double* azimut, double* radio);
int CalcularPuntoPkDesplazamientoVector(Vector<Eje_t>& eje, double pk, double desplazamiento, Punto3D* punto,
                                        double* azimut, double* radio);
void CompletarLongitudesEje(Eje_t* tabla, int n);
// First element i in 0..n-2 with pk(i) <= pk <= pk(i+1), else -1.
int BuscarElementoEnPk(int n, const Eje_t* tabla, double pk);
int BuscarElementoEnPkVector(Vector<Eje_t>& eje, double pk);

// Element evaluators on the axis (x and y of the point only).
void CalcularPuntoRecta(const Eje_t* eje, double pk, Punto3D* punto, double* azimut, double* radio);
void CalcularPuntoArco(const Eje_t* eje, double pk, Punto3D* punto, double* azimut, double* radio);
void CalcularPuntoElementoClotoide(const Eje_t* tabla, int i, double pk, Punto3D* punto, double desplazamiento,
                                   double* azimut, double* radio);
// The radius the clothoid of row i starts at as this reader takes it: the
// previous row's, or 0 (it leaves the straight) when the row's length fits a
// clothoid from the straight better than one between the two radii.
double RadioInicialClotoideEje(const Eje_t* tabla, int i);
// The end of the clothoid piece from radius `radioInicio` to `radioFin`
// (0 = infinite) that starts at (xInicio, yInicio) with `azInicio`.
void CalcularPuntoClotoide(double radioInicio, double radioFin, double signoGiro, double parametro,
                           double azInicio, double xInicio, double yInicio, double* azFin, double* xFin,
                           double* yFin);
// Local coordinates of the point of radius R on a clothoid of parameter A,
// from its origin: x along the origin tangent, y towards the centre; tau is
// the tangent deflection in radians. Fresnel series to the tau^10 term.
void CoordenadasClotoide(double radio, double parametro, double* tau, double* x, double* y);
void OrdenarRadios(double radio1, double radio2, double* radiomin, double* radiomax);
// Radius of the parallel curve at that offset.
double SumarConSigno(double radio, double desplazamiento);
double Potencia(double x, int exponente);
double PotenciaEntera(double x, int exponente);

// Element primitives on explicit start data.
Punto3D PuntoPolar(const Punto3D& punto, double distancia, double azimut);
void PuntoArco(double longitud, double radio, const Punto3D* inicio, double azInicio, Punto3D* punto,
               double* azimut);
void PuntoClotoideLocal(double radioInicio, double radioFin, double signoGiro, double parametro, double azInicio,
                        const double inicio[2], double* azFin, double fin[2]);
double CalcularAzimutIncrementos(double dx, double dy);
