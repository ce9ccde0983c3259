#pragma once
// The grid listings the data files menu opens on the project's files: each
// is shown, then saved through its own save operation.

// Points (L1) and bases (L2): the project's file, or its message.
void MostrarListadoPuntos();
void MostrarListadoBases();
// Longitudinal profiles (L3): error (1,5,173) when the project names none.
void MostrarListadoLongitudinal();
// Stake-out results (L4), only to look at: error (1,5,175) when the project
// names none, warning (1,5,179) when the file holds no result.
void MostrarListadoResultados();
