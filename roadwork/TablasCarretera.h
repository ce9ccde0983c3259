#pragma once
// The project's road tables read for a stake-out: the alignment table, the
// vertical alignment and the superelevation, each into an array of its
// records plus one spare, with its count.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"

// The alignment table; its read failure in the error box EST (grupo, numero).
// 0 when the project names none (its own message) or it cannot be read.
int CargarEjeCarretera(std::vector<Eje_t>& eje, int* numEje, const int mensajeLectura[2]);

// The vertical alignment, none (count 0) when the project names no file. 0
// when the file cannot be read (its error box) or, with `mensajeProyecto`,
// the project file cannot (that error box).
int CargarRasanteCarretera(std::vector<Ras_t>& rasante, int* numRasante, const int mensajeLectura[2],
                           const int* mensajeProyecto);

// The superelevation. 0 when the project names none (its own message) or it
// cannot be read (the error box EST (grupo, numero)).
int CargarPeraltesCarretera(std::vector<Per_t>& peraltes, int* numPeraltes, const int mensajeLectura[2]);
