/*
 * Draws a base as a diamond in its own colour under a cross in the window's contrast colour, then
 * its labels; the style is fixed by Estilo.
 */
#include "cad/CBaseCAD.h"

#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"

namespace {
constexpr int ACI_BASE = 5;
} // namespace

void CBaseCAD::Estilo()
{
    FijarColorACI(ACI_BASE);
    m_grosor = 1;
}

void CBaseCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana))
        return;
    const CPoint p = PosicionVentana(m_punto, ventana);
    // The cross reaches twice as far as the diamond: a size of 3 gives 6 and 12 pixels.
    const int x = p.x, y = p.y, d = 2 * m_tamano, c = 4 * m_tamano;
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, ColorDibujo(ventana)));
    dc->MoveTo(x - d, y);
    dc->LineTo(x, y - d);
    dc->LineTo(x + d, y);
    dc->LineTo(x, y + d);
    dc->LineTo(x - d, y);
    dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, ventana->ColorContraste()));
    Linea(dc, x - c, y, x + c, y);
    Linea(dc, x, y - c, x, y + c);
    // The pens belong to the window, so the context must not keep one selected.
    dc->SelectObject(anterior);
    DibujarEtiquetas(ventana, p, TamanoEtiquetas());
}

void CBaseCAD::Info(InfoElementoCAD* info, const Punto3D&, CBrenzCAD*)
{
    InfoConEtiqueta(info, LeeMensaje(0, 6, 22));
}
