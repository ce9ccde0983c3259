#pragma once
// What the bases view draws, as plain functions a test calls without a
// window: the base nearest to a touch and the drawables of the bases.
#include "data/FicheroBases.h"
#include "geometria/Punto3D.h"

class VistaDibujo;

// Copies into `destino` the base of smallest plane distance to `p` (the first
// of equally near ones). With no bases `destino` keeps its value. Returns 1
// when a base was copied.
int BuscarBaseCercana(const Bse_t* bases, int n, const Punto3D& p, Bse_t* destino);

// Empties the view and adds one red triangle per base, in file order, its
// pen as wide as the size option, labelled as the six options say (name,
// elevation, text as code).
void AnadirObjetosBases(VistaDibujo& vista, const Bse_t* bases, int n, const int opciones[6]);
