#pragma once
// The plain point of a drawing window, drawn as one of the point symbols;
// the base of the survey point, the station and the point with a text.
#include "cad/CItemCAD.h"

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
