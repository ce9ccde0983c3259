#pragma once
// Plane geometry of a surveyor: angles in gon (400 to the circle), azimuths
// clockwise from north (+Y) towards east (+X), distances in metres. Every
// function is free of state; callers own their points and outputs.
//
// The tolerances below are part of the contract with every caller: a
// different value or a different strictness changes stake-out results,
// intersections and alignment geometry elsewhere.
#include "geometria/Angulos.h"
#include "geometria/Punto3D.h"

// Coordinates, signs and divisors that differ by less than this are equal.
constexpr double TOLERANCIA_COMPARACION = 0.0001;
// A normalised angle above this is taken as 0 (a full turn).
constexpr double LIMITE_ANGULO_NORMALIZADO = 399.99995;
// Band within which a line counts as vertical in EstaEnRecta.
constexpr double TOLERANCIA_RECTA_VERTICAL = 0.001;

// The grid scale factor to apply: one of 0 or less means none, 1.
inline double FactorEscalaEfectivo(double k) { return k > 0.0 ? k : 1.0; }

// Angles and azimuths.
double NormalizarAngulo(double angulo);
double CalcularAzimut(const Punto3D* a, const Punto3D* b);
// Azimuth A->B plus `correccion`, normalised, and the plan distance divided
// by the scale factor k (none when k <= 0). From the station with correccion = -CorreccionOrientacion
// the azimuth out is the horizontal reading expected towards B.
void CalcularAzimutDistancia(double* azimut, double* distancia, const Punto3D* a, const Punto3D* b,
                             double k, double correccion);
double CalcularDistanciaPerpendicular(double distancia, double direccion1, double direccion2);
double CalcularTangente(double radianes);

// Signs, divisions and ranges.
int CalcularSigno(double x);
int CalcularSignoPositivo(double x);
double DividirConTolerancia(double a, double b);
void OrdenarValores(double a, double b, double* minimo, double* maximo);
int EstaEnIntervaloTolerancia(double a, double x, double b, double tolerancia);
double InterpolarLineal(double x1, double x2, double y1, double y2, double x);

// Points, lines and segments.
void CopiarPunto(Punto3D* destino, const Punto3D* origen);
int CoincidenPuntos(const Punto3D* a, const Punto3D* b);
double DistanciaPlana(const Punto3D* a, const Punto3D* b);
void CalcularPuntoADistancia(const Punto3D* a, const Punto3D* b, double distancia, Punto3D* punto);
void CalcularPuntoDistanciaDesplazamiento(const Punto3D* a, const Punto3D* b, double distancia,
                                          double desplazamiento, Punto3D* punto);
double CalcularPendiente(const Punto3D* a, const Punto3D* b);
void CalcularRecta(const Punto3D* a, const Punto3D* b, double* m, double* q);
int EstaEnRecta(const Punto3D* a, const Punto3D* b, const Punto3D* c);
int EstaEnRectaTolerancia(const Punto3D* a, const Punto3D* b, const Punto3D* c, double tolerancia);
int EstaEnSegmento(const Punto3D* a, const Punto3D* b, const Punto3D* c);
int EstaEnSegmentoTolerancia(const Punto3D* a, const Punto3D* b, const Punto3D* c, double tolerancia);
int EstaPuntoEnSegmentoTolerancia(const Punto3D* c, double tolerancia, const Punto3D* a, const Punto3D* b);
int IntersectarRectasPendiente(const Punto3D* a1, const Punto3D* a2, const Punto3D* b1, const Punto3D* b2,
                               Punto3D* punto);
int IntersectarRectas(const Punto3D* a1, const Punto3D* a2, const Punto3D* b1, const Punto3D* b2,
                      int enSegmentoA, int enSegmentoB, Punto3D* punto);
