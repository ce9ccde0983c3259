#pragma once
// The scale bar of a drawing window: a strip along the bottom with a bar of a
// round length and the map scale 1:N. The strip is an image of its own,
// redrawn only when the map scale or the bar length changed.
#include "app/Vector.h"
#include "cad/CItemCAD.h"
#include "cad/ImagenMemoria.h"

constexpr int ALTO_FRANJA_ESCALA = 20;

class CEscala : public CItemCAD {
public:
    CEscala();

    void ActualizarExtension() override {}
    int Tipo() const override { return ITEM_ESCALA; }
    void Dibujar(CBrenzCAD* ventana) override;

    // The bar lengths, the pen and a strip as wide as the window.
    void Inicializar(CBrenzCAD* ventana);
    // Map scale: metres of the view per metre of the display.
    void ActualizarEscala(CBrenzCAD* ventana);
    double Escala() const { return m_escalaMapa; }
    // The longest bar length not above v (0 below the first, the last above it).
    double LongitudBarra(double metros) const;

private:
    double m_escalaMapa = 0.0;
    double m_escalaDibujada = -99999999.0;
    double m_longitudDibujada = -99999999.0;
    Vector<double> m_longitudes;
    ImagenMemoria m_franja;
};
