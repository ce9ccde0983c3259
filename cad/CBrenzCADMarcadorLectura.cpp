// The moving marker at a live reading: the base dialogs hand the window the
// instrument's reading, which it reduces from the last orientation recorded.
#include "app/EstadoEstacion.h"
#include "cad/CBrenzCAD.h"
#include "calc/ReduccionObservaciones.h"
#include "data/UltimaOrientacion.h"

void CBrenzCAD::MoverMarcadorLectura(double distancia, double horizontal, double cenital)
{
    if (!EstacionEstablecida || !UltimaOrientacionValida)
        return;
    Punto3D punto;
    if (!CalcularCoordenadasPolares(&punto, distancia, horizontal, cenital, &PuntoUltimaOrientacion,
                                    AlturaAparatoUltimaOrientacion, AlturaPrisma, CorreccionUltimaOrientacion,
                                    FactorEscala))
        return;
    MoverObjetoMovil(punto, 0.0);
}
