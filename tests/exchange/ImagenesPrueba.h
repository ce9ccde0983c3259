#pragma once
// Test images: portable pixmaps written by the tests, turned into JPEG by
// cjpeg. The quadrant image is red, green, blue and white from the top left,
// so that placement and orientation show in any part of it.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "HerramientasExternas.h"
#include "platform/Gdi.h"

namespace prueba_intercambio {

using ColorPixel = std::function<COLORREF(int x, int y)>;

// A PPM (colour) or PGM (grey: the red part of each colour).
inline void EscribirPixmap(const std::string& ruta, int ancho, int alto, bool gris, const ColorPixel& color)
{
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fprintf(f, "%s\n%d %d\n255\n", gris ? "P5" : "P6", ancho, alto);
    for (int y = 0; y < alto; y++)
        for (int x = 0; x < ancho; x++) {
            const COLORREF c = color(x, y);
            std::fputc(GetRValue(c), f);
            if (!gris) {
                std::fputc(GetGValue(c), f);
                std::fputc(GetBValue(c), f);
            }
        }
    std::fclose(f);
}

inline COLORREF Cuadrante(int x, int y, int ancho, int alto)
{
    const bool derecha = x >= ancho / 2, abajo = y >= alto / 2;
    if (!abajo)
        return derecha ? RGB(0, 255, 0) : RGB(255, 0, 0);
    return derecha ? RGB(255, 255, 255) : RGB(0, 0, 255);
}

// The quadrant image as a JPEG (colour, or grey-scale with the red values).
inline ::testing::AssertionResult JPEGCuadrantes(const std::string& ruta, int ancho, int alto, bool gris = false)
{
    const std::string pixmap = ruta + (gris ? ".pgm" : ".ppm");
    EscribirPixmap(pixmap, ancho, alto, gris, [&](int x, int y) { return Cuadrante(x, y, ancho, alto); });
    return HacerJPEG(pixmap, ruta);
}

// Colours within the JPEG's loss of each other.
inline bool Parecido(COLORREF a, COLORREF b, int tolerancia = 40)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerancia && std::abs(GetGValue(a) - GetGValue(b)) <= tolerancia
           && std::abs(GetBValue(a) - GetBValue(b)) <= tolerancia;
}

// A world file of six lines.
inline std::string Mundo(double px, double py, double x, double y, const char* giro1 = "0.0", const char* giro2 = "0.0")
{
    char t[256];
    std::snprintf(t, sizeof t, "%.6f\n%s\n%s\n%.6f\n%.6f\n%.6f\n", px, giro1, giro2, py, x, y);
    return t;
}

} // namespace prueba_intercambio
