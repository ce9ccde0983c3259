#pragma once
// A saved view of the drawing window: its view window and its scale (window
// pixels per world metre). The four sides are kept as given, unsorted.
#include "cad/RectanguloEnvolvente.h"

class VistaCAD {
public:
    VistaCAD() = default;
    VistaCAD(const RectanguloEnvolvente& ventana, double escala) { Fijar(ventana, escala); }
    virtual ~VistaCAD() = default;
    VistaCAD(const VistaCAD&) = default;
    VistaCAD& operator=(const VistaCAD&) = default;

    void Fijar(const RectanguloEnvolvente& ventana, double escala);
    void Ventana(RectanguloEnvolvente* ventana) const { *ventana = m_ventana; }
    void FijarVentana(const RectanguloEnvolvente& ventana);
    double Escala() const { return m_escala; }
    void FijarEscala(double escala) { m_escala = escala; }

private:
    RectanguloEnvolvente m_ventana;
    double m_escala = 0.0;
};
