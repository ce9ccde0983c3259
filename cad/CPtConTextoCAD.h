#pragma once
// A point with its name written above, level with or below it.
#include "cad/CPtCAD.h"

constexpr int TEXTO_ENCIMA = 1;
constexpr int TEXTO_AL_LADO = 2;
constexpr int TEXTO_DEBAJO = 3;

class CPtConTextoCAD : public CPtCAD {
public:
    CPtConTextoCAD() = default;
    CPtConTextoCAD(const Punto3D& punto, const char* texto);

    int Tipo() const override { return ITEM_PUNTO_CON_TEXTO; }
    void Dibujar(CBrenzCAD* ventana) override;
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    // 1, 2 or 3; other values leave the position as it was.
    CPtConTextoCAD* FijarPosicionTexto(int posicion);
    CPtConTextoCAD* FijarColorTexto(COLORREF color);
    // Pixels; 0 or less leaves the height as it was (0 at start: no text).
    CPtConTextoCAD* FijarAlturaTexto(int pixeles);
    CPtConTextoCAD* FijarAlturaEnMundo(bool enMundo);
    CPtConTextoCAD* FijarNegrita(bool negrita);
    int PosicionTexto() const { return m_posicionTexto; }
    int AlturaTexto() const { return m_alturaTexto; }

protected:
    // The name beside window pixel p, bold when asked.
    void DibujarTexto(CBrenzCAD* ventana, CPoint p, bool negrita);

private:
    int m_posicionTexto = TEXTO_ENCIMA;
    COLORREF m_colorTexto = 0;
    int m_alturaTexto = 0;
    unsigned char m_alturaEnMundo = 0;
    unsigned char m_negrita = 0;
};
