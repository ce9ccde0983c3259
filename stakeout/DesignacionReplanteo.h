#pragma once
// A design point taken from the drawing: the element designated on the map
// gives one only when it is a point, or an end or vertex of a line, so that
// it has a height of its own; texts, circles, images and the window's own
// marks give none.
#include "cad/CBrenzCAD.h"
#include "cad/InfoElementoCAD.h"
#include "geometria/Punto3D.h"

// 1 and the element's point (its detail line at the designated position);
// 0 when the element is not a point or a vertex.
int PuntoDeElemento(const InfoElementoCAD& info, Punto3D* punto);

// The element designated on the window: 1 and its point; 0 when none is
// designated (-1 when one is, but it is no point or vertex).
int PuntoDesignado(CBrenzCAD* ventana, Punto3D* punto);
