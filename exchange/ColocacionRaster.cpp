#include "exchange/ColocacionRaster.h"

#include <algorithm>
#include <cmath>

#include "cad/CBrenzCAD.h"
#include "cad/GeometriaCAD.h"

namespace {

// Pixels far outside any window are held to this, so that a corner of a
// deeply zoomed image still converts to an integer.
constexpr double PIXEL_MAXIMO = 1.0e9;
// A turned image is drawn through whole window pixels at its corners, well
// inside what they hold; only an image pixel magnified past this (millions of
// window pixels) would need more, and is left undrawn rather than misplaced.
constexpr double PIXEL_MAXIMO_GIRADO = 1.0e8;

// A world corner lands on the nearest pixel edge: the view window's far
// corner comes out of the transform a hair short of the drawing's width or
// height, and cut to whole pixels it would leave the last column or row
// unpainted.
CPoint Pixel(CBrenzCAD* ventana, bool enMundo, const Punto3D& p)
{
    if (!enMundo)
        return APuntoPantalla(p);
    Punto3D q;
    ventana->MundoAPantalla(&q, p);
    return {static_cast<int>(std::lround(std::clamp(q.x, -PIXEL_MAXIMO, PIXEL_MAXIMO))),
            static_cast<int>(std::lround(std::clamp(q.y, -PIXEL_MAXIMO, PIXEL_MAXIMO)))};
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

bool VistaGirada(const CBrenzCAD* ventana)
{
    const double a = NormalizarAnguloGon(ventana->Rotacion() + ventana->RotacionRumbo());
    return a != 0.0 && a != GON_CIRCULO;
}

bool ColocarRasterGirado(CBrenzCAD* ventana, const Punto3D& esquina1, double tamanoPixelX, double tamanoPixelY,
                         int ancho, int alto, ColocacionGirada* c)
{
    if (ancho <= 0 || alto <= 0 || !(tamanoPixelX > 0.0) || !(tamanoPixelY > 0.0))
        return false;
    // The image pixels under the shown box, one more on each side for the
    // inverse transform's rounding, within the image.
    const RectanguloEnvolvente zona = ventana->VentanaVisible();
    const auto columna = [&](double x) { return (x - esquina1.x) / tamanoPixelX; };
    const auto fila = [&](double y) { return (esquina1.y - y) / tamanoPixelY; };
    const auto acotar = [](double v, int tope) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(tope)));
    };
    c->x0 = acotar(std::floor(columna(zona.XMin())) - 1.0, ancho);
    c->x1 = acotar(std::ceil(columna(zona.XMax())) + 1.0, ancho);
    c->y0 = acotar(std::floor(fila(zona.YMax())) - 1.0, alto);
    c->y1 = acotar(std::ceil(fila(zona.YMin())) + 1.0, alto);
    if (c->x0 >= c->x1 || c->y0 >= c->y1)
        return false;

    const Punto3D mundo[3] = {
        {esquina1.x + c->x0 * tamanoPixelX, esquina1.y - c->y0 * tamanoPixelY, 0.0},
        {esquina1.x + c->x1 * tamanoPixelX, esquina1.y - c->y0 * tamanoPixelY, 0.0},
        {esquina1.x + c->x0 * tamanoPixelX, esquina1.y - c->y1 * tamanoPixelY, 0.0},
    };
    for (int i = 0; i < 3; i++) {
        Punto3D p;
        ventana->MundoAPantalla(&p, mundo[i]);
        // A pixel shows the image when its centre lies on it: rounding the
        // corners keeps that.
        if (!(std::fabs(p.x) < PIXEL_MAXIMO_GIRADO && std::fabs(p.y) < PIXEL_MAXIMO_GIRADO))
            return false;
        c->esquinas[i].x = static_cast<LONG>(std::lround(p.x));
        c->esquinas[i].y = static_cast<LONG>(std::lround(p.y));
    }
    return true;
}
