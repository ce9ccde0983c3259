#pragma once
// The project's data on a stake-out map, by content code (0 points, 1 bases,
// 2 alignments, 3 cartography, 11 images, 17 shapefiles, 18 WMS image) in
// the order given. The points and bases are loaded, each on its catalogue
// layer (COMUN 4,134) and (COMUN 4,135); the other contents are left out.
#include "cad/CBrenzCAD.h"

void CargarDatosProyecto(CBrenzCAD* ventana, const int* codigos, int n);
