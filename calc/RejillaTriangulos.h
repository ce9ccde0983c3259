#pragma once
// Uniform cells over a surface's box, each listing (in triangle-iteration
// order) the triangles whose box, widened by what the area test accepts
// beyond an edge, meets the cell: a point is looked for among a few
// triangles instead of all of them. A triangle is coded as edge * 2 + side bit.
#include <utility>
#include <vector>

#include "geometria/Punto3D.h"

class TAristas;

class RejillaTriangulos {
public:
    // toleranciaArea: the tolerance of the area test the candidates must pass.
    RejillaTriangulos(TAristas* aristas, const Punto3D* puntos, int numPuntos,
                      double toleranciaArea);

    // The triangles that may contain p; empty off the grid.
    std::pair<const int*, const int*> Candidatos(const Punto3D& p) const;

private:
    int Columna(double x) const;
    int Fila(double y) const;

    double origenX = 0, origenY = 0, ladoX = 1, ladoY = 1;
    int columnas = 1, filas = 1;
    std::vector<int> inicio;      // first entry of each cell, and the end
    std::vector<int> triangulos;  // the cells' lists, one after the other
};
