/*
 * Subtracts two directions across the zero: 10 minus 350 gives 60 gon.
 */
#include "geometria/DiferenciaAngular.h"

#include "geometria/Geometria.h"

double DiferenciaAngular(double a, double b) { return NormalizarAngulo(a - b); }
