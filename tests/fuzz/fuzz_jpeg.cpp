// Fuzz target: a JPEG background image, its size taken as the drawing window
// loads it and then decoded as its first drawing decodes it. The target
// bitmap is small: what the decoding costs is the decoder's own, which grows
// with the size the header declares, and a size the program cannot show must
// be refused before any of it.
#include "FuzzFichero.h"

#include <cstdlib>

#include "exchange/LectorJPEG.h"
#include "platform/Gdi.h"

namespace {

// A generous ceiling on the images the size step may take: what the
// program can show is well under it, and a header of a few hundred bytes
// can declare ten times as many pixels.
constexpr long long PIXELES_ACEPTABLES = 64'000'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.jpg", datos, tamano);
    char error[LONGITUD_ERROR_IMAGEN] = "";
    int ancho = 0, alto = 0;
    if (!TamanoJPEG(&ancho, &alto, error, ruta.c_str())) {
        if (error[0] == '\0')
            std::abort();
        return 0;
    }
    if (ancho <= 0 || alto <= 0 || static_cast<long long>(ancho) * alto > PIXELES_ACEPTABLES)
        std::abort();

    CDC pantalla;
    pantalla.CreateCompatibleDC(nullptr);
    CBitmap color;
    color.CreateBitmap(1, 1, 1, 32, nullptr);
    pantalla.SelectObject(&color);
    CDC dc;
    dc.CreateCompatibleDC(&pantalla);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&pantalla, 16, 16);
    dc.SelectObject(&bitmap);
    error[0] = '\0';
    if (!DibujarJPEG(&dc, error, ruta.c_str()) && error[0] == '\0')
        std::abort();
    return 0;
}
