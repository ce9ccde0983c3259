/*
 * Places, draws and describes a single point. The extension is a box of no size at the point and
 * must follow each change of it, since Dibujar first asks whether the item is in view. The symbol
 * and information helpers are kept apart so that derived points can reuse them with their own
 * text.
 */
#include "cad/CPtCAD.h"

#include <cstdio>

#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"

CPtCAD::CPtCAD(const Punto3D& punto) : m_punto(punto)
{
    // During construction this reaches CPtCAD's own version, even when a derived point is being
    // built.
    ActualizarExtension();
    m_simbolo = SIMBOLO_PUNTO;
    m_tamano = 2;
    m_grosor = 2;
}

void CPtCAD::ActualizarExtension()
{
    m_extension = RectanguloEnvolvente(m_punto, m_punto);
}

CPtCAD* CPtCAD::FijarPunto(const Punto3D& punto)
{
    m_punto = punto;
    ActualizarExtension();
    return this;
}

void CPtCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana))
        return;
    DibujarSimbolo(ventana, PosicionVentana(m_punto, ventana), false);
}

void CPtCAD::DibujarSimbolo(CBrenzCAD* ventana, CPoint p, bool cruzPequena) const
{
    CDC* dc = ventana->DCDibujo();
    const COLORREF color = ColorDibujo(ventana);
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, color));
    // Only the square is painted with a brush; the other symbols get null and never use it.
    CBrush* relleno = m_simbolo == SIMBOLO_CUADRADO ? ventana->Brocha(color) : nullptr;
    DibujarSimboloPunto(dc, relleno, m_simbolo, m_tamano, p.x, p.y, cruzPequena);
    dc->SelectObject(anterior);
}

int CPtCAD::PuntoReferencia(Punto3D* punto, const Punto3D&, CBrenzCAD*)
{
    *punto = m_punto;
    return 1;
}

void CPtCAD::TextoCoordenadas(char* destino, int tamano) const
{
    std::snprintf(destino, static_cast<std::size_t>(tamano), LeeMensaje(0, 8, 58), m_punto.x, m_punto.y, m_punto.z);
}

void CPtCAD::InfoPunto(InfoElementoCAD* info, const char* texto, const char* valor) const
{
    info->detalle.Reiniciar();
    // The index of the line just added becomes the selected one.
    info->tipo = info->AnadirDetalle(m_nombre.c_str(), m_punto.x, m_punto.y, m_punto.z, valor);
    info->x = m_punto.x;
    info->y = m_punto.y;
    info->FijarTexto(texto);
}

void CPtCAD::Info(InfoElementoCAD* info, const Punto3D&, CBrenzCAD*)
{
    char texto[LONGITUD_TEXTO_INFO];
    TextoCoordenadas(texto, sizeof texto);
    InfoPunto(info, texto, "");
}
