#pragma once
// Distance along a line to the line square to another, used by the offset and
// intersection tools.
#include "geometria/Punto3D.h"

// Distance from P along azimuth aP to the line through Q square to aQ (turned
// right when lado is 1, left otherwise), minus `longitud`. Shows an error box
// and answers 0 when the two lines are parallel.
int CalcularDistanciaAPerpendicular(const Punto3D* p, double azimutP, int lado, const Punto3D* q,
                                    double azimutQ, double longitud, double* distancia);
