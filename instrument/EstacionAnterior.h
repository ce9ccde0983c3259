#pragma once
// The set-up a set-up dialog found when it opened, for when the dialog ends
// without completing its orientation. Such a dialog stores the new station
// before its last steps (the check measurement, the sending, the check of
// the circle), so a stop there would otherwise leave a mix: the new station
// and height with the old correction, oriented, and no station line for it.
#include "app/EstadoEstacion.h"
#include "geometria/Punto3D.h"

struct EstacionAnterior {
    EstadoEstacion_t estado;
    // The last-orientation block.
    char baseUltima[36];
    Punto3D puntoUltima;
    double alturaUltima;
    double correccionUltima;
    int ultimaValida;
    // EquipoCirculosFijados when it was kept.
    int circulosFijados;
};

EstacionAnterior GuardarEstacionAnterior();

// 1 when the instrument was asked to set its circle since `anterior` was kept.
int CirculoFijadoDesde(const EstacionAnterior& anterior);

// The station is left not oriented, its circle unknown: no feature measures
// from it until it is oriented again (OrientacionEnVigor), and the project's
// last-station file says so for the next start (MarcarUltimaBaseSinOrientar).
void DejarSinOrientar();

// The dialog ended without completing its orientation. When the circle was
// not set since `anterior`, the set-up comes back whole (station, its
// coordinates, the heights, scale factor, correction, flags and the
// last-orientation block); otherwise the circle no longer matches it, and
// the station is left not oriented.
void AbandonarOrientacion(const EstacionAnterior& anterior);
