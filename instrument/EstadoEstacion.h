#pragma once
// The station the instrument stands on, shared by set-up, data collection,
// stake-out and the calculations. Everything is zero or empty at start except
// the scale factor.
#include "calc/Punto3D.h"

// Coordinates of the station, kept together so that callers can hand them
// over as one point; EstacionX, EstacionY and EstacionZ name its parts.
extern Punto3D PuntoEstacion;
inline double& EstacionX = PuntoEstacion.x;
inline double& EstacionY = PuntoEstacion.y;
inline double& EstacionZ = PuntoEstacion.z;

constexpr int LONGITUD_BASE_ACTUAL = 36;
constexpr int LONGITUD_BASE_ORIENTACION = 40;

extern char BaseActual[LONGITUD_BASE_ACTUAL];            // empty: no station set up
extern char BaseOrientacion[LONGITUD_BASE_ORIENTACION];  // backsight base
extern double CorreccionOrientacion;                     // gon: azimuth = reading + correction
extern double AlturaAparato;                             // metres
extern double AlturaPrisma;                              // metres
// Grid scale factor of the station's base applied to distances; 1.0 when
// none, and a value of 0 or less also means none.
extern double FactorEscala;
extern int EstacionEstablecida;
extern int EstacionRecuperada;
extern int EstacionOrientada;
