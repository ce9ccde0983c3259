// The AutoCAD Color Index palette in its usual RGB rendering. Indices 10 to
// 249 run through 24 hues, 15 degrees apart, each in five brightness levels,
// full and pale (a third of the saturation); 250 to 255 are greys.
#include <array>

#include "cad/CItemCAD.h"

namespace {

// Per brightness level: the lowest component (0 full, pale otherwise) and the
// component at a quarter, half and three quarters of a hue step, then the top.
struct NivelACI {
    int rampa[5];
};

constexpr NivelACI kLlenos[5] = {
    {{0, 63, 127, 191, 255}}, {{0, 46, 94, 141, 189}}, {{0, 31, 64, 96, 129}},
    {{0, 25, 52, 78, 104}},   {{0, 19, 39, 59, 79}},
};
constexpr NivelACI kPalidos[5] = {
    {{170, 191, 212, 234, 255}}, {{126, 141, 157, 173, 189}}, {{86, 96, 107, 118, 129}},
    {{69, 78, 86, 95, 104}},     {{53, 59, 66, 73, 79}},
};
constexpr int kGrises[6] = {51, 80, 105, 130, 190, 255};

COLORREF ColorDeRampa(int tono, const NivelACI& nivel)
{
    const int* r = nivel.rampa;
    const int k = tono % 4, bajo = r[0], alto = r[4];
    switch (tono / 4) {
    case 0: return RGB(alto, r[k], bajo);       // red to yellow
    case 1: return RGB(r[4 - k], alto, bajo);   // yellow to green
    case 2: return RGB(bajo, alto, r[k]);       // green to cyan
    case 3: return RGB(bajo, r[4 - k], alto);   // cyan to blue
    case 4: return RGB(r[k], bajo, alto);       // blue to magenta
    default: return RGB(alto, bajo, r[4 - k]);  // magenta to red
    }
}

std::array<COLORREF, 256> CrearTabla()
{
    std::array<COLORREF, 256> t{};
    const COLORREF primeros[10] = {RGB(0, 0, 0),     RGB(255, 0, 0),     RGB(255, 255, 0), RGB(0, 255, 0),
                                   RGB(0, 255, 255), RGB(0, 0, 255),     RGB(255, 0, 255), RGB(255, 255, 255),
                                   RGB(65, 65, 65),  RGB(128, 128, 128)};
    for (int i = 0; i < 10; i++)
        t[i] = primeros[i];
    for (int i = 10; i < 250; i++) {
        const int tono = (i - 10) / 10, variante = (i - 10) % 10;
        t[i] = ColorDeRampa(tono, variante % 2 ? kPalidos[variante / 2] : kLlenos[variante / 2]);
    }
    for (int i = 0; i < 6; i++)
        t[250 + i] = RGB(kGrises[i], kGrises[i], kGrises[i]);
    return t;
}

} // namespace

COLORREF ColorTablaACI(int indice)
{
    static const std::array<COLORREF, 256> tabla = CrearTabla();
    return indice < 0 || indice > 255 ? 0 : tabla[indice];
}
