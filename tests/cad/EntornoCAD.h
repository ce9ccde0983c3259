#pragma once
// Shared by the drawing window's tests: a window without a control (its
// pictures are read from its off-screen images), the program's catalogues,
// and pixel helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cad/CBrenzCAD.h"
#include "tests/app/Catalogos.h"

namespace prueba_cad {

constexpr COLORREF BLANCO = RGB(255, 255, 255);
constexpr COLORREF NEGRO = RGB(0, 0, 0);
constexpr COLORREF ROJO = RGB(255, 0, 0);
constexpr COLORREF AZUL = RGB(0, 0, 255);

inline const char* CapaPuntos() { return LeeMensaje(0, 4, 134); }
inline const char* CapaCotas() { return LeeMensaje(0, 4, 136); }
inline const char* CapaCodigos() { return LeeMensaje(0, 4, 137); }
inline const char* CapaNombres() { return LeeMensaje(0, 4, 138); }

// A drawing window of a given size, set up as a host would before filling it.
class VentanaPrueba : public CBrenzCAD {
public:
    VentanaPrueba(int ancho, int alto)
    {
        FijarTamanoVentana(ancho, alto);
        Inicializar();
        Regenerar();
    }
};

// Every test of the folder reads the program's catalogues and starts without
// layer visibility remembered from other tests.
class PruebaCAD : public ::testing::Test {
protected:
    PruebaCAD() { CBrenzCAD::OlvidarVisibilidadCapas(); }
    ~PruebaCAD() override { CBrenzCAD::OlvidarVisibilidadCapas(); }

    ostrel::testing::CatalogosDelPrograma catalogos;
};

// The pixels of `dc` in [x0, x1) x [y0, y1) that differ from `fondo`.
inline int PixelesPintados(CDC* dc, int x0, int y0, int x1, int y1, COLORREF fondo = BLANCO)
{
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            if (dc->GetPixel(x, y) != fondo)
                n++;
    return n;
}

// The bounding box of the pixels whose colour passes `elegir` (empty when none).
template <class F>
CRect CajaDonde(CDC* dc, int ancho, int alto, F&& elegir)
{
    CRect caja(ancho, alto, -1, -1);
    for (int y = 0; y < alto; y++)
        for (int x = 0; x < ancho; x++)
            if (elegir(dc->GetPixel(x, y))) {
                caja.left = std::min<LONG>(caja.left, x);
                caja.top = std::min<LONG>(caja.top, y);
                caja.right = std::max<LONG>(caja.right, x + 1);
                caja.bottom = std::max<LONG>(caja.bottom, y + 1);
            }
    return caja.right < 0 ? CRect(0, 0, 0, 0) : caja;
}

inline CRect CajaDeColor(CDC* dc, int ancho, int alto, COLORREF color)
{
    return CajaDonde(dc, ancho, alto, [color](COLORREF c) { return c == color; });
}

inline CRect CajaPintada(CDC* dc, int ancho, int alto, COLORREF fondo = BLANCO)
{
    return CajaDonde(dc, ancho, alto, [fondo](COLORREF c) { return c != fondo; });
}

} // namespace prueba_cad
