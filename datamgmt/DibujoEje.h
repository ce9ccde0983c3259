#pragma once
// An alignment table drawn into a light view (VistaDibujo): the stretch near
// the window shown, sampled in equal chainage steps, with its tick lines
// across the alignment; and the view framed on two points with that stretch.
// Tables are arrays of n rows sorted by chainage; world points in metres.
#include "app/Vector.h"
#include "common/VistaDibujo.h"
#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"
#include "road/TablaEje.h"

// The stretch of the alignment near the world rectangle of the two corners,
// drawn in 50 steps; with `conMarcas` also its tick lines.
void DibujarTramoEjeVisible(Eje_t* tabla, int n, const Punto3D& esquina1, const Punto3D& esquina2,
                            VistaDibujo* vista, int conMarcas);
// Frames A and B at a scale step of the view, draws the stretch visible then,
// A (when `mostrarA` is absent or 1) and B. The caller repaints. Answers 1.
int DibujarEjeConPuntos(Eje_t* tabla, int n, const Punto3D& a, const Punto3D& b, VistaDibujo* vista, int conMarcas,
                        const int* mostrarA);
// The same with B drawn as a red triangle; the first argument is not used.
int DibujarEjeConPuntos2(int sinUso, Eje_t* tabla, int n, const Punto3D& a, const Punto3D& b, VistaDibujo* vista,
                         int conMarcas, const int* mostrarA);
// The alignment from its first to its last row in `pasos` equal chainage
// steps, as visible segments, closed 0.1 m before the last chainage.
void DibujarEjeMuestreado(Eje_t* tabla, int n, VistaDibujo* vista, int pasos);
// The same in 20 steps as invisible segments that only count for the view's
// extent, so that fitting the view frames the whole alignment.
void DibujarEjeTramos(Eje_t* tabla, int n, VistaDibujo* vista);
// Each tick as a line, with its chainage label when it has one; the count.
// With a `nombre` the objects carry it, so that a view can take them out.
int DibujarMarcasTransversales(Vector<transver_t>& marcas, VistaDibujo* vista, const char* nombre = nullptr);

// Chainage range of the curve group of the row nearest to the point (plan
// distance); (100000000, -100000000) when the table is empty.
void BuscarTramoCercano(const Eje_t* tabla, int n, const Punto3D& p, double* pkInicio, double* pkFin);
// Chainage where the curve group of row i starts, walking back from row i - 1.
double InicioTramoCurvo(const Eje_t* tabla, int n, int i);
// Chainage where the curve group of row i ends, walking on from row i + 1.
double FinTramoCurvo(const Eje_t* tabla, int n, int i);
// The smallest of four values, the first taken as at most 100000000.
double Minimo4(double a, double b, double c, double d);
// The largest of four values, the first taken as at least -100000000.
double Maximo4(double a, double b, double c, double d);
