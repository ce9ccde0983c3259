#pragma once
// A circle of a radius in world metres, drawn as 180 chords from its top
// (north), clockwise.
#include "cad/CItemCAD.h"

class CCirculoCAD : public CItemCAD {
public:
    CCirculoCAD() : CCirculoCAD(Punto3D{}, 0.0) {}
    CCirculoCAD(const Punto3D& centro, double radio);

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_CIRCULO; }
    void Dibujar(CBrenzCAD* ventana) override;

    void Centro(Punto3D* centro) const { *centro = m_centro; }
    CCirculoCAD* FijarCentro(const Punto3D& centro);
    double Radio() const { return m_radio; }
    // The absolute value of the argument.
    CCirculoCAD* FijarRadio(double radio);

private:
    Punto3D m_centro;
    double m_radio = 0.0;
    int m_paso = 2;  // degrees
};
