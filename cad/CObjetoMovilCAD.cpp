/*
 * Draws a marker that moves over the drawing, with an optional dashed line to a destination. It
 * paints on the composition context, not on the one the fixed items use. COORDENADA_NO_FIJADA in x
 * means that a position or destination is not set, and Dibujar tests it before using either point.
 */
#include "cad/CObjetoMovilCAD.h"

#include "cad/CBrenzCAD.h"

namespace {
constexpr COLORREF kAzul = RGB(0, 0, 255);
constexpr COLORREF kRojo = RGB(255, 0, 0);
constexpr COLORREF kNegro = RGB(0, 0, 0);
} // namespace

CObjetoMovilCAD::CObjetoMovilCAD()
{
    m_tamano = 5;
    m_posicion = {COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, 0.0};
    m_destino = {COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA};
}

void CObjetoMovilCAD::ActualizarExtension()
{
    m_extension = RectanguloEnvolvente(m_posicion, m_posicion);
}

// Clears the position as well as the flag, so showing the marker again takes both a new position
// and m_visible set.
void CObjetoMovilCAD::Ocultar()
{
    m_visible = 0;
    m_posicion.x = m_posicion.y = COORDENADA_NO_FIJADA;
}

// Leaves the extents alone; Dibujar refreshes them before its visibility test.
void CObjetoMovilCAD::FijarPosicion(const Punto3D& posicion)
{
    m_posicion = posicion;
}

void CObjetoMovilCAD::QuitarDestino()
{
    m_destino = {COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA};
}

void CObjetoMovilCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!m_visible || m_posicion.x == COORDENADA_NO_FIJADA)
        return;
    const CPoint p = PosicionVentana(m_posicion, ventana);
    ActualizarExtension();
    if (!EstaEnVista(ventana))
        return;
    CDC* dc = ventana->DCComposicion();
    const int x = p.x, y = p.y, s = m_tamano, d = 2 * s;
    // Only this call keeps the context's original pen. The later selections drop their results,
    // and the last line of the method restores this one.
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, 1, kNegro));

    if (m_destino.x != COORDENADA_NO_FIJADA) {
        dc->SelectObject(ventana->Pluma(PS_DASH, 1, kRojo));
        DibujarSegmento(dc, ventana->CajaRecorte(EnCoordenadasMundo()), m_posicion, m_destino, ventana, true);
    }
    auto cuadro = [&] {
        dc->MoveTo(x - s, y - s);
        dc->LineTo(x - s, y + s);
        dc->LineTo(x + s, y + s);
        dc->LineTo(x + s, y - s);
        dc->LineTo(x - s, y - s);
    };
    // Top of the pole for the two upright markers, as y grows downwards: with size 5 and y at 100
    // it is 85.
    const int alto = y - 3 * s;
    switch (m_estilo) {
    case MARCADOR_CUADRO:
        dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, kAzul));
        cuadro();
        dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, ventana->ColorContraste()));
        Linea(dc, x - d, y, x + d, y);
        Linea(dc, x, y - d, x, y + d);
        break;
    case MARCADOR_JALON:
        dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, kAzul));
        Linea(dc, x, y, x, alto);
        dc->SelectObject(ventana->Pluma(PS_SOLID, 2, kAzul));
        Linea(dc, x, alto, x + s + 2, alto);
        Linea(dc, x, alto, x - s - 2, alto);
        Linea(dc, x, alto - 2, x + s, alto - 2);
        Linea(dc, x, alto - 2, x - s, alto - 2);
        break;
    case MARCADOR_BANDERA:
        dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, kNegro));
        Linea(dc, x, y, x, alto);
        dc->SelectObject(ventana->Pluma(PS_SOLID, 2, kRojo));
        dc->MoveTo(x, alto);
        dc->LineTo(x + 2, alto);
        dc->LineTo(x + 2, alto - 4);
        dc->LineTo(x - 2, alto - 4);
        dc->LineTo(x - 2, alto);
        dc->LineTo(x, alto);
        break;
    case MARCADOR_CUADRO_LLENO:
        dc->SelectObject(ventana->Pluma(PS_SOLID, 1, kRojo));
        // Fills the square with 2s + 1 horizontal lines, 11 for size 5. Each line leaves out its
        // last pixel, at x + s, which the black outline drawn afterwards covers.
        for (int i = -s; i <= s; i++)
            Linea(dc, x - s, y - i, x + s, y - i);
        dc->SelectObject(ventana->Pluma(PS_SOLID, 2, kNegro));
        cuadro();
        Linea(dc, x - s, y, x + s, y);
        Linea(dc, x, y + s, x, y - s);
        break;
    // An unknown style draws no marker, though the line to the destination has already been drawn.
    default:
        break;
    }
    dc->SelectObject(anterior);
}
