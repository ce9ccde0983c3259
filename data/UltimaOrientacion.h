#pragma once
// The last orientation: the station of the last set-up recorded in the field
// book, restored when a project is opened with its last station.
#include "geometria/Punto3D.h"

extern char BaseUltimaOrientacion[36];
extern Punto3D PuntoUltimaOrientacion;
extern double AlturaAparatoUltimaOrientacion;
extern double CorreccionUltimaOrientacion;
extern int UltimaOrientacionValida;  // 1 when the block holds data
