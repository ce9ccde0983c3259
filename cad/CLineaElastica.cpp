/*
 * Draws the rubber band straight from its two corners, which are already window pixels, so no
 * world transform or visibility test is applied. Dibujar traces the rectangle and DibujarLinea the
 * diagonal, both with the same dashed contrast pen.
 */
#include "cad/CLineaElastica.h"

#include "cad/CBrenzCAD.h"

CLineaElastica::CLineaElastica(const Punto3D& primera, const Punto3D& segunda) : m_primera(primera), m_segunda(segunda)
{
    ActualizarExtension();
}

void CLineaElastica::ActualizarExtension()
{
    m_extension = RectanguloEnvolvente(m_primera, m_segunda);
}

void CLineaElastica::Dibujar(CBrenzCAD* ventana)
{
    const CPoint a = APuntoPantalla(m_primera), b = APuntoPantalla(m_segunda);
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_DASH, 1, ventana->ColorContraste()));
    // Compares the truncated pixels: corners (10.2, 5.1) and (10.9, 5.8) both become (10, 5), and
    // nothing is drawn.
    if (a.x != b.x || a.y != b.y) {
        dc->MoveTo(a.x, a.y);
        dc->LineTo(b.x, a.y);
        dc->LineTo(b.x, b.y);
        dc->LineTo(a.x, b.y);
        dc->LineTo(a.x, a.y);
    }
    dc->SelectObject(anterior);
}

void CLineaElastica::DibujarLinea(CBrenzCAD* ventana)
{
    const CPoint a = APuntoPantalla(m_primera), b = APuntoPantalla(m_segunda);
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_DASH, 1, ventana->ColorContraste()));
    if (a.x != b.x || a.y != b.y)
        Linea(dc, a.x, a.y, b.x, b.y);
    dc->SelectObject(anterior);
}
