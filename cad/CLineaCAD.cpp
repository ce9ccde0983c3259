/*
 * Draws a segment and answers picks on it. The two free functions do the picking from bare end
 * points, so they serve any segment, and CLineaCAD passes them its own ends. The extents follow
 * each change of an end, because Dibujar uses them to skip lines out of view.
 */
#include "cad/CLineaCAD.h"

#include <cstdio>

#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "road/PkDesplazamiento.h"

CLineaCAD::CLineaCAD(const Punto3D& inicio, const Punto3D& fin) : m_inicio(inicio), m_fin(fin)
{
    ActualizarExtension();
}

void CLineaCAD::ActualizarExtension()
{
    m_extension = RectanguloEnvolvente(m_inicio, m_fin);
}

CLineaCAD* CLineaCAD::FijarInicio(const Punto3D& p)
{
    m_inicio = p;
    ActualizarExtension();
    return this;
}

CLineaCAD* CLineaCAD::FijarFin(const Punto3D& p)
{
    m_fin = p;
    ActualizarExtension();
    return this;
}

void CLineaCAD::Extremos(Punto3D* inicio, Punto3D* fin) const
{
    *inicio = m_inicio;
    *fin = m_fin;
}

CLineaCAD* CLineaCAD::FijarEstiloLinea(int estilo)
{
    m_estilo = estilo;
    return this;
}

void CLineaCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana))
        return;
    CDC* dc = ventana->DCDibujo();
    // The previous pen is kept and selected again at the end, so the context is not left holding
    // this line's pen.
    CPen* anterior = dc->SelectObject(ventana->Pluma(m_estilo, m_grosor, ColorDibujo(ventana)));
    DibujarSegmento(dc, ventana->CajaRecorte(EnCoordenadasMundo()), m_inicio, m_fin, ventana, m_estilo != PS_SOLID);
    dc->SelectObject(anterior);
}

namespace {

// 0 when a is nearer to p, 1 for b (also on a tie).
int ExtremoCercano(const Punto3D& a, const Punto3D& b, const Punto3D& p, double* distancia)
{
    const double d1 = DistanciaPlana(&p, &a), d2 = DistanciaPlana(&p, &b);
    *distancia = d2 <= d1 ? d2 : d1;
    return d2 <= d1 ? 1 : 0;
}

} // namespace

// Starts from the nearer end and replaces it only if the foot of the perpendicular beats it. With
// a (0,0), b (10,0) and a pick at (4,3), the ends are 5 and about 6.7 away and the foot (4,0) is 3
// away, so the foot wins. For a pick at (-2,1) the foot falls outside the segment and a remains.
Punto3D ReferenciaSegmento(const Punto3D& a, const Punto3D& b, const Punto3D& elegido)
{
    double mejor;
    Punto3D punto = ExtremoCercano(a, b, elegido, &mejor) ? b : a;
    Punto3D pie;
    ProyectarPuntoSobreRecta(&a, &b, &elegido, &pie);
    if (PuntoEnSegmento(a, b, pie) && DistanciaPlana(&elegido, &pie) < mejor)
        punto = pie;
    return punto;
}

void InfoSegmento(InfoElementoCAD* info, const Punto3D& a, const Punto3D& b, const Punto3D& elegido)
{
    info->detalle.Reiniciar();
    info->AnadirDetalle(LeeMensaje(0, 4, 105), a.x, a.y, a.z, "");
    info->AnadirDetalle(LeeMensaje(0, 4, 106), b.x, b.y, b.z, "");
    double distancia;
    // The selected end is stored as its index, 0 for a and 1 for b, matching the order of the two
    // detail rows added above.
    info->tipo = ExtremoCercano(a, b, elegido, &distancia);
    const Punto3D& e = info->tipo ? b : a;
    info->x = e.x;
    info->y = e.y;
    char texto[LONGITUD_TEXTO_INFO];
    // The first message is the format: it must take a string and then three doubles, in this
    // order.
    std::snprintf(texto, sizeof texto, LeeMensaje(0, 8, 60), LeeMensaje(0, 4, 107), e.x, e.y, e.z);
    info->FijarTexto(texto);
}

int CLineaCAD::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD*)
{
    *punto = ReferenciaSegmento(m_inicio, m_fin, elegido);
    return 1;
}

void CLineaCAD::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD*)
{
    InfoSegmento(info, m_inicio, m_fin, elegido);
}
