#pragma once
// The polygon of points named by their numbers: the point list typed by the
// user, its vertices in a table of the points file, its area and perimeter.
#include <string>

#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"

// Items separated by commas or full stops, each a point or a range n-m of
// numbered points: "1-5,8,12" names 1, 2, 3, 4, 5, 8 and 12 in that order.
// Numbers are point numbers as the number fields take them
// (EsNumeroPuntoTecleado).
// A range names the points of its numbers that exist, none when it runs
// backwards. A single item names its point by number (n written "%d") or
// else by name ("P4"); an item that names no point refuses the whole list,
// so that no polygon is made without a vertex the user named. Empty items
// are skipped. Each point is looked for from the end of the table, so a
// repeated name gives its last point. Fills `posiciones` after emptying it
// and answers 1; 0 with `posiciones` empty and the refused item in
// `rechazado` (when given).
int ParsearListaPuntos(const char* lista, const Pun_t* tabla, int n, Vector<int>& posiciones,
                       std::string* rechazado = nullptr);

// Plan area (m²) and plan perimeter (m) of the polygon closed back from its
// last vertex to its first.
void CalcularAreaPerimetro(const Punto3D* vertices, int n, double* area, double* perimetro);
