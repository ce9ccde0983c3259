/*
 * Defines the shared station record; the initialisers follow its field order.
 */
#include "app/EstadoEstacion.h"

EstadoEstacion_t EstadoEstacion = {Punto3D{}, "", "", 0.0, 0.0, 0.0, 1.0, 0, 0, 0, 0};
