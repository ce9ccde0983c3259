#pragma once
// The station the instrument stands on, shared by set-up, data collection,
// stake-out and the calculations: one plain record of the whole process,
// reached through the names the rest of the program uses. Everything is zero
// or empty at start except the scale factor.
#include "geometria/Punto3D.h"

constexpr int LONGITUD_BASE_ACTUAL = 36;
constexpr int LONGITUD_BASE_ORIENTACION = 40;

struct EstadoEstacion_t {
    // Coordinates of the station, kept together so that callers can hand
    // them over as one point.
    Punto3D Punto;
    char BaseActual[LONGITUD_BASE_ACTUAL];            // empty: no station set up
    char BaseOrientacion[LONGITUD_BASE_ORIENTACION];  // backsight base
    double CorreccionOrientacion;                     // gon: azimuth = reading + correction
    double AlturaAparato;                             // metres
    double AlturaPrisma;                              // metres
    // Grid scale factor of the station's base applied to distances; 1.0 when
    // none, and a value of 0 or less also means none.
    double FactorEscala;
    int EstacionEstablecida;
    int EstacionRecuperada;
    int EstacionOrientada;
    // 1 once an orientation was not confirmed by the instrument (its
    // circle's setting is unknown); restoring the project's last
    // orientation clears it unless the last-station file says a later one
    // failed, and orienting again outweighs it.
    int OrientacionNoConfirmada;
};

extern EstadoEstacion_t EstadoEstacion;

inline Punto3D& PuntoEstacion = EstadoEstacion.Punto;
inline double& EstacionX = EstadoEstacion.Punto.x;
inline double& EstacionY = EstadoEstacion.Punto.y;
inline double& EstacionZ = EstadoEstacion.Punto.z;
inline char (&BaseActual)[LONGITUD_BASE_ACTUAL] = EstadoEstacion.BaseActual;
inline char (&BaseOrientacion)[LONGITUD_BASE_ORIENTACION] = EstadoEstacion.BaseOrientacion;
inline double& CorreccionOrientacion = EstadoEstacion.CorreccionOrientacion;
inline double& AlturaAparato = EstadoEstacion.AlturaAparato;
inline double& AlturaPrisma = EstadoEstacion.AlturaPrisma;
inline double& FactorEscala = EstadoEstacion.FactorEscala;
inline int& EstacionEstablecida = EstadoEstacion.EstacionEstablecida;
inline int& EstacionRecuperada = EstadoEstacion.EstacionRecuperada;
inline int& EstacionOrientada = EstadoEstacion.EstacionOrientada;
inline int& OrientacionNoConfirmada = EstadoEstacion.OrientacionNoConfirmada;

// The station may be measured from: it is oriented, or no orientation has
// failed since it was restored from the project's last orientation (which
// trusts the instrument to hold the circle when no later orientation failed).
inline int OrientacionEnVigor() { return EstacionOrientada == 1 || OrientacionNoConfirmada == 0 ? 1 : 0; }
