/*
 * Draws a point's symbol with its name beside it and reports both name and coordinates. The
 * setters return the object so that calls can be chained, and those for position and height ignore
 * values out of range. A new point has text height 0, so its name appears only after
 * FijarAlturaTexto.
 */
#include "cad/CPtConTextoCAD.h"

#include <cstdio>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/CPuntoCAD.h"

CPtConTextoCAD::CPtConTextoCAD(const Punto3D& punto, const char* texto) : CPtCAD(punto)
{
    FijarNombre(texto);
}

CPtConTextoCAD* CPtConTextoCAD::FijarPosicionTexto(int posicion)
{
    if (posicion >= TEXTO_ENCIMA && posicion <= TEXTO_DEBAJO)
        m_posicionTexto = posicion;
    return this;
}

CPtConTextoCAD* CPtConTextoCAD::FijarColorTexto(COLORREF color)
{
    m_colorTexto = color;
    return this;
}

CPtConTextoCAD* CPtConTextoCAD::FijarAlturaTexto(int pixeles)
{
    if (pixeles > 0)
        m_alturaTexto = pixeles;
    return this;
}

CPtConTextoCAD* CPtConTextoCAD::FijarAlturaEnMundo(bool enMundo)
{
    m_alturaEnMundo = enMundo ? 1 : 0;
    return this;
}

CPtConTextoCAD* CPtConTextoCAD::FijarNegrita(bool negrita)
{
    m_negrita = negrita ? 1 : 0;
    return this;
}

void CPtConTextoCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana))
        return;
    // Converted once, so that symbol and text start from the same pixel.
    const CPoint p = PosicionVentana(m_punto, ventana);
    DibujarSimbolo(ventana, p, false);
    DibujarTexto(ventana, p, m_negrita != 0);
}

void CPtConTextoCAD::DibujarTexto(CBrenzCAD* ventana, CPoint p, bool negrita)
{
    const int h = m_alturaTexto;
    if (m_nombre.empty() || h == 0)
        return;
    // With p at (50, 100) and a height of 12, the label's anchor is x = 56 and y = 88 above, 100
    // level or 112 below.
    const int y = m_posicionTexto == TEXTO_ENCIMA ? p.y - h : m_posicionTexto == TEXTO_AL_LADO ? p.y : p.y + h;
    DibujarEtiqueta(ventana, CPoint(p.x + h / 2, y), m_nombre.c_str(), h, m_colorTexto, nullptr, negrita,
                    m_alturaEnMundo != 0);
}

void CPtConTextoCAD::Info(InfoElementoCAD* info, const Punto3D&, CBrenzCAD*)
{
    char coordenadas[LONGITUD_TEXTO_INFO];
    TextoCoordenadas(coordenadas, sizeof coordenadas);
    const std::string texto = FormatearTexto("%s: %s\n%s", LeeMensaje(0, 1, 85), m_nombre.c_str(), coordenadas);
    InfoPunto(info, texto.c_str(), "");
}
