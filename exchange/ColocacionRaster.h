#pragma once
// Where a raster background shows in the drawing window: the part of the
// view its image covers, and the part of the image that fills it. Shared by
// the JPEG, ECW and WMS items. The image runs from corner 1 (smaller x,
// larger y) to corner 2, `tamanoPixelX` x `tamanoPixelY` world units a pixel.
#include "cad/RectanguloEnvolvente.h"
#include "geometria/Punto3D.h"
#include "platform/Geometry.h"

class CBrenzCAD;

struct ColocacionRaster {
    CRect destino;  // drawing-area pixels
    int sx, sy, sw, sh;  // image pixels
};

// false when no part of the image is in view. For a view that is not turned
// (or an image in window coordinates, which no turn moves).
bool ColocarRaster(CBrenzCAD* ventana, bool enMundo, const Punto3D& esquina1, const Punto3D& esquina2,
                   double tamanoPixelX, double tamanoPixelY, ColocacionRaster* colocacion);

// Whether the window turns the map (its fixed and heading rotations together).
bool VistaGirada(const CBrenzCAD* ventana);

// On a turned view: the image pixels [x0, x1) x [y0, y1) that can show, and
// the window pixels where that part's upper-left, upper-right and lower-left
// corners land (a block copy onto that parallelogram draws it turned).
struct ColocacionGirada {
    int x0, y0, x1, y1;
    POINT esquinas[3];
};

// false when no part of the image of `ancho` x `alto` pixels is in view, or
// when one image pixel would stretch beyond what window pixels can hold.
bool ColocarRasterGirado(CBrenzCAD* ventana, const Punto3D& esquina1, double tamanoPixelX, double tamanoPixelY,
                         int ancho, int alto, ColocacionGirada* colocacion);
