#pragma once
// The grid listings the data files menu opens on the project's files: each
// is shown, then saved through its own save operation. The points listing
// (L1), MostrarListadoPuntos, is the grid listings' own: file conversion
// opens it too.
#include "datamgmt/CListadoPuntos.h"

// Bases (L2): the project's file, or its message.
void MostrarListadoBases();
// Longitudinal profiles (L3): error (1,5,173) when the project names none.
void MostrarListadoLongitudinal();
// Stake-out results (L4), only to look at: error (1,5,175) when the project
// names none, warning (1,5,179) when the file holds no result.
void MostrarListadoResultados();
// The field book (L5, L6, L7): its set-ups, its point readings set-up by
// set-up, and its readings; error (2,9,205) when the project names none.
void ListadoEstacionesLibreta();
void ListadoPuntosLibreta();
void ListadoLecturasLibreta();
