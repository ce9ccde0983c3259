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
    const CPoint a = PosicionVentana(m_inicio, ventana), b = PosicionVentana(m_fin, ventana);
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(m_estilo, m_grosor, ColorDibujo(ventana)));
    Linea(dc, a.x, a.y, b.x, b.y);
    dc->SelectObject(anterior);
}

int CLineaCAD::ExtremoCercano(const Punto3D& p, double* distancia) const
{
    const double d1 = DistanciaPlana(&p, &m_inicio), d2 = DistanciaPlana(&p, &m_fin);
    *distancia = d2 <= d1 ? d2 : d1;
    return d2 <= d1 ? 1 : 0;
}

int CLineaCAD::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD*)
{
    double mejor;
    *punto = ExtremoCercano(elegido, &mejor) ? m_fin : m_inicio;
    Punto3D pie;
    ProyectarPuntoSobreRecta(&m_inicio, &m_fin, &elegido, &pie);
    if (PuntoEnSegmento(m_inicio, m_fin, pie) && DistanciaPlana(&elegido, &pie) < mejor)
        *punto = pie;
    return 1;
}

void CLineaCAD::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD*)
{
    info->detalle.Reiniciar();
    info->AnadirDetalle(LeeMensaje(0, 4, 105), m_inicio.x, m_inicio.y, m_inicio.z, "");
    info->AnadirDetalle(LeeMensaje(0, 4, 106), m_fin.x, m_fin.y, m_fin.z, "");
    double distancia;
    info->tipo = ExtremoCercano(elegido, &distancia);
    const Punto3D& e = info->tipo ? m_fin : m_inicio;
    info->x = e.x;
    info->y = e.y;
    char texto[LONGITUD_TEXTO_INFO];
    std::snprintf(texto, sizeof texto, LeeMensaje(0, 8, 60), LeeMensaje(0, 4, 107), e.x, e.y, e.z);
    info->FijarTexto(texto);
}
