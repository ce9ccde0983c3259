#pragma once
// A grid of points: rows parallel to a base line from a start to an end
// point, spaced by the cell width along each row; each further row is the
// base line moved square to it, to its left (seen from the start towards
// the end), by the row spacing; staggered grids start every second row half
// a cell further on. A contour of three or more points keeps only the grid
// points inside it. Metres.
#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"

// At most this many points are generated.
constexpr int MAXIMO_PUNTOS_MALLA = 2000;

struct Malla_t {
    Punto3D inicio;      // P1
    Punto3D fin;         // P2
    int filas;           // n
    double anchoCelda;   // h, along a row
    double separacion;   // v, between rows
    int tresbolillo;     // staggered
};

// The point at plan distance s from A towards B, x, y and z advanced in
// proportion; A itself when A and B share their plan position.
Punto3D PuntoADistanciaEnTramo(const Punto3D& a, const Punto3D& b, double s);
// 1 when the plan distance A-C is not greater than the plan distance A-B.
int EstaDentroDelTramo(const Punto3D& a, const Punto3D& b, const Punto3D& c);
// The name read whole as a point number (EsNumeroPuntoTecleado), plus one,
// written "%d". 0, with the name unchanged, when it is no point number or is
// the last one (NUMERO_PUNTO_MAXIMO).
int IncrementarNombrePunto(Pun_t& punto);
// With at most two contour points every point is inside; otherwise the
// point-in-polygon test decides (the boundary counts as inside).
int EstaDentroDeContorno(Vector<Pun_t>& contorno, const Punto3D& p);
// The base line moved by `distancia` square to its left.
Punto3D DesplazarFilaMalla(const Malla_t& malla, const Punto3D& p, double distancia);

// Appends the kept points to `generados`, each a copy of `plantilla` (its
// name the first number, its texts and attributes) with the point's X, Y, Z;
// the first candidate (P1) takes the first number whether kept or not, every
// later kept point the previous number plus one. Answers how many were kept;
// -1, with nothing appended, when the template's name is no point number or
// the names would run past NUMERO_PUNTO_MAXIMO.
// The start and end points must differ in plan.
int GenerarMallaPuntos(const Malla_t& malla, Vector<Pun_t>& contorno, const Pun_t& plantilla,
                       Vector<Pun_t>& generados);
