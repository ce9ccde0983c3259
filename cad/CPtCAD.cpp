#include "cad/CPtCAD.h"

#include <cstdio>

#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"

CPtCAD::CPtCAD(const Punto3D& punto) : m_punto(punto)
{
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
    const int x = p.x, y = p.y, s = m_tamano;
    switch (m_simbolo) {
    case SIMBOLO_PUNTO:
        if (cruzPequena) {
            Linea(dc, x - 1, y, x + 1, y);
            Linea(dc, x, y - 1, x, y + 1);
        } else {
            Linea(dc, x, y, x - 1, y);
        }
        break;
    case SIMBOLO_CUADRADO: {
        const CRect cuadro(x - s, y - s, x + s, y + s);
        dc->FillRect(&cuadro, ventana->Brocha(color));
        break;
    }
    case SIMBOLO_ASPA:
        Linea(dc, x - s, y - s, x + s, y + s);
        Linea(dc, x - s, y + s, x + s, y - s);
        break;
    case SIMBOLO_CIRCULO:
        // Filled with the buffer's own brush, which no item changes.
        dc->Ellipse(x - s, y - s, x + s, y + s);
        break;
    default:
        Linea(dc, x - s, y, x + s, y);
        Linea(dc, x, y - s, x, y + s);
        break;
    }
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
