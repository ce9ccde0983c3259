#pragma once
// Small plane utilities on points, boxes, polygons and angles in radians,
// shared by the surfaces, the point index, the point grid, the circle through
// three points and the alignment checks. Functions named "Radianes" work with
// mathematical angles (counter-clockwise from +X, 0 .. 2pi); azimuths are gon,
// clockwise from north. Truth values are int 1 or 0; nothing keeps state.
#include "geometria/Angulos.h"
#include "geometria/Punto3D.h"

// A sweep above this (2pi less 0.0001 gon) is a full circle.
constexpr double BARRIDO_CIRCULO_COMPLETO = 6.283183736383259;

// Angles.
double NormalizarRadianes(double angulo);
double ConvertirAzimutARadianes(double azimut);
double CalcularAzimutRadianes(const Punto3D* a, const Punto3D* b);
double RestarAngulosRadianes(double a, double b);
int CoincidenAngulos(double a, double b, double toleranciaGon);
double CalcularBarridoAngular(double sentido, double inicio, double fin);
int EstaEnArcoAngular(double azimut, double inicio, double fin, double sentido);
int EstaEnArco(const Punto3D* centro, const Punto3D* p, double radio, double inicio, double fin);

// Points.
Punto3D* AsignarPunto3D(Punto3D* p, double x, double y, double z);
Punto3D* AnularPunto(Punto3D* p);
Punto3D* SumarPunto(Punto3D* p, const Punto3D* q);
Punto3D* RestarPunto(Punto3D* p, const Punto3D* q);
void ObtenerPuntoMedio(const Punto3D* a, const Punto3D* b, Punto3D* medio);
void ProductoVectorial(Punto3D* resultado, const Punto3D* a, const Punto3D* b);
double CalcularDeterminante3(const Punto3D* a, const Punto3D* b, const Punto3D* c);
int IgualesXY(const Punto3D* a, const Punto3D* b);
int CoincidenXY(const Punto3D* a, const Punto3D* b);
int CoincidenXYTolerancia(const Punto3D* a, const Punto3D* b, double tolerancia);
Punto3D* CalcularPuntoPolarRadianes(const Punto3D* origen, double angulo, Punto3D* punto,
                                    double distancia);
Punto3D* DesplazarPuntoEnY(const Punto3D* origen, Punto3D* punto, double distancia);

// Lines and segments.
double CalcularPendientePerpendicular(const Punto3D* a, const Punto3D* b);
int CalcularRectaComprobada(const Punto3D* a, const Punto3D* b, double* m, double* q);
double CalcularRazonEnSegmento(const Punto3D* a, const Punto3D* b, const Punto3D* c);
int EstaEnInteriorSegmento(const Punto3D* a, const Punto3D* b, const Punto3D* c, double tolerancia);

// Ranges and boxes.
int EstaEnIntervalo(double minimo, double x, double maximo);
int EstaEnRectangulo(const Punto3D* esquina1, const Punto3D* p, const Punto3D* esquina2);
// qsort comparison of elements whose first member is a double.
int CompararPorX(const void* a, const void* b);
// Widens the box of minimo and maximo to take in p.
void ExtenderEnvolvente(Punto3D* minimo, Punto3D* maximo, const Punto3D& p);
void CalcularEnvolvente3D(int n, const Punto3D* puntos, Punto3D* minimo, Punto3D* maximo);
void CalcularLimites3D(Punto3D* minimo, Punto3D* maximo, const Punto3D* puntos, int n);
void CalcularEnvolventePlanta(Punto3D* minimo, Punto3D* maximo, const Punto3D* puntos, int n);

// Areas (plan).
double CalcularAreaPoligono(int n, const Punto3D* puntos);
double CalcularAreaTriangulo(const Punto3D* a, const Punto3D* b, const Punto3D* c);
void CalcularCentroide(const Punto3D* puntos, int n, Punto3D* centroide);

// Circle through three points (the point-list functions are in PoligonoPuntos.h).
int CalcularCirculoTresPuntos(Punto3D* centro, double* radio, double* azimut1, double* azimut2,
                              const Punto3D* p1, const Punto3D* p2, const Punto3D* p3);
