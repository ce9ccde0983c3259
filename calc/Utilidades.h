#pragma once
// Small services beside the survey geometry.
#include <cstddef>

// A zero-filled block of count · size bytes, released with free(); on failure
// an error box and null (every caller gives up its operation then).
void* ReservarMemoriaConAviso(std::size_t cuantos, std::size_t tamano);
// Guard of the features that need a project: 1 when one is open, else a
// warning box and 0.
int ComprobarProyectoAbierto();
