/*
 * Draws the target around its pixel position at a fixed size on screen. With the default size of
 * 4, the diamonds reach 4 and 8 pixels from the centre and the cross spans the outer one.
 */
#include "cad/CObjetivoCAD.h"

#include "cad/CBrenzCAD.h"

void CObjetivoCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana))
        return;
    const CPoint p = PosicionVentana(m_punto, ventana);
    const int x = p.x, y = p.y, s = m_tamano;
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, RGB(255, 0, 0)));
    for (int d : {s, 2 * s}) {
        dc->MoveTo(x - d, y);
        dc->LineTo(x, y - d);
        dc->LineTo(x + d, y);
        dc->LineTo(x, y + d);
        dc->LineTo(x - d, y);
    }
    Linea(dc, x - 2 * s, y, x + 2 * s, y);
    Linea(dc, x, y - 2 * s, x, y + 2 * s);
    dc->SelectObject(anterior);
    DibujarTexto(ventana, p, false);
}
