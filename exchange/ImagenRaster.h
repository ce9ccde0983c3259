#pragma once
// What the raster items of the drawing window share besides their placement:
// decoding a JPEG file into a bitmap compatible with the window, and the
// snap corner and information record of an image between two corners.
#include <memory>

#include "geometria/Punto3D.h"

class CBitmap;
class CBrenzCAD;
class CDC;
class InfoElementoCAD;

// Releases `dc` and `bitmap`, then decodes the JPEG `fichero` of `ancho` x
// `alto` pixels into a new memory DC and bitmap compatible with the window's
// drawing buffer. false after showing the error in a box.
bool DecodificarImagenRaster(CBrenzCAD* ventana, std::unique_ptr<CDC>* dc, std::unique_ptr<CBitmap>* bitmap,
                             int ancho, int alto, const char* fichero);

// Stretches the part of the decoded image in `dc` (`ancho` x `alto` pixels)
// that is in view into the window's drawing buffer (the raster placement),
// turned with the map when the window turns it; nothing when none is in view.
void DibujarImagenRaster(CBrenzCAD* ventana, bool enMundo, CDC* dc, const Punto3D& esquina1,
                         const Punto3D& esquina2, double tamanoPixelX, double tamanoPixelY, int ancho, int alto);

// The corner nearer to `punto`: corner 2 only when it is strictly nearer.
const Punto3D& EsquinaRasterCercana(const Punto3D& esquina1, const Punto3D& esquina2, const Punto3D& punto);

// The information record of the image `fichero` (shown without its folder)
// at the designated point.
void InfoImagenRaster(InfoElementoCAD* info, const char* fichero, const Punto3D& esquina1, const Punto3D& esquina2,
                      const Punto3D& elegido);
