/*
 * Plain arithmetic on angles in gon and on distances and heights, with no state kept between
 * calls.
 */
#include "survey/LecturaEstaciones.h"

#include <cmath>

#include "geometria/Geometria.h"

namespace {
// Rounding room of the angle comparisons (gon), far below the display's 0.1 mgon.
constexpr double HOLGURA_COMPARACION = 1e-9;
}

int CirculoInversoCorresponde(double cenitalDirecto, double cenitalInverso)
{
    const double diferencia = std::fabs(cenitalDirecto - NormalizarAngulo(400.0 - cenitalInverso));
    return diferencia <= TOLERANCIA_CIRCULO_INVERSO + HOLGURA_COMPARACION ? 1 : 0;
}

double DireccionHaciaObjetivo(double direccionDesdeObjetivo)
{
    // 50 gives -150, brought round to 250; 350 gives 150.
    const double q = direccionDesdeObjetivo - 200.0;
    return q < 0.0 ? q + 400.0 : q;
}

ComprobacionReciproca CompararLecturasReciprocas(double distanciaIda, double distanciaVuelta, double desnivelIda,
                                                 double desnivelVuelta)
{
    ComprobacionReciproca c{};
    c.distanciaMedia = (distanciaIda + distanciaVuelta) / 2.0;
    c.errorDistancia = std::fabs(distanciaIda - c.distanciaMedia);
    c.desnivelMedio = (std::fabs(desnivelVuelta) + std::fabs(desnivelIda)) / 2.0;
    if (desnivelIda < 0.0)
        c.desnivelMedio = -c.desnivelMedio;
    // Forward 1.50 and reciprocal -1.54 give a mean of 1.52 and an error of 0.02, positive as the
    // reciprocal is larger.
    c.errorDesnivel = std::fabs(desnivelVuelta) - std::fabs(c.desnivelMedio);
    return c;
}
