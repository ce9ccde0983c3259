#pragma once
// A straight line between two points.
#include "cad/CItemCAD.h"

// The snap point of the segment from a to b nearest to `elegido`: the nearer
// end, or the foot of the perpendicular when it lies on the segment and is
// strictly nearer.
Punto3D ReferenciaSegmento(const Punto3D& a, const Punto3D& b, const Punto3D& elegido);
// The information of the segment: both ends, the nearer one to `elegido`
// selected (the second on a tie).
void InfoSegmento(InfoElementoCAD* info, const Punto3D& a, const Punto3D& b, const Punto3D& elegido);

class CLineaCAD : public CItemCAD {
public:
    CLineaCAD() : CLineaCAD(Punto3D{}, Punto3D{}) {}
    CLineaCAD(const Punto3D& inicio, const Punto3D& fin);

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_LINEA; }
    void Dibujar(CBrenzCAD* ventana) override;
    // The nearer end, or the foot of the perpendicular when it lies on the
    // segment and is strictly nearer.
    int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana) override;
    // Both ends; the nearer one is selected (the second on a tie).
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    CLineaCAD* FijarInicio(const Punto3D& p);
    CLineaCAD* FijarFin(const Punto3D& p);
    void Extremos(Punto3D* inicio, Punto3D* fin) const;
    // A pen style: PS_SOLID, PS_DASH or PS_DOT.
    CLineaCAD* FijarEstiloLinea(int estilo);

private:
    Punto3D m_inicio;
    Punto3D m_fin;
    int m_estilo = PS_SOLID;
};
