#pragma once
// A target mark: two red diamonds and a cross, whatever the item's colour and
// symbol, with its name written as for a point with a text (never bold).
#include "cad/CPtConTextoCAD.h"

class CObjetivoCAD : public CPtConTextoCAD {
public:
    CObjetivoCAD() { Estilo(); }
    CObjetivoCAD(const Punto3D& punto, const char* texto) : CPtConTextoCAD(punto, texto) { Estilo(); }

    int Tipo() const override { return ITEM_OBJETIVO; }
    void Dibujar(CBrenzCAD* ventana) override;

private:
    void Estilo()
    {
        m_grosor = 1;
        m_tamano = 4;
    }
};
