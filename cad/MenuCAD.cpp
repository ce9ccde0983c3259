#include "cad/MenuCAD.h"

#include "cad/CBrenzCAD.h"

void MenuCAD::Pintar(CBrenzCAD* ventana)
{
    if (!m_franja.Existe())
        return;
    ventana->CopiarAVentana(0, 0, m_rectFranja.Width(), m_rectFranja.Height(), m_franja.DC(), 0, 0);
}
