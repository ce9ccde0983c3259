#pragma once
// The plain point of a drawing window, drawn as one of the point symbols;
// the base of the survey point, the station and the point with a text.
#include "cad/CItemCAD.h"

// A point symbol at window pixel (x, y) with the device context's current
// pen; `relleno` fills the square. Symbol 0 is a dot, or a small cross for
// the survey point.
inline void DibujarSimboloPunto(CDC* dc, CBrush* relleno, int simbolo, int tamano, int x, int y, bool cruzPequena)
{
    const int s = tamano;
    switch (simbolo) {
    case SIMBOLO_PUNTO:
        if (cruzPequena) {
            Linea(dc, x - 1, y, x + 1, y);
            Linea(dc, x, y - 1, x, y + 1);
        } else {
            Linea(dc, x, y, x - 1, y);
        }
        break;
    case SIMBOLO_CUADRADO: {
        const CRect cuadro(x - s, y - s, x + s, y + s);
        dc->FillRect(&cuadro, relleno);
        break;
    }
    case SIMBOLO_ASPA:
        Linea(dc, x - s, y - s, x + s, y + s);
        Linea(dc, x - s, y + s, x + s, y - s);
        break;
    case SIMBOLO_CIRCULO:
        // Filled with the buffer's own brush, which no item changes.
        dc->Ellipse(x - s, y - s, x + s, y + s);
        break;
    default:
        Linea(dc, x - s, y, x + s, y);
        Linea(dc, x, y - s, x, y + s);
        break;
    }
}

class CPtCAD : public CItemCAD {
public:
    CPtCAD() : CPtCAD(Punto3D{}) {}
    explicit CPtCAD(const Punto3D& punto);
    ~CPtCAD() override = default;

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_PUNTO_SIMPLE; }
    void Dibujar(CBrenzCAD* ventana) override;
    int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana) override;
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    void Punto(Punto3D* punto) const { *punto = m_punto; }
    const Punto3D& Punto() const { return m_punto; }
    CPtCAD* FijarPunto(const Punto3D& punto);

protected:
    // The item's symbol at window pixel p with its pen; symbol 0 is a dot,
    // or a small cross for the survey point.
    void DibujarSimbolo(CBrenzCAD* ventana, CPoint p, bool cruzPequena) const;
    // The record with one detail line (this point) selected, and its text.
    void InfoPunto(InfoElementoCAD* info, const char* texto, const char* valor) const;
    // The point's coordinates as the catalogue formats them.
    void TextoCoordenadas(char* destino, int tamano) const;

    Punto3D m_punto;
};
