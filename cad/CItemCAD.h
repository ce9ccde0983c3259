#pragma once
// What a drawing window shows: items of the kinds below, derived from
// CItemCAD. The code that fills a window creates an item with new, sets its
// attributes and hands it to a named layer of the window, which owns it from
// then on and deletes it with Liberar followed by delete.
#include <string>

#include "cad/RectanguloEnvolvente.h"
#include "geometria/Punto3D.h"
#include "platform/Gdi.h"

class CBrenzCAD;
class InfoElementoCAD;

// Item kinds, as CItemCAD::Tipo answers them (9 is not used); an item that
// holds many elements of one kind (a project's points, its coded lines)
// answers that kind.
enum TipoItemCAD {
    ITEM_PUNTO_SIMPLE = 0,
    ITEM_LINEA = 1,
    ITEM_POLILINEA = 2,
    ITEM_CIRCULO = 3,
    ITEM_LINEA_ELASTICA = 4,
    ITEM_TEXTO = 5,
    ITEM_ESCALA = 6,
    ITEM_OBJETO_MOVIL = 7,
    ITEM_EJE = 8,
    ITEM_BRUJULA = 10,
    ITEM_PUNTO = 11,
    ITEM_PUNTO_CON_TEXTO = 12,
    ITEM_REJILLA = 13,
    ITEM_OBJETIVO = 14,
    ITEM_IMAGEN_JPG = 15,
    ITEM_IMAGEN_ECW = 16,
    ITEM_WMS = 17,
};

// Point symbols of the point kinds.
enum SimboloPunto {
    SIMBOLO_PUNTO = 0,
    SIMBOLO_CUADRADO = 1,
    SIMBOLO_CRUZ = 2,
    SIMBOLO_ASPA = 3,
    SIMBOLO_CIRCULO = 4,
};

// The AutoCAD Color Index palette (index 0 holds black).
COLORREF ColorTablaACI(int indice);

class CItemCAD {
public:
    CItemCAD() = default;
    virtual ~CItemCAD() = default;
    CItemCAD(const CItemCAD&) = delete;
    CItemCAD& operator=(const CItemCAD&) = delete;

    // Recomputes the extents from the item's geometry.
    virtual void ActualizarExtension() = 0;
    virtual int Tipo() const = 0;
    virtual void Dibujar(CBrenzCAD* ventana) = 0;
    // Frees what the item holds on the heap; the item may still be deleted.
    virtual void Liberar();
    // 1 and the item's snap point nearest to `elegido`; 0 for kinds without one.
    virtual int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana);
    virtual void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana);

    // The name in the caller's buffer (empty when there is none).
    void ObtenerNombre(char* destino) const;
    const char* Nombre() const { return m_nombre.c_str(); }
    CItemCAD* FijarNombre(const char* nombre);
    void Extension(RectanguloEnvolvente* extension) const { *extension = m_extension; }
    const RectanguloEnvolvente& Extension() const { return m_extension; }
    CItemCAD* FijarExtension(const RectanguloEnvolvente& extension);
    COLORREF Color() const { return m_color; }
    CItemCAD* FijarColor(COLORREF color);
    // Colour from the colour index table; outside 0..255 and its two whites
    // (7 and 255) black.
    CItemCAD* FijarColorACI(int indice);
    // The item's colour, or the window's contrast colour when it equals the
    // background: an item never disappears against the background.
    COLORREF ColorDibujo(CBrenzCAD* ventana) const;
    int Grosor() const { return m_grosor; }
    CItemCAD* FijarGrosor(int grosor);
    int Tamano() const { return m_tamano; }
    CItemCAD* FijarTamano(int tamano);
    int Simbolo() const { return m_simbolo; }
    CItemCAD* FijarSimbolo(int simbolo);
    bool EnCoordenadasMundo() const { return m_coordenadasMundo != 0; }
    CItemCAD* FijarCoordenadasMundo(bool mundo);
    // 1 when the item may appear in the window's view: always for an item in
    // window pixels, else when its extents pass the view's visibility test.
    int EstaEnVista(CBrenzCAD* ventana) const;

protected:
    // Window coordinates of a point of the item, unbounded: transformed when
    // the item is in world coordinates.
    Punto3D EnVentana(const Punto3D& p, CBrenzCAD* ventana) const;
    // Window pixel of a point of the item: EnVentana, then truncated towards
    // zero.
    CPoint PosicionVentana(const Punto3D& p, CBrenzCAD* ventana) const;
    // The segment a-b of the item with the context's current pen, cut first
    // to `caja` (the window's CajaRecorte for the item's coordinates): however
    // far its ends lie, what shows of it is where it belongs, and with
    // `trazos` (a dashed pen) its dashes stay on the line as the view moves.
    void DibujarSegmento(CDC* dc, const RectanguloEnvolvente& caja, Punto3D a, Punto3D b, CBrenzCAD* ventana,
                         bool trazos = false) const;

    // The extents first: searches over a layer read them from every item.
    RectanguloEnvolvente m_extension;
    std::string m_nombre;
    COLORREF m_color = 0;
    int m_grosor = 1;
    int m_tamano = 0;
    unsigned char m_coordenadasMundo = 1;
    int m_simbolo = SIMBOLO_PUNTO;
};

// Points of every kind (a bare point, a named point, a point with its text).
inline bool EsPuntoCAD(const CItemCAD& item)
{
    const int tipo = item.Tipo();
    return tipo == ITEM_PUNTO_SIMPLE || tipo == ITEM_PUNTO || tipo == ITEM_PUNTO_CON_TEXTO;
}

// Raster backgrounds (a geo-referenced image, a compressed image, a WMS map):
// the drawing window draws them under everything else.
inline bool EsFondoRaster(const CItemCAD& item)
{
    const int tipo = item.Tipo();
    return tipo == ITEM_IMAGEN_JPG || tipo == ITEM_IMAGEN_ECW || tipo == ITEM_WMS;
}

// A line from `a` to `b` (its last pixel left out) with the device context's
// current pen.
inline void Linea(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}
