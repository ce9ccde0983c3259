// The station set up and oriented on a base, as a fixture: the station state
// the measuring and stake-out screens reduce from, optionally with the field
// book's last orientation on the same base, and the one tear-down that
// forgets both.
#pragma once

#include <cstdio>

#include "app/EstadoEstacion.h"
#include "data/UltimaOrientacion.h"
#include "geometria/Punto3D.h"

namespace ostrel::testing {

struct EstacionPrueba {
    const char* base;
    Punto3D punto;
    double alturaAparato;
    double alturaPrisma;
    double correccion = 0.0;  // gon: azimuth = reading + correction
};

// The station set up on `e.base` and oriented with `e.correccion`.
inline void EstacionarYOrientar(const EstacionPrueba& e)
{
    std::snprintf(BaseActual, sizeof BaseActual, "%s", e.base);
    PuntoEstacion = e.punto;
    AlturaAparato = e.alturaAparato;
    AlturaPrisma = e.alturaPrisma;
    CorreccionOrientacion = e.correccion;
    EstacionEstablecida = 1;
    EstacionOrientada = 1;
}

// As above, and the field book's last orientation recorded on the same base.
inline void EstacionarYOrientarConLibreta(const EstacionPrueba& e)
{
    EstacionarYOrientar(e);
    std::snprintf(BaseUltimaOrientacion, sizeof BaseUltimaOrientacion, "%s", e.base);
    PuntoUltimaOrientacion = e.punto;
    AlturaAparatoUltimaOrientacion = e.alturaAparato;
    CorreccionUltimaOrientacion = e.correccion;
    UltimaOrientacionValida = 1;
}

// The tear-down: no station, no last orientation, the scale factor back to none.
inline void OlvidarEstacion()
{
    EstadoEstacion = EstadoEstacion_t{};
    FactorEscala = 1.0;
    BaseUltimaOrientacion[0] = '\0';
    PuntoUltimaOrientacion = Punto3D{};
    AlturaAparatoUltimaOrientacion = 0.0;
    CorreccionUltimaOrientacion = 0.0;
    UltimaOrientacionValida = 0;
}

} // namespace ostrel::testing
