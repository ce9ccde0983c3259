#pragma once
// The polygon of points named by their numbers: the point list typed by the
// user, its vertices in a table of the points file, its area and perimeter.
#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"

// Items separated by commas or full stops, each a number n or a range n-m:
// "1-5,8,12" names 1, 2, 3, 4, 5, 8 and 12 in that order. An item whose
// leading number is 0 or missing is skipped, a range that runs backwards
// names nothing, and a number no point bears is skipped. Each number is
// looked for from the end of the table, so a repeated name gives its last
// point. Appends the table positions to `posiciones` after emptying it.
void ParsearListaPuntos(const char* lista, const Pun_t* tabla, int n, Vector<int>& posiciones);

// Plan area (m²) and plan perimeter (m) of the polygon closed back from its
// last vertex to its first.
void CalcularAreaPerimetro(const Punto3D* vertices, int n, double* area, double* perimetro);
