#pragma once
// A stake-out dialog's drawing window as the user touches it: where a touch
// on a menu option, a drawing-area pixel or a world point lands in the
// dialog's client area.
#include <gtest/gtest.h>

#include <vector>

#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"
#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {

struct MapaEnDialogo {
    MapaEnDialogo(CDialog& dlg, CBrenzCAD& ventana) : cad(ventana)
    {
        cad.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
    }
    // A touch on the option of the menu shown; what it left queued (the
    // stake-out's own options) runs before this returns.
    void Pulsar(DialogDriver& d, int bitmap) const
    {
        const MenuCAD& menu = *cad.MenuActual();
        const int i = menu.BuscarOpcion(bitmap);
        ASSERT_GE(i, 0) << "no option " << bitmap;
        int izquierda, arriba, derecha, abajo;
        menu.Opcion(i).Rectangulo(&izquierda, &arriba, &derecha, &abajo);
        d.ClickAt(rect.left + (izquierda + derecha) / 2, rect.top + (arriba + abajo) / 2);
        platform::ProcessEventsUntil(nullptr, 0);
    }
    void Tocar(DialogDriver& d, int x, int y) const { d.ClickAt(rect.left + x, rect.top + cad.AltoMenu() + y); }
    void Tocar(DialogDriver& d, const Punto3D& mundo) const
    {
        Punto3D p;
        cad.MundoAPantalla(&p, mundo);
        Tocar(d, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    CBrenzCAD& cad;
    CRect rect;
};

// The pixels of the rod's blue square around `p` on the map.
inline int PixelesJalon(CBrenzCAD& cad, const Punto3D& p)
{
    constexpr COLORREF AZUL = RGB(0, 0, 255);
    int ancho = 0, alto = 0;
    cad.TamanoDibujo(&ancho, &alto);
    CClientDC dc(&cad);
    Punto3D q;
    cad.MundoAPantalla(&q, p);
    int n = 0;
    for (int y = static_cast<int>(q.y) - 7; y <= static_cast<int>(q.y) + 7; ++y)
        for (int x = static_cast<int>(q.x) - 7; x <= static_cast<int>(q.x) + 7; ++x)
            if (x >= 0 && x < ancho && y >= 0 && y < alto && dc.GetPixel(x, y + cad.AltoMenu()) == AZUL)
                ++n;
    return n;
}

// The normal bitmaps of the menu shown, in order.
inline std::vector<int> OpcionesMapa(const CBrenzCAD& cad)
{
    const MenuCAD& menu = *cad.MenuActual();
    std::vector<int> opciones;
    for (int i = 0; i < menu.NumOpciones(); i++)
        opciones.push_back(menu.Opcion(i).BitmapNormal());
    return opciones;
}

} // namespace ostrel::testing
