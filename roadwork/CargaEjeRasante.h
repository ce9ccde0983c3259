#pragma once
// The current project's alignment table and vertical alignment, as the road
// stake-outs load them: each array with one row more than its count.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"

// The project's alignment table: 1; 0 when the project names none (after
// the project's own message) or its file cannot be read (the error box EST
// mensajeLectura).
int CargarEjeProyecto(std::vector<Eje_t>& eje, int* numEje, const int mensajeLectura[2]);

// The project's vertical alignment, none (count 0) when it names no file:
// 1; 0 when the file cannot be read (the error box EST mensajeLectura) or,
// with `mensajeProyecto`, the project file cannot (that error box).
int CargarRasanteProyecto(std::vector<Ras_t>& rasante, int* numRasante, const int mensajeLectura[2],
                          const int* mensajeProyecto);
