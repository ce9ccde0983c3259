// Designation and element information of the drawing window: the designation
// and information modes, the nearest element to a point through the items'
// reference points, and the information box drawn over the drawing.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "cad/CBrenzCAD.h"
#include "cad/CTextoCAD.h"
#include "geometria/Geometria.h"
#include "platform/TextCompare.h"

namespace {

// A record is taken only when it lies this close to the touched point (pixels).
constexpr int RADIO_DESIGNACION = 10;
// Starting value for the best distance. The comparison against it is strict, so a layer answering
// this much or more is never chosen.
constexpr double DISTANCIA_DESIGNACION_INICIAL = 100000000.0;

// The information box: 7 pixels a character, 12 a line, 2 of margin, lines
// cut to 63 characters.
constexpr int ANCHO_CARACTER_CUADRO = 7;
constexpr int ALTO_LINEA_CUADRO = 12;
constexpr int MARGEN_CUADRO = 2;
constexpr std::size_t LONGITUD_LINEA_CUADRO = 63;
// A COLORREF holds its bytes as blue, green, red from the top, so 0xAAFFFF is red 255, green 255,
// blue 170: a pale yellow.
constexpr COLORREF FONDO_CUADRO = 0xAAFFFF;
constexpr COLORREF COLOR_CONTORNO = 0x6400C8;
constexpr COLORREF COLOR_ASPA = 0x006464;
constexpr int BRAZO_ASPA = 5;

// Cuts the text at each newline. Empty lines are dropped, so "A\n\nB" gives two lines, and an
// empty text gives none. The text must not be null. Both the measuring and the drawing of the box
// use this split, which keeps its size in step with its contents.
std::vector<std::string> LineasCuadro(const char* texto)
{
    std::vector<std::string> lineas;
    const char* p = texto;
    while (*p) {
        const std::size_t n = std::strcspn(p, "\n");
        if (n > 0)
            lineas.emplace_back(p, n < LONGITUD_LINEA_CUADRO + 1 ? n : LONGITUD_LINEA_CUADRO);
        // Advances by the whole length, not the cut one: a line of 80 characters keeps its first
        // 63 and loses the other 17 instead of wrapping.
        p += n;
        if (*p)
            ++p;
    }
    return lineas;
}

} // namespace

// For "ABC\nDE" the longest line has 3 characters and there are 2 lines, so the box is 7*3+4 = 25
// wide and 12*2+4 = 28 high. An empty text still gives the margins, 4 by 4.
void TamanoCuadroInfo(const char* texto, int* ancho, int* alto)
{
    const std::vector<std::string> lineas = LineasCuadro(texto);
    std::size_t masLarga = 0;
    for (const std::string& l : lineas)
        masLarga = l.size() > masLarga ? l.size() : masLarga;
    *ancho = ANCHO_CARACTER_CUADRO * static_cast<int>(masLarga) + 2 * MARGEN_CUADRO;
    *alto = ALTO_LINEA_CUADRO * static_cast<int>(lineas.size()) + 2 * MARGEN_CUADRO;
}

// Takes no lock itself; its callers here already hold m_cerrojo.
void CBrenzCAD::VaciarDesignado()
{
    m_designado.Vaciar();
}

void CBrenzCAD::ConmutarModoDesignar()
{
    ConmutarModoInformacion(MODO_DESIGNAR);
}

void CBrenzCAD::ConmutarModoInfo()
{
    ConmutarModoInformacion(MODO_INFORMACION);
}

// Designation and information differ only in their mode.
void CBrenzCAD::ConmutarModoInformacion(int modo)
{
    Cerrojo cerrojo(m_cerrojo);
    VaciarDesignado();
    // Asking for the mode already active leaves it. The box was drawn on the copy and not on
    // m_dibujo, so a Pintar is enough to show the clean drawing again.
    if (m_modo == modo) {
        LiberarCopiaDibujo();
        m_modo = m_modoPorDefecto;
        if (m_brujulaVisibleAntes)
            m_brujula.Mostrar();
        Pintar();
        return;
    }
    // Automatic rotation stays off after the mode is left.
    FijarRotacionAutomatica(0);
    m_brujulaVisibleAntes = m_brujula.Visible();
    m_brujula.Ocultar();
    Redibujar();
    CopiarDibujo();
    // Set last, so that Redibujar above still paints in the mode being left. MostrarInfo takes
    // over for this mode from the next paint.
    m_modo = modo;
}

// Without a host callback the touch is ignored and the earlier point stays.
void CBrenzCAD::Designar(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_callbackDesignar == nullptr)
        return;
    m_puntoTocado = p;
    PantallaAMundo(&m_puntoDesignado, p);
    // From now on the paint shows the information box.
    m_designado.x = m_puntoDesignado.x;
    // The callback runs with the window locked. If it calls FijarInfoElemento on this thread, the
    // recursive lock lets it in, and the paint below already shows that text.
    m_callbackDesignar(this, m_argumentoDesignar);
    Pintar();
}

// The nearest element over the layers in `orden`: by the distance from the
// point to the record's position (hosts, measuring), or by the distance each
// layer answers (the information touch); the first wins ties. Hidden layers
// and the status layer are left out. Nothing within the touch radius leaves
// the text empty and the touched point as the position.
void CBrenzCAD::BuscarElementoCercano(InfoElementoCAD* info, const Punto3D& punto, const Vector<int>& orden,
                                      bool porDistanciaCapa, bool puntosPrimero)
{
    // With puntosPrimero a point inside the touch radius wins even when a line passes nearer; only
    // when there is none are all the kinds of element searched.
    if (puntosPrimero && ElementoCercanoEnRadio(info, punto, orden, porDistanciaCapa, true))
        return;
    if (ElementoCercanoEnRadio(info, punto, orden, porDistanciaCapa, false))
        return;
    // A failed search may have left a far element in info, because the radius is checked after the
    // record is copied. These lines undo that.
    info->texto[0] = '\0';
    info->detalle.Reiniciar();
    info->tipo = -1;
    info->tipoItem = -1;
    info->x = punto.x;
    info->y = punto.y;
}

// Picks the nearest record first and checks the radius only for that one. On false, info may
// already be overwritten, so the caller has to reset it.
bool CBrenzCAD::ElementoCercanoEnRadio(InfoElementoCAD* info, const Punto3D& punto, const Vector<int>& orden,
                                       bool porDistanciaCapa, bool soloPuntos)
{
    double mejor = DISTANCIA_DESIGNACION_INICIAL;
    bool hallado = false;
    for (int k = 0; k < orden.NumElementos(); k++) {
        CCapaCAD& capa = m_capas.Capa(orden.ElementoConst(k));
        if (!capa.Visible() || EsCapaEstado(capa.Nombre()))
            continue;
        InfoElementoCAD registro;
        double distanciaCapa;
        capa.ElementoMasCercano(&registro, punto, this, &distanciaCapa, soloPuntos);
        // A layer with nothing to offer answers with at least this distance; its record is then
        // not used.
        if (distanciaCapa >= DISTANCIA_SIN_ELEMENTO)
            continue;
        const Punto3D posicion{registro.x, registro.y, 0.0};
        const double d = porDistanciaCapa ? distanciaCapa : DistanciaPlana(&punto, &posicion);
        // Greater or equal, not greater: at the same distance the layer that comes first in orden
        // keeps its place.
        if (d >= mejor)
            continue;
        mejor = d;
        hallado = true;
        // The layer name goes before a newline so that LineasCuadro gives it a line of its own
        // above the record's text.
        info->FijarTexto(FormatearTexto("%s: %s\n%s", m_prefijoInfo, capa.Nombre(), registro.texto).c_str());
        info->x = registro.x;
        info->y = registro.y;
        info->tipo = registro.tipo;
        info->tipoItem = registro.tipoItem;
        info->detalle = registro.detalle;
    }
    if (!hallado)
        return false;
    // The radius is measured in pixels, so the distance it covers on the ground changes with the
    // zoom. It is applied to the record's position, whichever distance chose the record.
    CPoint tocado, elemento;
    MundoAPixel(&tocado, punto.x, punto.y);
    MundoAPixel(&elemento, info->x, info->y);
    // The lower edge counts and the upper one does not: for a touch at x = 100, elements from 90
    // to 109 are accepted.
    return elemento.x >= tocado.x - RADIO_DESIGNACION && elemento.x < tocado.x + RADIO_DESIGNACION
           && elemento.y >= tocado.y - RADIO_DESIGNACION && elemento.y < tocado.y + RADIO_DESIGNACION;
}

// Only the first entry can stand for all layers, compared without regard to case. An empty list
// searches nothing and returns an empty text at the given point.
void CBrenzCAD::InfoElementoEnPunto(InfoElementoCAD* info, double x, double y, const Vector<codigo_t>& capas)
{
    Cerrojo cerrojo(m_cerrojo);
    Vector<int> orden(128);
    if (capas.NumElementos() > 0
        && ostrel::platform::CompareNoCase(capas.ElementoConst(0).texto, m_nombreTodasCapas) == 0) {
        for (int i = 0; i < m_capas.NumCapas(); i++)
            orden.Anadir(i);
    } else {
        for (int i = 0; i < capas.NumElementos(); i++) {
            // Unknown names are skipped. A layer named twice does no harm, since its second answer
            // only ties with the first.
            const int c = m_capas.BuscarCapa(capas.ElementoConst(i).texto);
            if (c >= 0)
                orden.Anadir(c);
        }
    }
    BuscarElementoCercano(info, Punto3D{x, y, 0.0}, orden, false);
}

void CBrenzCAD::InformarEnPunto(const CPoint& p)
{
    Cerrojo cerrojo(m_cerrojo);
    m_puntoTocado = p;
    PantallaAMundo(&m_puntoDesignado, p);
    Vector<int> orden(128);
    for (int i = 0; i < m_capas.NumCapas(); i++)
        orden.Anadir(i);
    // Both outcomes set the position in m_designado, so the paint below shows a box: the element's
    // text, or the coordinates of the touched point if nothing was near.
    BuscarElementoCercano(&m_designado, m_puntoDesignado, orden, true);
    Pintar();
}

void CBrenzCAD::FijarInfoElemento(const InfoElementoCAD& info)
{
    Cerrojo cerrojo(m_cerrojo);
    // An empty text clears only the text. The position stays set, so MostrarInfo goes on showing a
    // box, now with the coordinates of the touched point.
    if (info.texto[0] == '\0') {
        m_designado.texto[0] = '\0';
        return;
    }
    m_designado.FijarTexto(info.texto);
    m_designado.x = info.x;
    m_designado.y = info.y;
    m_designado.detalle = info.detalle;
}

void CBrenzCAD::OlvidarDesignado()
{
    Cerrojo cerrojo(m_cerrojo);
    VaciarDesignado();
}

// Returns false and leaves info untouched when no element text is held, even if a bare point is
// designated.
bool CBrenzCAD::InfoElementoDesignado(InfoElementoCAD* info) const
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_designado.texto[0] == '\0')
        return false;
    info->FijarTexto(m_designado.texto);
    info->x = m_designado.x;
    info->y = m_designado.y;
    info->tipo = m_designado.tipo;
    info->tipoItem = m_designado.tipoItem;
    info->detalle = m_designado.detalle;
    return true;
}

// The paint step of modes 8 and 9: the drawing without marker and north
// arrow, and over it the box of the designated element or point.
void CBrenzCAD::MostrarInfo()
{
    // No touch yet: the drawing goes to the window directly, without a copy or a box. Pintar calls
    // this step with the lock held.
    if (m_designado.x == COORDENADA_NO_FIJADA) {
        CopiarAVentana(0, m_altoMenu, m_anchoDibujo, m_altoDibujo, m_dibujo.DC(), 0, 0);
        return;
    }
    const std::string texto = m_designado.texto[0] != '\0'
                                  ? std::string(m_designado.texto)
                                  : FormatearTexto(m_formatoPuntoDesignado, m_puntoDesignado.x, m_puntoDesignado.y);
    // The copy is renewed at each paint, so the box and cross of the previous one do not remain
    // under the new ones.
    CopiarDibujo();
    DibujarCuadroInfo(texto.c_str());
    CopiarAVentana(0, m_altoMenu, m_anchoDibujo, m_altoDibujo, m_copiaDibujo.DC(), 0, 0);
    LiberarCuadroInfo();
}

void CBrenzCAD::DibujarCuadroInfo(const char* texto)
{
    Cerrojo cerrojo(m_cerrojo);
    const std::vector<std::string> lineas = LineasCuadro(texto);
    if (lineas.empty() || !m_copiaDibujo.Existe())
        return;
    // The box must not hide this pixel. It is the touched point unless an element is designated,
    // whose own position replaces it below.
    CPoint ancla = m_puntoTocado;
    CDC* copia = m_copiaDibujo.DC();
    if (m_designado.texto[0] != '\0') {
        // The pen selected before is kept here and put back after the cross. The second
        // SelectObject returns the outline pen, which is not the one to restore.
        CPen* anterior = copia->SelectObject(Pluma(PS_SOLID, 2, COLOR_CONTORNO));
        const int n = m_designado.detalle.NumElementos();
        const RectanguloEnvolvente caja = CajaRecorte(true);
        // The outline is an open chain: 4 vertices give 3 segments, and fewer than 2 give none.
        for (int i = 0; n >= 2 && i + 1 < n; i++) {
            Punto3D a{m_designado.detalle[i].x, m_designado.detalle[i].y, 0.0};
            Punto3D b{m_designado.detalle[i + 1].x, m_designado.detalle[i + 1].y, 0.0};
            // Clipping in world coordinates comes before the change to pixels, so vertices far
            // outside the view do not produce huge pixel values. Segments wholly outside are
            // skipped.
            if (!RecortarSegmento(caja, &a, &b))
                continue;
            CPoint pa, pb;
            MundoAPixel(&pa, a.x, a.y);
            MundoAPixel(&pb, b.x, b.y);
            Linea(copia, pa.x, pa.y, pb.x, pb.y);
        }
        CPoint p;
        MundoAPixel(&p, m_designado.x, m_designado.y);
        copia->SelectObject(Pluma(PS_SOLID, 3, COLOR_ASPA));
        Linea(copia, p.x - BRAZO_ASPA, p.y - BRAZO_ASPA, p.x + BRAZO_ASPA, p.y + BRAZO_ASPA);
        Linea(copia, p.x - BRAZO_ASPA, p.y + BRAZO_ASPA, p.x + BRAZO_ASPA, p.y - BRAZO_ASPA);
        copia->SelectObject(anterior);
        ancla = p;
    }
    // The size is stored in members because DibujarFondoCuadroInfo reads it for the border; it has
    // to be set before that call.
    TamanoCuadroInfo(texto, &m_anchoCuadro, &m_altoCuadro);
    m_cuadroInfo.Crear(m_anchoCuadro, m_altoCuadro);
    DibujarFondoCuadroInfo();
    for (std::size_t k = 0; k < lineas.size(); k++) {
        // Lines start at y = 2, 14, 26 and so on, the same spacing that TamanoCuadroInfo counted.
        const double y = MARGEN_CUADRO + ALTO_LINEA_CUADRO * static_cast<double>(k);
        CTextoCAD linea(Punto3D{static_cast<double>(MARGEN_CUADRO), y, 0.0}, lineas[k].c_str());
        linea.FijarNegrita(true);
        // The position is in pixels of the box bitmap, not in map coordinates.
        linea.FijarCoordenadasMundo(false);
        linea.FijarTamano(ALTO_LINEA_CUADRO);
        linea.FijarDC(m_cuadroInfo.DC());
        linea.Dibujar(this);
        linea.Liberar();
    }
    // A box over the touched point moves below its usual corner.
    const bool tapado = ancla.x >= 0 && ancla.x < m_anchoCuadro && ancla.y >= 0 && ancla.y < m_altoCuadro;
    // The box sits at the left edge. With a 25 by 28 box, an anchor at (10, 20) is covered and the
    // box is drawn from y = 28; one at (30, 20) is clear and it stays at y = 0.
    copia->BitBlt(0, tapado ? m_altoCuadro : 0, m_anchoCuadro, m_altoCuadro, m_cuadroInfo.DC(), 0, 0, SRCCOPY);
}

void CBrenzCAD::DibujarFondoCuadroInfo()
{
    Cerrojo cerrojo(m_cerrojo);
    if (!m_cuadroInfo.Existe())
        return;
    m_cuadroInfo.Rellenar(FONDO_CUADRO);
    CDC* dc = m_cuadroInfo.DC();
    const int w = m_anchoCuadro, h = m_altoCuadro;
    CPen* anterior = dc->SelectObject(Pluma(PS_SOLID, 2, RGB(0, 0, 0)));
    // Coordinates w and h lie just past the last column and row. The pen of width 2 reaches back
    // into the bitmap; one of width 1 would leave the right and bottom sides undrawn.
    dc->MoveTo(0, 0);
    dc->LineTo(0, h);
    dc->LineTo(w, h);
    dc->LineTo(w, 0);
    dc->LineTo(0, 0);
    dc->SelectObject(anterior);
}

void CBrenzCAD::LiberarCuadroInfo()
{
    Cerrojo cerrojo(m_cerrojo);
    m_cuadroInfo.Liberar();
}
