#pragma once
// Small services beside the survey geometry.
#include <cstddef>

// A zero-filled block of count · size bytes, released with free(); on failure
// an error box and null (every caller gives up its operation then).
void* ReservarMemoriaConAviso(std::size_t cuantos, std::size_t tamano);
// Guard of the features that need a project: 1 when one is open, else a
// warning box and 0.
int ComprobarProyectoAbierto();
// A computed coordinate as points are stored and shown, to the millimetre:
// a value that would read "-0.000" (-0, or a rounding error just below zero)
// is 0.
double CoordenadaSinMenosCero(double valor);
