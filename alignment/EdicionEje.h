#pragma once
// Free helpers of the vertex alignment's editing and queries: value
// comparisons for sorts, and the point of a clothoid vertex on a plain array
// of vertices.
#include "alignment/VerticeEje.h"

// 1 when the two values differ by less than 0.0001.
int CoincidenValores(const double* a, const double* b);
// Comparisons for a sort: 1 when the first is greater (smaller), else 0.
int MayorQue(const double* a, const double* b);
int MenorQue(const double* a, const double* b);

// The point at `distancia` metres from the start of the clothoid of
// vertices[i] and the azimuth there (gon). The spiral runs from the radius of
// the vertex before (straight for the first vertex, or when that radius turns
// the other way) to its own radius. 0 when vertices[i] is not a clothoid.
int PuntoEnClotoideTabla(const VerticeEje* vertices, int i, double distancia, double* x, double* y,
                         double* azimut);
