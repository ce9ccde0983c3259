#pragma once
// Draws the top-left ancho x alto pixels of a bitmap at (x, y), leaving the
// destination as it was where the bitmap has the transparent colour.
#include "platform/Gdi.h"

void DibujarBitmapTransparente(CDC* destino, CBitmap* bitmap, int x, int y, COLORREF transparente, int ancho,
                               int alto);
