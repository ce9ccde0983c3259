/*
 * Builds, draws and queries a polyline whose vertices live in the window's shared store.
 * AnadirVertice claims the range at the store's end and grows the bounding box; the other methods
 * read the vertices back through the index range, so they need the same window that received them.
 * Drawing walks the segments in order, while the two queries search for what lies nearest to a
 * chosen point. An unfilled polyline has a first index of -1, which each of them checks before
 * reading.
 */
#include "cad/CPolilineaCAD.h"

#include <cstdio>

#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "road/PkDesplazamiento.h"

namespace {
// Start value of the nearest searches: only a candidate strictly closer than this is taken.
constexpr double DISTANCIA_VERTICE_INICIAL = 1e9;

Punto3D VerticeDe(CBrenzCAD* ventana, int i)
{
    Coord_t c;
    ventana->Vertice(&c, i);
    return {c.x, c.y, c.z};
}
} // namespace

CPolilineaCAD::CPolilineaCAD()
{
    m_minimo = m_maximo = {COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA};
}

void CPolilineaCAD::ActualizarExtension()
{
    m_extension = RectanguloEnvolvente(m_minimo, m_maximo);
}

void CPolilineaCAD::AnadirVertice(const Punto3D& v, CBrenzCAD* ventana)
{
    // The first vertex claims the range at the end of the store. With 40 vertices stored,
    // m_primero becomes 40 and m_ultimo 39, which the increment below raises to 40: a range of one
    // vertex.
    if (m_numero == -1) {
        m_numero = ventana->NuevoIdPolilinea();
        m_primero = ventana->NumVertices();
        m_ultimo = m_primero - 1;
        m_minimo = m_maximo = v;
    }
    ventana->AnadirVertice(Coord_t{v.x, v.y, v.z});
    m_ultimo++;
    // Only x and y are widened; the z of both corners stays that of the first vertex.
    if (v.x < m_minimo.x)
        m_minimo.x = v.x;
    if (v.y < m_minimo.y)
        m_minimo.y = v.y;
    if (v.x > m_maximo.x)
        m_maximo.x = v.x;
    if (v.y > m_maximo.y)
        m_maximo.y = v.y;
    ActualizarExtension();
}

void CPolilineaCAD::Dibujar(CBrenzCAD* ventana)
{
    // Equal indices mean a single vertex, which has no segment to draw.
    if (!EstaEnVista(ventana) || m_primero < 0 || m_primero == m_ultimo)
        return;
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, ColorDibujo(ventana)));
    const RectanguloEnvolvente vista = ventana->VentanaVisible();
    const RectanguloEnvolvente caja = ventana->CajaRecorte(EnCoordenadasMundo());
    Punto3D a = VerticeDe(ventana, m_primero);
    for (int i = m_primero; i < m_ultimo; i++) {
        const Punto3D b = VerticeDe(ventana, i + 1);
        if (vista.Solapa(RectanguloEnvolvente(a, b)))
            DibujarSegmento(dc, caja, a, b, ventana);
        // Carried over even when the segment was skipped, so each vertex is read from the store
        // once.
        a = b;
    }
    dc->SelectObject(anterior);
}

int CPolilineaCAD::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana)
{
    if (m_primero < 0)
        return 0;
    double mejor = DISTANCIA_VERTICE_INICIAL;
    for (int i = m_primero; i <= m_ultimo; i++) {
        const Punto3D v = VerticeDe(ventana, i);
        const double d = DistanciaPlana(&elegido, &v);
        if (d < mejor) {
            mejor = d;
            *punto = v;
        }
        // The last vertex starts no segment; reading i + 1 here would leave this polyline's range.
        if (i == m_ultimo)
            break;
        const Punto3D w = VerticeDe(ventana, i + 1);
        Punto3D pie;
        ProyectarPuntoSobreRecta(&v, &w, &elegido, &pie);
        const double dp = DistanciaPlana(&elegido, &pie);
        // The foot lies on the endless line through v and w, so it counts only when it falls
        // between them.
        if (PuntoEnSegmento(v, w, pie) && mejor > dp) {
            mejor = dp;
            *punto = pie;
        }
    }
    return 1;
}

void CPolilineaCAD::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana)
{
    if (m_primero < 0) {
        CItemCAD::Info(info, elegido, ventana);
        return;
    }
    info->detalle.Reiniciar();
    double longitud = 0.0, mejor = DISTANCIA_VERTICE_INICIAL;
    const Punto3D primero = VerticeDe(ventana, m_primero), ultimo = VerticeDe(ventana, m_ultimo);
    // Numbered from the end nearer to the point; the last end on a tie.
    const bool desdePrimero = DistanciaPlana(&elegido, &ultimo) > DistanciaPlana(&elegido, &primero);
    // Walking back over the range 10 to 13, i takes 13, 12, 11, 10 while numero counts 0 to 3.
    const int paso = desdePrimero ? 1 : -1;
    const int n = m_ultimo - m_primero + 1;
    int i = desdePrimero ? m_primero : m_ultimo;
    info->tipo = 0;
    info->x = (desdePrimero ? primero : ultimo).x;
    info->y = (desdePrimero ? primero : ultimo).y;
    for (int numero = 0; numero < n; numero++, i += paso) {
        const Punto3D v = VerticeDe(ventana, i);
        char etiqueta[LONGITUD_DETALLE_INFO];
        std::snprintf(etiqueta, sizeof etiqueta, LeeMensaje(0, 8, 61), numero);
        info->AnadirDetalle(etiqueta, v.x, v.y, v.z, "");
        const double d = DistanciaPlana(&elegido, &v);
        if (d < mejor) {
            mejor = d;
            info->x = v.x;
            info->y = v.y;
            info->tipo = numero;
        }
        if (numero + 1 < n) {
            const Punto3D siguiente = VerticeDe(ventana, i + paso);
            longitud += DistanciaPlana(&v, &siguiente);
        }
    }
    // The lines were added in numbering order after the reset, so the nearest vertex's number also
    // indexes its detail line.
    const InfoElemento_t& sel = info->detalle[info->tipo];
    char texto[LONGITUD_TEXTO_INFO];
    std::snprintf(texto, sizeof texto, "%s: %0.3lf\n%s: %0.3lf\n%s: %0.3lf\n%s: %0.3lf", LeeMensaje(0, 4, 108),
                  longitud, LeeMensaje(0, 7, 46), sel.x, LeeMensaje(0, 7, 47), sel.y, LeeMensaje(0, 7, 48), sel.z);
    info->FijarTexto(texto);
}
