#pragma once
// The heights a typed pole or instrument height may have, in metres over the
// mark, inclusive. Wide enough for every set-up in the field (a prism hung
// from a tunnel roof, an instrument under a roof mark: negative), narrow
// enough that no slip of the keys (centimetres typed as metres, a run of
// digits) reaches a reduction, the field book or the points file. A typed
// height is read with LeerAlturaTecleada or LeerAlturaAparatoTecleada
// (app/dialogs/NumeroTecleado.h).

inline constexpr double ALTURA_JALON_MINIMA = -100.0;
inline constexpr double ALTURA_JALON_MAXIMA = 100.0;
inline constexpr double ALTURA_APARATO_MINIMA = -100.0;
inline constexpr double ALTURA_APARATO_MAXIMA = 100.0;
