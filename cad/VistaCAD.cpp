/*
 * Stores a view's scale and the four sides of its window, dropping the corners' z.
 */
#include "cad/VistaCAD.h"

void VistaCAD::Fijar(const RectanguloEnvolvente& ventana, double escala)
{
    FijarVentana(ventana);
    m_escala = escala;
}

void VistaCAD::FijarVentana(const RectanguloEnvolvente& ventana)
{
    m_ventana.Fijar(ventana.XMin(), ventana.YMin(), ventana.XMax(), ventana.YMax());
}
