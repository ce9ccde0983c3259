#include "exchange/ColocacionRaster.h"

#include <algorithm>

#include "cad/CBrenzCAD.h"

namespace {

// Pixels far outside any window are held to this, so that a corner of a
// deeply zoomed image still converts to an integer.
constexpr double PIXEL_MAXIMO = 1.0e9;

CPoint Pixel(CBrenzCAD* ventana, bool enMundo, const Punto3D& p)
{
    Punto3D q = p;
    if (enMundo)
        ventana->MundoAPantalla(&q, p);
    q.x = std::clamp(q.x, -PIXEL_MAXIMO, PIXEL_MAXIMO);
    q.y = std::clamp(q.y, -PIXEL_MAXIMO, PIXEL_MAXIMO);
    return APuntoPantalla(q);
}

} // namespace

bool ColocarRaster(CBrenzCAD* ventana, bool enMundo, const Punto3D& esquina1, const Punto3D& esquina2,
                   double tamanoPixelX, double tamanoPixelY, ColocacionRaster* c)
{
    RectanguloEnvolvente vista;
    ventana->Ventana(&vista);
    const CPoint v1 = Pixel(ventana, enMundo, vista.EsquinaMinima());
    const CPoint v2 = Pixel(ventana, enMundo, vista.EsquinaMaxima());
    const CRect a(std::min(v1.x, v2.x), std::min(v1.y, v2.y), std::max(v1.x, v2.x), std::max(v1.y, v2.y));
    const CPoint e1 = Pixel(ventana, enMundo, esquina1);
    const CPoint e2 = Pixel(ventana, enMundo, esquina2);
    const CRect b(e1.x, e1.y, e2.x, e2.y);
    if (!c->destino.IntersectRect(a, b))
        return false;

    const CRect& d = c->destino;
    Punto3D p, q;
    ventana->PantallaAMundo(&p, Punto3D{static_cast<double>(d.left), static_cast<double>(d.top), 0});
    ventana->PantallaAMundo(&q, Punto3D{static_cast<double>(d.right), static_cast<double>(d.bottom), 0});
    c->sx = static_cast<int>((p.x - esquina1.x) / tamanoPixelX);
    c->sy = static_cast<int>((esquina1.y - p.y) / tamanoPixelY);
    c->sw = static_cast<int>((q.x - esquina1.x) / tamanoPixelX - c->sx);
    c->sh = static_cast<int>((esquina1.y - q.y) / tamanoPixelY - c->sy);
    // Zoomed in within one image pixel, that pixel still fills the view.
    c->sw = std::max(c->sw, 1);
    c->sh = std::max(c->sh, 1);
    return true;
}
