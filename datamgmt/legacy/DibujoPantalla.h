#pragma once
// Drawing in pixels straight on a device context: filled rectangles, points,
// lines, polylines, circles, rectangle outlines and texts. Colours are
// COLORREF values. Every pen and font an operation makes is selected, used,
// deselected and deleted within that operation.
#include "platform/WinTypes.h"
#include "platform/WinUser.h"

class CDC;

class DibujoPantalla {
public:
    static void RellenarRectangulo(CDC* dc, const RECT& rectangulo, COLORREF color);
    // Size 1: the single pixel; otherwise the filled square from
    // (x - size, y - size) to (x + size, y + size).
    static void DibujarPunto(CDC* dc, int x, int y, COLORREF color, int tamano);
    static void DibujarLinea(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color, int discontinua, int grosor);
    static void DibujarPolilinea(CDC* dc, const int* x, const int* y, int n, COLORREF color, int grosor);
    // 180 chords, one every 2 degrees, the points at (x + r sin a, y + r cos a).
    static void DibujarCirculo(CDC* dc, int x, int y, double radio, COLORREF color, int grosor);
    static void DibujarRectangulo(CDC* dc, int x, int y, int ancho, int alto, COLORREF color, int grosor);
    // "Arial" of the height in pixels, bold weight 700 else 400; alignment 0
    // left, 1 right, any other centred.
    static void DibujarTexto(CDC* dc, const RECT& rectangulo, const char* texto, COLORREF color, int altura,
                             int transparente, int negrita, int alineacion);
};
