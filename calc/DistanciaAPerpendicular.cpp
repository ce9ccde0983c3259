/*
 * Gives each line a second point 100 m along its azimuth, crosses the two and measures from P;
 * `distancia` keeps its old value when they do not cross.
 */
#include "calc/DistanciaAPerpendicular.h"

#include <cmath>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "geometria/Geometria.h"

int CalcularDistanciaAPerpendicular(const Punto3D* p, double azimutP, int lado, const Punto3D* q,
                                    double azimutQ, double longitud, double* distancia)
{
    const double ap = azimutP * GON_A_RADIANES;
    const Punto3D p2{p->x + 100.0 * std::sin(ap), p->y + 100.0 * std::cos(ap), 0.0};
    // With aQ 350 and lado 1 the direction is 450, brought back to 50 gon.
    const double a = NormalizarAngulo(lado == 1 ? azimutQ + 100.0 : azimutQ - 100.0) * GON_A_RADIANES;
    const Punto3D q2{q->x + 100.0 * std::sin(a), q->y + 100.0 * std::cos(a), 0.0};
    Punto3D corte;
    if (!IntersectarRectas(p, &p2, q, &q2, 0, 0, &corte)) {
        MensajeError(LeeMensaje(2, 8, 95));
        return 0;
    }
    *distancia = DistanciaPlana(p, &corte) - longitud;
    return 1;
}
