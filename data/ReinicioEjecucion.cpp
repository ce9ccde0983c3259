/*
 * Resets the run's project and last-orientation globals in place; CarpetaProyecto is not among
 * them and keeps its value.
 */
#include "data/ReinicioEjecucion.h"

#include <cstring>

#include "data/Proyecto.h"
#include "data/UltimaOrientacion.h"

void ReiniciarEjecucion()
{
    ProyectoActual[0] = '\0';
    RutaResultados[0] = '\0';
    BaseUltimaOrientacion[0] = '\0';
    UltimaOrientacionValida = 0;
    PuntoUltimaOrientacion = Punto3D{};
    AlturaAparatoUltimaOrientacion = 0.0;
    CorreccionUltimaOrientacion = 0.0;
    std::strcpy(NombreLibreta, "lecturas");
}
