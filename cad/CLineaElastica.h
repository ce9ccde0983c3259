#pragma once
// The rubber band the window draws while the user drags a zoom window (a
// dashed rectangle) or a rubber line. Its corners are window pixels.
#include "cad/CItemCAD.h"

class CLineaElastica : public CItemCAD {
public:
    CLineaElastica() : CLineaElastica(Punto3D{}, Punto3D{}) {}
    CLineaElastica(const Punto3D& primera, const Punto3D& segunda);

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_LINEA_ELASTICA; }
    // The dashed outline of the rectangle, when the corners differ.
    void Dibujar(CBrenzCAD* ventana) override;
    // The dashed line between the corners, when they differ.
    void DibujarLinea(CBrenzCAD* ventana);

private:
    Punto3D m_primera;
    Punto3D m_segunda;
};
