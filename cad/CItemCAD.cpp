/*
 * Holds the attributes shared by the drawing's items and the steps their Dibujar methods build on:
 * the visibility test, the colour choice and the change from item to window coordinates. The
 * world-coordinates flag decides whether points are transformed or taken as pixels. The setters
 * return the item as a CItemCAD pointer, so a chain cannot go on to a setter of a derived class.
 */
#include "cad/CItemCAD.h"

#include <cstring>

#include "cad/CBrenzCAD.h"
#include "cad/InfoElementoCAD.h"

void CItemCAD::Liberar()
{
    // Swapping with a temporary gives up the string's buffer; clearing it could keep the capacity.
    std::string().swap(m_nombre);
}

int CItemCAD::PuntoReferencia(Punto3D*, const Punto3D&, CBrenzCAD*)
{
    return 0;
}

void CItemCAD::Info(InfoElementoCAD* info, const Punto3D&, CBrenzCAD*)
{
    info->Vaciar();
}

void CItemCAD::ObtenerNombre(char* destino) const
{
    std::strcpy(destino, m_nombre.c_str());
}

CItemCAD* CItemCAD::FijarNombre(const char* nombre)
{
    m_nombre = nombre ? nombre : "";
    return this;
}

CItemCAD* CItemCAD::FijarExtension(const RectanguloEnvolvente& extension)
{
    m_extension = extension;
    return this;
}

CItemCAD* CItemCAD::FijarColor(COLORREF color)
{
    m_color = color;
    return this;
}

CItemCAD* CItemCAD::FijarColorACI(int indice)
{
    const bool blanco = indice == 7 || indice == 255;
    // The range test comes first, so the table is read only with an index from 0 to 255.
    m_color = indice < 0 || indice > 255 || blanco ? 0 : ColorTablaACI(indice);
    return this;
}

COLORREF CItemCAD::ColorDibujo(CBrenzCAD* ventana) const
{
    return m_color == ventana->ColorFondo() ? ventana->ColorContraste() : m_color;
}

CItemCAD* CItemCAD::FijarGrosor(int grosor)
{
    m_grosor = grosor;
    return this;
}

CItemCAD* CItemCAD::FijarTamano(int tamano)
{
    m_tamano = tamano;
    return this;
}

CItemCAD* CItemCAD::FijarSimbolo(int simbolo)
{
    m_simbolo = simbolo;
    return this;
}

CItemCAD* CItemCAD::FijarCoordenadasMundo(bool mundo)
{
    m_coordenadasMundo = mundo ? 1 : 0;
    return this;
}

// Relies on m_extension being up to date: an item whose geometry changed without
// ActualizarExtension may be skipped.
int CItemCAD::EstaEnVista(CBrenzCAD* ventana) const
{
    if (!m_coordenadasMundo)
        return 1;
    return ventana->VentanaVisible().Solapa(m_extension) ? 1 : 0;
}

Punto3D CItemCAD::EnVentana(const Punto3D& p, CBrenzCAD* ventana) const
{
    if (!m_coordenadasMundo)
        return p;
    Punto3D q;
    ventana->MundoAPantalla(&q, p);
    return q;
}

CPoint CItemCAD::PosicionVentana(const Punto3D& p, CBrenzCAD* ventana) const
{
    return APuntoPantalla(EnVentana(p, ventana));
}

void CItemCAD::DibujarSegmento(CDC* dc, const RectanguloEnvolvente& caja, Punto3D a, Punto3D b, CBrenzCAD* ventana,
                               bool trazos) const
{
    CPoint pa, pb;
    // Nothing is drawn when the helper reports no visible piece; pa and pb are used only after it
    // succeeds.
    if (SegmentoAPixeles(caja, a, b, trazos, [&](const Punto3D& p) { return EnVentana(p, ventana); }, &pa, &pb))
        Linea(dc, pa.x, pa.y, pb.x, pb.y);
}
