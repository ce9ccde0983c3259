/*
 * Keeps all polylines in one run of vertices plus a list of where each begins, and derives the
 * segments from both whenever they are needed. NuevaPolilinea and AnadirVertice build the run in
 * order. Drawing and searching then walk it through ParaCadaSegmento. Snap and information
 * requests share one remembered search, which adding a vertex or emptying the item invalidates.
 */
#include "cad/CSegmentosCAD.h"

#include "cad/CBrenzCAD.h"
#include "cad/CLineaCAD.h"
#include "geometria/Geometria.h"

namespace {
constexpr int VERTICES_POR_BLOQUE = 4096;
} // namespace

CSegmentosCAD::CSegmentosCAD() : m_vertices(VERTICES_POR_BLOQUE), m_inicios(1024) {}

void CSegmentosCAD::NuevaPolilinea()
{
    // The start is the index the next vertex will get. Two calls in a row leave an empty polyline,
    // which yields no segment.
    m_inicios.Anadir(m_vertices.NumElementos());
}

int CSegmentosCAD::AnadirVertice(double x, double y)
{
    // A vertex added before any NuevaPolilinea opens one itself, so Ultimo() below has an element
    // to read.
    if (m_inicios.NumElementos() == 0)
        NuevaPolilinea();
    // Taken before the vertex is added: with a start of 3, a count of 3 means this is the
    // polyline's first vertex and closes no segment, while a count of 4 means it does.
    const bool continua = m_vertices.NumElementos() > m_inicios.Ultimo();
    if (m_vertices.Anadir(Vertice{x, y}) < 0)
        return 0;
    m_ultimaBusqueda.valida = false;
    if (continua)
        m_numSegmentos++;
    const RectanguloEnvolvente caja(Punto3D{x, y, 0.0}, Punto3D{x, y, 0.0});
    if (m_vertices.NumElementos() == 1)
        m_extension = caja;
    else
        m_extension.Ampliar(caja);
    return 1;
}

template <class F>
void CSegmentosCAD::ParaCadaSegmento(F&& f) const
{
    const int polilineas = m_inicios.NumElementos(), total = m_vertices.NumElementos();
    for (int l = 0; l < polilineas; l++) {
        // A polyline ends where the next begins, the last one at the end of the run. Starts 0 and
        // 3 with 5 vertices give segments 0-1, 1-2 and 3-4; vertices 2 and 3 are not joined.
        const int fin = l + 1 < polilineas ? m_inicios.ElementoConst(l + 1) : total;
        for (int v = m_inicios.ElementoConst(l); v + 1 < fin; v++) {
            const Vertice& a = m_vertices.ElementoConst(v);
            const Vertice& b = m_vertices.ElementoConst(v + 1);
            f(Punto3D{a.x, a.y, 0.0}, Punto3D{b.x, b.y, 0.0});
        }
    }
}

void CSegmentosCAD::ActualizarExtension()
{
    for (int i = 0; i < m_vertices.NumElementos(); i++) {
        const Vertice& v = m_vertices.ElementoConst(i);
        const RectanguloEnvolvente caja(Punto3D{v.x, v.y, 0.0}, Punto3D{v.x, v.y, 0.0});
        if (i == 0)
            m_extension = caja;
        else
            m_extension.Ampliar(caja);
    }
}

void CSegmentosCAD::Liberar()
{
    CItemCAD::Liberar();
    m_ultimaBusqueda.valida = false;
    m_vertices.Vaciar();
    m_inicios.Vaciar();
    // Dibujar relies on this count to know whether there is anything to draw.
    m_numSegmentos = 0;
}

void CSegmentosCAD::Dibujar(CBrenzCAD* ventana)
{
    if (m_numSegmentos == 0)
        return;
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, ColorDibujo(ventana)));
    const RectanguloEnvolvente vista = ventana->VentanaVisible();
    // The clipping box is worked out once here and serves all segments of the drawing.
    const RectanguloEnvolvente caja = ventana->CajaRecorte(EnCoordenadasMundo());
    ParaCadaSegmento([&](const Punto3D& a, const Punto3D& b) {
        if (vista.Solapa(RectanguloEnvolvente(a, b)))
            DibujarSegmento(dc, caja, a, b, ventana);
    });
    dc->SelectObject(anterior);
}

bool CSegmentosCAD::SegmentoMasCercano(const Punto3D& elegido, CBrenzCAD* ventana, Punto3D* inicio, Punto3D* fin,
                                       Punto3D* referencia) const
{
    const RectanguloEnvolvente vista = ventana->VentanaVisible();
    Busqueda& ultima = m_ultimaBusqueda;
    if (ultima.valida && ultima.x == elegido.x && ultima.y == elegido.y && ultima.vista == vista) {
        *inicio = ultima.inicio;
        *fin = ultima.fin;
        *referencia = ultima.referencia;
        // The outputs are filled even when the remembered answer is "none", so callers must go by
        // the result, not by the points.
        return ultima.hallado;
    }
    bool hallado = false;
    double mejor = 0.0;
    ParaCadaSegmento([&](const Punto3D& a, const Punto3D& b) {
        if (!vista.Solapa(RectanguloEnvolvente(a, b)))
            return;
        const Punto3D r = ReferenciaSegmento(a, b, elegido);
        const double d = DistanciaPlana(&elegido, &r);
        // The first segment in view is taken whatever its distance, since `mejor` means nothing
        // until then; later ones must be strictly nearer.
        if (hallado && d >= mejor)
            return;
        hallado = true;
        mejor = d;
        *inicio = a;
        *fin = b;
        *referencia = r;
    });
    // Stored after the walk, when the outputs hold the winning segment.
    ultima = Busqueda{true, elegido.x, elegido.y, vista, hallado, *inicio, *fin, *referencia};
    return hallado;
}

int CSegmentosCAD::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana)
{
    Punto3D a, b;
    return SegmentoMasCercano(elegido, ventana, &a, &b, punto) ? 1 : 0;
}

void CSegmentosCAD::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana)
{
    Punto3D a, b, r;
    // After PuntoReferencia with the same position and view this comes from the remembered search.
    // `r` only receives the third output; InfoSegmento gets the designated position itself.
    if (SegmentoMasCercano(elegido, ventana, &a, &b, &r))
        InfoSegmento(info, a, b, elegido);
    else
        info->Vaciar();
}
