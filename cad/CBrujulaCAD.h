#pragma once
// The north arrow in the top-right corner of a drawing window, turned with
// the view's rotation.
#include "cad/CItemCAD.h"

class CBrujulaCAD : public CItemCAD {
public:
    CBrujulaCAD() { ActualizarExtension(); }

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_BRUJULA; }
    // Into the window's composition buffer.
    void Dibujar(CBrenzCAD* ventana) override;

    void Mostrar() { m_visible = 1; }
    void Ocultar() { m_visible = 0; }
    bool Visible() const { return m_visible != 0; }

private:
    unsigned char m_visible = 0;
};
