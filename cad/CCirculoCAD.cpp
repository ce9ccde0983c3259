#include "cad/CCirculoCAD.h"

#include <cmath>

#include "cad/CBrenzCAD.h"

CCirculoCAD::CCirculoCAD(const Punto3D& centro, double radio) : m_centro(centro), m_radio(radio)
{
    ActualizarExtension();
}

void CCirculoCAD::ActualizarExtension()
{
    m_extension = RectanguloEnvolvente(Punto3D{m_centro.x - m_radio, m_centro.y - m_radio, 0.0},
                                       Punto3D{m_centro.x + m_radio, m_centro.y + m_radio, 0.0});
}

CCirculoCAD* CCirculoCAD::FijarCentro(const Punto3D& centro)
{
    m_centro = centro;
    ActualizarExtension();
    return this;
}

CCirculoCAD* CCirculoCAD::FijarRadio(double radio)
{
    m_radio = std::fabs(radio);
    ActualizarExtension();
    return this;
}

void CCirculoCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana))
        return;
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, ColorDibujo(ventana)));
    const RectanguloEnvolvente caja = ventana->CajaRecorte(EnCoordenadasMundo());
    auto enCirculo = [&](int grados) {
        const double a = grados * PI / 180.0;
        return Punto3D{m_centro.x + m_radio * std::sin(a), m_centro.y + m_radio * std::cos(a), 0.0};
    };
    for (int a = 0; a < 360; a += m_paso)
        DibujarSegmento(dc, caja, enCirculo(a), enCirculo(a + m_paso), ventana);
    dc->SelectObject(anterior);
}
