#pragma once
// The projection of the resection: plane coordinates with a fixed scale
// factor, or UTM coordinates of a zone. The choice is kept in memory between
// resections (never saved) and starts from plane coordinates, scale 1.0 and
// zone 30 at every program start. The projection dialog binds its controls
// to these values and accepts them with AceptarProyeccionInversa.

extern int ProyeccionUTMInversa;  // 0 plane coordinates, 1 UTM
extern double EscalaInversa;      // scale factor of plane coordinates
extern int HusoInversa;           // UTM zone

constexpr double ESCALA_INVERSA_MINIMA = 0.9;
constexpr double ESCALA_INVERSA_MAXIMA = 1.1;

// Takes the dialog's choice (0 plane, 1 UTM) and the typed zone and scale.
// The choice is kept at once; a zone or scale that does not read whole as a
// number, a zone outside 1..60 (UTM) or a scale outside 0.9..1.1 (plane) is
// refused with its warning and 0, and the dialog stays open. Otherwise 1 with the UTM flag, the scale factor and the zone for the
// resection.
int AceptarProyeccionInversa(int eleccion, const char* textoHuso, const char* textoEscala, int* utm,
                             double* escala, int* huso);
