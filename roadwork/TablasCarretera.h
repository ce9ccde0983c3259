#pragma once
// The project's road tables read for a stake-out: the alignment table and
// the vertical alignment, each into an array of its records plus one spare,
// with its count.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"

// The project's alignment table: 1; 0 when the project names none (after
// the project's own message) or its file cannot be read (the error box EST
// mensajeLectura).
int CargarEjeCarretera(std::vector<Eje_t>& eje, int* numEje, const int mensajeLectura[2]);

// The project's vertical alignment, none (count 0) when it names no file:
// 1; 0 when the file cannot be read (the error box EST mensajeLectura) or,
// with `mensajeProyecto`, the project file cannot (that error box).
int CargarRasanteCarretera(std::vector<Ras_t>& rasante, int* numRasante, const int mensajeLectura[2],
                           const int* mensajeProyecto);
