#pragma once
// The strip of picture buttons along the top of a drawing window. The window
// shows the strip image of its current menu at its top-left corner.
#include "cad/ImagenMemoria.h"
#include "platform/Geometry.h"

class CBrenzCAD;

class MenuCAD {
public:
    MenuCAD() = default;
    MenuCAD(const MenuCAD&) = delete;
    MenuCAD& operator=(const MenuCAD&) = delete;

    // Copies the strip image, when there is one, to the window's top-left.
    void Pintar(CBrenzCAD* ventana);

protected:
    CRect m_rectFranja{0, 0, 0, 0};
    ImagenMemoria m_franja;
};
