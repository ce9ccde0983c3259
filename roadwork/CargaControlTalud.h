#pragma once
// The project data both slope-control screens load before they open: the
// alignment table and the vertical alignment, each in an array of its
// records plus one zeroed record, owned by the caller (std::free).
#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"

// The project's alignment table. 0 when the project names none (its box),
// when the array cannot be had (its box) or the table cannot be read (EST
// 8/68); what was allocated is left in `eje` for the caller to free.
int CargarEjeControlTalud(Eje_t** eje, int* nEje);

// The project's vertical alignment; none (count 0, no array) when the
// project names none. 0 when the project file cannot be read (EST 7/30),
// the array cannot be had (its box) or the file cannot be read (EST 7/31).
int CargarRasanteControlTalud(Ras_t** rasante, int* nRasante);
