/*
 * Defines the shared last-orientation block, which starts out empty and marked as not valid.
 */
#include "data/UltimaOrientacion.h"

char BaseUltimaOrientacion[36] = "";
Punto3D PuntoUltimaOrientacion;
double AlturaAparatoUltimaOrientacion = 0.0;
double CorreccionUltimaOrientacion = 0.0;
int UltimaOrientacionValida = 0;
