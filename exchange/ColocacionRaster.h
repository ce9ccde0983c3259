#pragma once
// Where a raster background shows in the drawing window: the part of the
// view its image covers, and the part of the image that fills it. Shared by
// the JPEG, ECW and WMS items. The image runs from corner 1 (smaller x,
// larger y) to corner 2, `tamanoPixelX` x `tamanoPixelY` world units a pixel.
#include "geometria/Punto3D.h"
#include "platform/Geometry.h"

class CBrenzCAD;

struct ColocacionRaster {
    CRect destino;  // drawing-area pixels
    int sx, sy, sw, sh;  // image pixels
};

// false when no part of the image is in view. A view rotated by the window
// takes the converted corners as an axis-parallel rectangle.
bool ColocarRaster(CBrenzCAD* ventana, bool enMundo, const Punto3D& esquina1, const Punto3D& esquina2,
                   double tamanoPixelX, double tamanoPixelY, ColocacionRaster* colocacion);
