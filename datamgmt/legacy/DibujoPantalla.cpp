/*
 * Draws basic shapes and text in pixels on a device context that belongs to the caller. The
 * functions that draw lines take their pen from PlumaTemporal, which selects it and puts the
 * previous one back when the function ends. Fills hand a brush straight to FillRect, and text
 * selects its font and restores the old one by hand. The text colour and background mode stay as
 * DibujarTexto set them.
 */
#include "datamgmt/legacy/DibujoPantalla.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/GeometriaCAD.h"
#include "geometria/Angulos.h"
#include "platform/Gdi.h"

namespace {

constexpr int PASO_CIRCULO_GRADOS = 2;
// The last chord starts at 358 degrees and ends at 360, which closes the circle.
constexpr int ULTIMO_ANGULO_CIRCULO = 358;

// A pen of its own selected for the life of the object, then deleted.
class PlumaTemporal {
public:
    PlumaTemporal(CDC* dc, int estilo, int grosor, COLORREF color) : dc_(dc), pluma_(estilo, grosor, color)
    {
        anterior_ = dc_->SelectObject(&pluma_);
    }
    ~PlumaTemporal()
    {
        // The old pen goes back first, because GDI must not delete a pen that is still selected in
        // a context.
        dc_->SelectObject(anterior_);
        pluma_.DeleteObject();
    }
    // Copying is barred because two objects would each restore and delete the same pen.
    PlumaTemporal(const PlumaTemporal&) = delete;
    PlumaTemporal& operator=(const PlumaTemporal&) = delete;

private:
    CDC* dc_;
    CPen pluma_;
    CPen* anterior_ = nullptr;
};

} // namespace

void DibujoPantalla::RellenarRectangulo(CDC* dc, const RECT& rectangulo, COLORREF color)
{
    CBrush brocha(color);
    dc->FillRect(&rectangulo, &brocha);
    brocha.DeleteObject();
}

void DibujoPantalla::DibujarPunto(CDC* dc, int x, int y, COLORREF color, int tamano)
{
    if (tamano == 1) {
        // A line from a point to itself draws nothing under the device's
        // last-pixel rule: the pixel is set itself.
        dc->SetPixel(x, y, color);
        return;
    }
    // FillRect leaves out the right and bottom edges, so the side is 2 * tamano pixels: x = 10
    // with size 3 covers columns 7 to 12.
    const RECT cuadrado{x - tamano, y - tamano, x + tamano, y + tamano};
    RellenarRectangulo(dc, cuadrado, color);
}

void DibujoPantalla::DibujarLinea(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color, int discontinua,
                                  int grosor)
{
    // GDI shows dashes only with a pen one pixel wide or less; a wider one comes out solid.
    PlumaTemporal pluma(dc, discontinua == 1 ? PS_DASH : PS_SOLID, grosor, color);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

void DibujoPantalla::DibujarPolilinea(CDC* dc, const int* x, const int* y, int n, COLORREF color, int grosor)
{
    // Polyline needs at least two points, packed as POINT records, so shorter input is dropped and
    // the two arrays are merged below.
    if (n < 2)
        return;
    std::vector<POINT> puntos(static_cast<std::size_t>(n));
    for (int i = 0; i < n; i++)
        puntos[static_cast<std::size_t>(i)] = POINT{x[i], y[i]};
    PlumaTemporal pluma(dc, PS_SOLID, grosor, color);
    dc->Polyline(puntos.data(), n);
}

void DibujoPantalla::DibujarCirculo(CDC* dc, int x, int y, double radio, COLORREF color, int grosor)
{
    PlumaTemporal pluma(dc, PS_SOLID, grosor, color);
    // Angles start on the +y axis and turn towards +x: for centre (50, 50) and radius 100, 0
    // degrees gives (50, 150) and 90 degrees gives (150, 50).
    auto punto = [&](int grados) {
        const double a = grados * PI / 180.0;
        return Punto3D{x + radio * std::sin(a), y + radio * std::cos(a), 0.0};
    };
    // Each chord is cut to the pixels a window can hold before its ends
    // become whole numbers: a radius of any size, or none, draws no further.
    const RectanguloEnvolvente caja(-PIXEL_MAXIMO_VENTANA, -PIXEL_MAXIMO_VENTANA, PIXEL_MAXIMO_VENTANA,
                                    PIXEL_MAXIMO_VENTANA);
    for (int a = 0; a <= ULTIMO_ANGULO_CIRCULO; a += PASO_CIRCULO_GRADOS) {
        // Both ends are computed anew for each chord because the cut moves them in place; they
        // cannot be carried over to the next one.
        Punto3D p = punto(a), q = punto(a + PASO_CIRCULO_GRADOS);
        if (!RecortarSegmento(caja, &p, &q))
            continue;
        const CPoint pp = APuntoPantalla(p), pq = APuntoPantalla(q);
        dc->MoveTo(pp.x, pp.y);
        dc->LineTo(pq.x, pq.y);
    }
}

void DibujoPantalla::DibujarRectangulo(CDC* dc, int x, int y, int ancho, int alto, COLORREF color, int grosor)
{
    PlumaTemporal pluma(dc, PS_SOLID, grosor, color);
    // The sides run through x + ancho and y + alto, so a width of 10 spans 11 columns with a
    // one-pixel pen.
    dc->MoveTo(x, y);
    dc->LineTo(x + ancho, y);
    dc->LineTo(x + ancho, y + alto);
    dc->LineTo(x, y + alto);
    // LineTo leaves out its end pixel, which here is the starting corner that the first side
    // already drew.
    dc->LineTo(x, y);
}

void DibujoPantalla::DibujarTexto(CDC* dc, const RECT& rectangulo, const char* texto, COLORREF color, int altura,
                                  int transparente, int negrita, int alineacion)
{
    CFont fuente;
    fuente.CreateFont(altura, 0, 0, 0, negrita ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    CFont* anterior = dc->SelectObject(&fuente);
    dc->SetTextColor(color);
    dc->SetBkMode(transparente ? TRANSPARENT : OPAQUE);
    const UINT formato = alineacion == 0 ? DT_LEFT : alineacion == 1 ? DT_RIGHT : DT_CENTER;
    // DrawText takes a rectangle it may change, so it gets a copy and the caller's stays as it
    // was.
    RECT r = rectangulo;
    dc->DrawText(texto, static_cast<int>(std::strlen(texto)), &r, formato);
    dc->SelectObject(anterior);
    fuente.DeleteObject();
}
