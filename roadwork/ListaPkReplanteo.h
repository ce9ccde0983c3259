#pragma once
// The chainages a road stake-out steps through: the alignment's element
// starts, the vertical alignment's vertices and the chainages at an interval
// from the start chainage, each once.
#include "app/Vector.h"
#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"

// An interval this short or shorter (but not 0) steps nowhere a surveyor can
// stake out apart, metres; the entry dialogs refuse it.
constexpr double INTERVALO_PK_MINIMO = 0.001;
// Chainages the list holds at most: the steps beyond are left out.
constexpr int MAXIMO_PK_LISTA = 100000;

// Emptied, then filled: with `singulares` the row chainages; with
// `conVertices` the vertex chainages; with an interval > 0 the start and
// every interval forwards and backwards within the alignment, the whole list
// then sorted. With interval 0 the order is rows first, then vertices.
// Nothing without rows. Answers the count.
int GenerarListaPk(VectorOrdenable<double>& lista, const Eje_t* eje, int nEje, const Ras_t* vertices, int nVertices,
                   double pkInicial, double intervalo, int singulares, int conVertices);
