#pragma once
// Rotation and translation of the marked points of a points list. A point is
// marked when its second text is "1", as the point selection leaves it.
#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"

int EstaMarcado(const Pun_t& punto);
// 1 when at least one point of the list is marked.
int HayPuntosMarcados(const Vector<Pun_t>& puntos);

// Turns every marked point in plan about `origen` by `angulo` gon, clockwise
// (its azimuth from the origin grows); a point on the origin stays; Z stays.
void GirarPuntosMarcados(Vector<Pun_t>& puntos, const Punto3D& origen, double angulo);

// The shift of the translation: in relative mode (1) the target values
// themselves, in absolute mode (0) target - origin.
Punto3D CalcularDesplazamiento(int modo, const Punto3D& origen, const Punto3D& destino);
// Adds the shift to X, Y and Z of every marked point.
void TrasladarPuntosMarcados(Vector<Pun_t>& puntos, const Punto3D& desplazamiento);
