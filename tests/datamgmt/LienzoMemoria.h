#pragma once
// A white memory surface of a given size, with a light view bound to it, for
// tests that paint without a window.
#include "common/VistaDibujo.h"
#include "platform/Gdi.h"

namespace ostrel::testing {

struct LienzoMemoria {
    CDC dc;
    CBitmap bitmap;
    VistaDibujo vista;
    LienzoMemoria(int ancho, int alto)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(ancho, alto, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
        dc.SetBkColor(RGB(255, 255, 255));
        dc.FillSolidRect(0, 0, ancho, alto, RGB(255, 255, 255));
        vista.IniciarEnSuperficie(&dc, RECT{0, 0, ancho, alto});
    }
    COLORREF Pixel(int x, int y) const { return dc.GetPixel(x, y); }
};

} // namespace ostrel::testing
