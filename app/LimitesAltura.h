#pragma once
// The heights a typed pole or instrument height may have, in metres over the
// mark, inclusive. Wide enough for every set-up in the field (a prism hung
// from a tunnel roof, an instrument under a roof mark: negative), narrow
// enough that no slip of the keys (centimetres typed as metres, a run of
// digits) reaches a reduction, the field book or the points file.
#include "app/Validacion.h"

inline constexpr double ALTURA_JALON_MINIMA = -100.0;
inline constexpr double ALTURA_JALON_MAXIMA = 100.0;
inline constexpr double ALTURA_APARATO_MINIMA = -100.0;
inline constexpr double ALTURA_APARATO_MAXIMA = 100.0;

// 1 when the text reads whole as a number within the limits; else the
// field's warning (ValidarCampoNumerico) and 0. The caller puts the focus
// back in the field.
inline int ValidarAlturaAparato(const char* texto)
{
    return ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, ALTURA_APARATO_MINIMA, 0, 0, ALTURA_APARATO_MAXIMA);
}

inline int ValidarAlturaJalon(const char* texto)
{
    return ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, ALTURA_JALON_MINIMA, 0, 0, ALTURA_JALON_MAXIMA);
}
