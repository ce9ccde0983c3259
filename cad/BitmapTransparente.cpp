/*
 * Selects the bitmap into a temporary memory context for an unscaled colour-keyed copy, then puts
 * the previous bitmap back.
 */
#include "cad/BitmapTransparente.h"

void DibujarBitmapTransparente(CDC* destino, CBitmap* bitmap, int x, int y, COLORREF transparente, int ancho,
                               int alto)
{
    CDC origen;
    origen.CreateCompatibleDC(destino);
    CBitmap* anterior = origen.SelectObject(bitmap);
    destino->TransparentBlt(x, y, ancho, alto, &origen, 0, 0, ancho, alto, transparente);
    origen.SelectObject(anterior);
}
