/*
 * Draws the grid as tiny horizontal strokes, one per crossing, after checking that the spacing on
 * screen and the number of crossings are reasonable. FijarEspaciado normalises the spacing that
 * Dibujar later divides by.
 */
#include "cad/CRejillaCAD.h"

#include <cmath>

#include "cad/CBrenzCAD.h"

namespace {
double MetrosEnteros(double v)
{
    const double a = std::fabs(v);
    // -2.7 gives 2 and 0.3 gives 1. NaN fails the comparison and also gives 1, so a set spacing is
    // never zero or the negative "not set" value.
    return a >= 1.0 ? std::trunc(a) : 1.0;
}
} // namespace

void CRejillaCAD::FijarEspaciado(double dx, double dy)
{
    m_dx = MetrosEnteros(dx);
    m_dy = MetrosEnteros(dy);
}

void CRejillaCAD::Espaciado(double* dx, double* dy) const
{
    *dx = m_dx;
    *dy = m_dy;
}

void CRejillaCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!m_activa || (m_dx == SEPARACION_REJILLA_NO_FIJADA && m_dy == SEPARACION_REJILLA_NO_FIJADA))
        return;
    const RectanguloEnvolvente& v = ventana->VentanaVista();
    const double x0 = std::trunc(v.XMin()) + m_dx, y0 = std::trunc(v.YMin()) + m_dy;
    Punto3D a, b;
    ventana->MundoAPantalla(&a, Punto3D{x0, y0, 0.0});
    ventana->MundoAPantalla(&b, Punto3D{x0 + m_dx, y0 + m_dy, 0.0});
    if (DistanciaPlana(&a, &b) < PIXELES_MINIMOS_REJILLA)
        return;
    // Counted rather than stepped: far out a step of a metre may not move the
    // coordinate at all. More columns or rows than pixels would show nothing.
    const double columnas = std::floor((v.XMax() - x0) / m_dx) + 1.0;
    // For columns, XMin 100.4, XMax 105.5 and a spacing of 1 give x0 = 101 and floor(4.5) + 1 = 5,
    // that is 101 to 105.
    const double filas = std::floor((v.YMax() - y0) / m_dy) + 1.0;
    int ancho, alto;
    ventana->TamanoDibujo(&ancho, &alto);
    // Written as a negation so that NaN counts also leave; past it, the int loop counters cannot
    // overflow.
    if (!(columnas <= ancho + 1.0 && filas <= alto + 1.0))
        return;
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, ventana->ColorContraste()));
    for (int i = 0; i < columnas; i++) {
        for (int j = 0; j < filas; j++) {
            const CPoint p = PosicionVentana(Punto3D{x0 + i * m_dx, y0 + j * m_dy, 0.0}, ventana);
            Linea(dc, p.x, p.y, p.x - 1, p.y);
        }
    }
    dc->SelectObject(anterior);
}
