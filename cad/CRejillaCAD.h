#pragma once
// The coordinate grid of a drawing window: dots at whole metres counted from
// the truncated lower-left corner of the view, left out when they would be
// closer than 3 pixels.
#include "cad/CItemCAD.h"

constexpr double SEPARACION_REJILLA_NO_FIJADA = -1.0;
constexpr double PIXELES_MINIMOS_REJILLA = 3.0;

class CRejillaCAD : public CItemCAD {
public:
    void ActualizarExtension() override {}
    int Tipo() const override { return ITEM_REJILLA; }
    // Into the window's drawing buffer.
    void Dibujar(CBrenzCAD* ventana) override;

    void Activar() { m_activa = 1; }
    void Desactivar() { m_activa = 0; }
    bool Activa() const { return m_activa != 0; }
    // Absolute values truncated to whole metres, at least 1.
    void FijarEspaciado(double dx, double dy);
    void Espaciado(double* dx, double* dy) const;

private:
    double m_dx = SEPARACION_REJILLA_NO_FIJADA;
    double m_dy = SEPARACION_REJILLA_NO_FIJADA;
    unsigned char m_activa = 0;
};
