/*
 * Computes the curvature and refraction term of a sight: 1000 m at 100 gon gives about 0.066 m.
 */
#include "geometria/CurvaturaRefraccion.h"

#include <cmath>

#include "geometria/Angulos.h"

double CalcularCurvaturaRefraccion(double distancia, double cenital)
{
    const double d = distancia * std::sin(cenital * GON_A_RADIANES);
    return d * d * COEFICIENTE_CURVATURA_REFRACCION / RADIO_TIERRA;
}
