#pragma once
// Plane utilities on the points file's records: their envelope and the
// point-in-polygon test.
#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"

// Minimum and maximum X, Y, Z of the records; nothing when there are none.
void CalcularEnvolventePuntos(Vector<Pun_t>& puntos, Punto3D* minimo, Punto3D* maximo);
// 1 when p lies inside the polygon of the vertices (in order, closed back to
// the first) or on its boundary, else 0.
int PuntoEnPoligono(Vector<Pun_t>& vertices, const Punto3D* p);
