#pragma once
// The heights a crew types for a set-up and its readings, in metres: the
// instrument above the station mark, the prism pole or target above the
// point. No tripod, pillar or pole stands higher; a prism hung from a
// tunnel's roof, or an instrument set up under a mark, has a negative height.
#include "app/Validacion.h"

inline constexpr double ALTURA_TECLEADA_MINIMA = -100.0;
inline constexpr double ALTURA_TECLEADA_MAXIMA = 100.0;

// ValidarCampoNumerico for a typed height: 1 for a number within the limits;
// else the field's warning and 0.
inline int ValidarAlturaTecleada(const char* texto)
{
    return ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, ALTURA_TECLEADA_MINIMA, 0, 0, ALTURA_TECLEADA_MAXIMA);
}
