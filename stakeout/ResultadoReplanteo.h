#pragma once
// The results record of one staked point, as the stake-out dialogs fill it
// before GrabarResultadoReplanteo stamps the time and the differences.
#include "data/FicheroResultados.h"
#include "geometria/Punto3D.h"

// The measured and design points, the description ("-" when empty, so that
// the reader's tab-separated fields are never empty) and the target text:
// catalogue text (EST 9,179) formatted with the target's name.
PuntoRes_t ResultadoReplanteo(const Punto3D& medido, const Punto3D& objetivo, const char* descripcion,
                              const char* nombreObjetivo);
