#pragma once
// The project's road tables read for a stake-out: the alignment table, the
// vertical alignment and the superelevation, each into an array of its
// records plus one spare, with its count. A table file that holds no record
// is refused like one that cannot be read.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"

// The error box that tells a table could not be read: its catalogue, group
// and number.
struct MensajeTabla {
    int catalogo;
    int grupo;
    int numero;
};

// The alignment table at `ruta`; its read failure in the error box `error`.
int LeerEjeCarretera(const char* ruta, std::vector<Eje_t>& eje, int* numEje, MensajeTabla error);

// The vertical alignment at `ruta`, none (count 0) when `ruta` is empty.
int LeerRasanteCarretera(const char* ruta, std::vector<Ras_t>& rasante, int* numRasante, MensajeTabla error);

// The superelevation at `ruta`, none (count 0) when `ruta` is empty.
int LeerPeraltesCarretera(const char* ruta, std::vector<Per_t>& peraltes, int* numPeraltes, MensajeTabla error);

// Below, `mensajeLectura` and `mensajeProyecto` are error boxes EST (grupo,
// numero).

// The project's alignment table. 0 when the project names none (its own
// message) or it cannot be read.
int CargarEjeCarretera(std::vector<Eje_t>& eje, int* numEje, const int mensajeLectura[2]);

// The vertical alignment, none (count 0) when the project names no file. 0
// when the file cannot be read (its error box) or, with `mensajeProyecto`,
// the project file cannot (that error box).
int CargarRasanteCarretera(std::vector<Ras_t>& rasante, int* numRasante, const int mensajeLectura[2],
                           const int* mensajeProyecto);

// The superelevation. 0 when the project names none (its own message) or it
// cannot be read (the error box EST (grupo, numero)).
int CargarPeraltesCarretera(std::vector<Per_t>& peraltes, int* numPeraltes, const int mensajeLectura[2]);

// The superelevation when the project names one, none (count 0) when it
// names none; 0 when the project file cannot be read (the error box
// `mensajeProyecto`) or the table cannot (the error box `mensajeLectura`).
int CargarPeraltesOpcionales(std::vector<Per_t>& peraltes, int* numPeraltes, const int mensajeLectura[2],
                             const int mensajeProyecto[2]);
