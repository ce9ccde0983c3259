#pragma once
// The project data both slope-control screens load before they open: the
// alignment table and the vertical alignment, each with one spare record.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"

// The project's alignment table. 0 when the project names none (its box) or
// the table is empty or cannot be read (EST 8/68).
int CargarEjeControlTalud(std::vector<Eje_t>& eje, int* nEje);

// The project's vertical alignment; none (count 0) when the project names
// none. 0 when the project file cannot be read (EST 7/30) or the file is
// empty or cannot be read (EST 7/31).
int CargarRasanteControlTalud(std::vector<Ras_t>& rasante, int* nRasante);
