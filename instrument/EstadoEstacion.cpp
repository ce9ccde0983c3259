/*
 * Defines the station globals that the other modules share; a scale factor of 1.0 leaves distances
 * unchanged.
 */
#include "instrument/EstadoEstacion.h"

Punto3D PuntoEstacion;
char BaseActual[LONGITUD_BASE_ACTUAL] = "";
char BaseOrientacion[LONGITUD_BASE_ORIENTACION] = "";
double CorreccionOrientacion = 0.0;
double AlturaAparato = 0.0;
double AlturaPrisma = 0.0;
double FactorEscala = 1.0;
int EstacionEstablecida = 0;
int EstacionRecuperada = 0;
int EstacionOrientada = 0;
