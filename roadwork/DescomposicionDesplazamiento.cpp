#include "roadwork/DescomposicionDesplazamiento.h"

#include <cmath>

#include "geometria/Geometria.h"

void DescomponerDesplazamiento(int* codigoAvance, double* avance, int* codigoLado, double* lateral,
                               double azimutReferencia, double azimutObjetivo, double longitud)
{
    // d: direction from the target back to the rod, relative to the facing.
    const double d = NormalizarAngulo(azimutObjetivo + 200.0 - azimutReferencia);
    if (d <= 100.0) {
        *codigoAvance = GUIA_DETRAS;
        *codigoLado = GUIA_IZQUIERDA;
    } else if (d <= 200.0) {
        *codigoAvance = GUIA_DELANTE;
        *codigoLado = GUIA_IZQUIERDA;
    } else if (d <= 300.0) {
        *codigoAvance = GUIA_DELANTE;
        *codigoLado = GUIA_DERECHA;
    } else {
        *codigoAvance = GUIA_DETRAS;
        *codigoLado = GUIA_DERECHA;
    }
    const double radianes = d * PI / 200.0;
    *avance = std::fabs(longitud * std::cos(radianes));
    *lateral = std::fabs(longitud * std::sin(radianes));
}

void DescomponerSegunPunto(const Punto3D* jalon, const Punto3D* objetivo, const Punto3D* referencia,
                           int* codigoAvance, double* avance, int* codigoLado, double* lateral)
{
    *codigoAvance = *codigoLado = 0;
    *avance = *lateral = 0.0;
    DescomponerDesplazamiento(codigoAvance, avance, codigoLado, lateral, CalcularAzimut(jalon, referencia),
                              CalcularAzimut(jalon, objetivo), DistanciaPlana(jalon, objetivo));
}
