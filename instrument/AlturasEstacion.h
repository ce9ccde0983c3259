#pragma once
// The instrument and pole heights a crew types, metres. A height outside
// these limits is no tripod and no pole but a slip of the keys (a digit too
// many, a missing point), refused like a text that is no number.

constexpr double ALTURA_APARATO_MINIMA = 0.0;
constexpr double ALTURA_APARATO_MAXIMA = 100.0;
constexpr double ALTURA_JALON_MINIMA = 0.0;
constexpr double ALTURA_JALON_MAXIMA = 100.0;

// 1 when the text reads whole as a number within the limits; else the
// field's warning (ValidarCampoNumerico) and 0. The caller puts the focus
// back in the field.
int ValidarAlturaAparato(const char* texto);
int ValidarAlturaJalon(const char* texto);
