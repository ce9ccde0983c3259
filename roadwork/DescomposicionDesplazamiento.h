#pragma once
// The split of the rod-to-target displacement into a part along and a part
// across a reference direction, as the rod person facing that direction sees
// it. Angles in gon, lengths in metres.
#include "geometria/Punto3D.h"

// Along codes: the target lies in front of the person or behind.
constexpr int GUIA_DELANTE = 2;
constexpr int GUIA_DETRAS = 3;
// Side codes: the target lies to the left or to the right.
constexpr int GUIA_IZQUIERDA = 0;
constexpr int GUIA_DERECHA = 1;

// `azimutReferencia`: the direction the person faces; `azimutObjetivo`: from
// the rod to the target; `longitud`: the horizontal rod-target distance.
// `avance` and `lateral` are magnitudes; the codes give their senses.
void DescomponerDesplazamiento(int* codigoAvance, double* avance, int* codigoLado, double* lateral,
                               double azimutReferencia, double azimutObjetivo, double longitud);

// The same with the person at the rod facing the reference point.
void DescomponerSegunPunto(const Punto3D* jalon, const Punto3D* objetivo, const Punto3D* referencia,
                           int* codigoAvance, double* avance, int* codigoLado, double* lateral);
