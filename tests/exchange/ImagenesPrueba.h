#pragma once
// Test images: portable pixmaps written by the tests, turned into JPEG by
// cjpeg. The quadrant image is red, green, blue and white from the top left,
// so that placement and orientation show in any part of it.
#include <cstddef>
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

// The bytes of a JPEG whose header declares `ancho` x `alto` pixels in three
// components, followed by `bytesDatos` bytes of scan data (never 0xFF) and,
// when `conFin`, the end-of-image marker. It carries no Huffman tables:
// libjpeg takes the standard ones, as for motion JPEG frames.
inline std::string JPEGDeclarado(int ancho, int alto, std::size_t bytesDatos, bool conFin)
{
    const auto dos = [](int v) { return std::string{static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)}; };
    std::string j = "\xFF\xD8";
    j += "\xFF\xE0" + dos(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    j += "\xFF\xDB" + dos(67) + std::string(1, '\0') + std::string(64, '\x01');
    j += "\xFF\xC0" + dos(17) + "\x08" + dos(alto) + dos(ancho) + std::string("\x03\x01\x22\0\x02\x11\0\x03\x11\0", 10);
    j += "\xFF\xDA" + dos(12) + std::string("\x03\x01\0\x02\x11\x03\x11\0\x3F\0", 10);
    for (std::size_t i = 0; i < bytesDatos; i++)
        j += static_cast<char>((i * 37 + 11) % 255);
    if (conFin)
        j += "\xFF\xD9";
    return j;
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
