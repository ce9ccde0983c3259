// The JPEG 2000 raster layer: which resolution level a view needs, and
// regions decoded at that level into the window's pixels.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Jpeg2000.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/exchange/Jpeg2000Prueba.h"

using ostrel::platform::Jpeg2000Image;
using ostrel::platform::RasterError;
using namespace prueba_intercambio;

namespace {

// BGRA pixel of a decoded buffer as a COLORREF.
COLORREF En(const std::vector<std::uint8_t>& bgra, int ancho, int x, int y)
{
    const std::uint8_t* p = &bgra[(static_cast<std::size_t>(y) * ancho + x) * 4];
    return RGB(p[2], p[1], p[0]);
}

TEST(Jpeg2000, TheCoarsestLevelWithEnoughPixelsIsDecoded)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "niveles.jp2";
    ASSERT_TRUE(JP2Cuadrantes(ruta, 256, 192, 4));
    Jpeg2000Image imagen;
    ASSERT_EQ(imagen.Open(ruta), RasterError::None);
    EXPECT_EQ(imagen.Width(), 256);
    EXPECT_EQ(imagen.Height(), 192);
    EXPECT_EQ(imagen.Bands(), 3);
    EXPECT_EQ(imagen.Levels(), 4);
    EXPECT_FALSE(imagen.Georeference().present);
    const struct {
        int rw, rh, ow, oh, nivel;
        const char* caso;
    } casos[] = {
        {256, 192, 256, 192, 0, "one pixel a pixel"},
        {256, 192, 300, 200, 0, "zoomed in"},
        {256, 192, 128, 96, 1, "half size"},
        {256, 192, 100, 20, 1, "the larger share rules"},
        {256, 192, 10, 10, 3, "no further than the levels there are"},
        {64, 64, 16, 16, 2, "a region"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(imagen.LevelFor(c.rw, c.rh, c.ow, c.oh), c.nivel) << c.caso;

    // The whole image at an eighth, and the right half at full size.
    for (const auto& [x0, x1, ow, oh] : std::vector<std::array<int, 4>>{{0, 256, 32, 24}, {128, 256, 128, 192}}) {
        std::vector<std::uint8_t> bgra(static_cast<std::size_t>(ow) * oh * 4);
        ASSERT_EQ(imagen.ReadRegion(x0, 0, x1, 192, ow, oh, bgra.data(), ow * 4), RasterError::None);
        for (int y : {0, oh - 1})
            for (int x : {0, ow - 1}) {
                const int fx = x0 + x * (x1 - x0) / ow, fy = y * 192 / oh;
                EXPECT_TRUE(Parecido(En(bgra, ow, x, y), Cuadrante(fx, fy, 256, 192), 8)) << x0 << " " << x << "," << y;
            }
    }
    std::vector<std::uint8_t> bgra(16);
    EXPECT_EQ(imagen.ReadRegion(0, 0, 257, 10, 2, 2, bgra.data(), 8), RasterError::BadRequest);
}

TEST(Jpeg2000, GreyImagesAndBareCodestreamsDecode)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    for (const auto& [nombre, gris] : std::vector<std::pair<std::string, bool>>{{"gris.jp2", true}, {"flujo.j2k", false}}) {
        ASSERT_TRUE(JP2Cuadrantes(carpeta + nombre, 40, 30, 2, gris));
        Jpeg2000Image imagen;
        ASSERT_EQ(imagen.Open(carpeta + nombre), RasterError::None) << nombre;
        std::vector<std::uint8_t> bgra(40 * 30 * 4);
        ASSERT_EQ(imagen.ReadRegion(0, 0, 40, 30, 40, 30, bgra.data(), 160), RasterError::None) << nombre;
        const COLORREF abajoIzquierda = gris ? RGB(0, 0, 0) : RGB(0, 0, 255);
        EXPECT_EQ(En(bgra, 40, 5, 25), abajoIzquierda) << nombre;
        EXPECT_EQ(En(bgra, 40, 5, 5), gris ? RGB(255, 255, 255) : RGB(255, 0, 0)) << nombre;
    }
}

// A bare codestream of 84 bytes whose header names an image of 8 x 327688
// pixels in tiles of 8 x 8: 40961 tiles, which OpenJPEG took seconds to set
// up at every opening. Each tile takes at least its SOT and SOD markers, so
// the file cannot hold them.
TEST(Jpeg2000, AHeaderNamingMoreTilesThanTheFileHoldsIsRefused)
{
    auto marcador = [](int codigo, const std::string& contenido) {
        std::string m;
        AnadirBytes(m, 0xFF00 | codigo, 2, false);
        AnadirBytes(m, contenido.size() + 2, 2, false);
        return m + contenido;
    };
    std::string siz;
    AnadirBytes(siz, 0, 2, false);
    for (std::uint32_t v : {8u, 327688u, 0u, 0u, 8u, 8u, 0u, 0u})  // image, offset, tile, tile offset
        AnadirBytes(siz, v, 4, false);
    AnadirBytes(siz, 1, 2, false);
    siz += std::string("\x07\x01\x01", 3);  // one 8-bit component
    const std::string cod("\x00\x00\x00\x01\x00\x01\x04\x04\x00\x01", 10);
    const std::string qcd("\x40\x40\x48\x48\x50", 5);
    const std::string sot("\x00\x00\x00\x00\x00\x00\x00\x01", 8);
    const std::string j2k = std::string("\xFF\x4F", 2) + marcador(0x51, siz) + marcador(0x52, cod) + marcador(0x5C, qcd)
                            + marcador(0x90, sot) + std::string("\xFF\x93\xFF\xD9", 4);
    const std::string carpeta = ostrel::testing::PrivateFolder();
    std::FILE* f = std::fopen((carpeta + "teselas.j2k").c_str(), "wb");
    std::fwrite(j2k.data(), 1, j2k.size(), f);
    std::fclose(f);
    // The same codestream inside a JP2 file.
    ASSERT_TRUE(JP2Cuadrantes(carpeta + "teselas.jp2", 8, 8, 1));
    std::string jp2;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(carpeta + "teselas.jp2", jp2));
    jp2 = jp2.substr(0, jp2.find("jp2c") - 4) + Caja("jp2c", j2k);
    f = std::fopen((carpeta + "teselas.jp2").c_str(), "wb");
    std::fwrite(jp2.data(), 1, jp2.size(), f);
    std::fclose(f);

    for (const char* nombre : {"teselas.j2k", "teselas.jp2"}) {
        Jpeg2000Image imagen;
        std::string detalle;
        EXPECT_EQ(imagen.Open(carpeta + nombre, &detalle), RasterError::Corrupt) << nombre;
        EXPECT_EQ(detalle, "the header names more tiles than the file holds") << nombre;
        EXPECT_FALSE(imagen.IsOpen());
    }
}

TEST(Jpeg2000, OtherFormatsAreNotSupported)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string ecw = carpeta + "mapa.ecw";
    std::FILE* f = std::fopen(ecw.c_str(), "wb");
    std::fputs("not a JPEG 2000 image at all", f);
    std::fclose(f);
    Jpeg2000Image imagen;
    EXPECT_EQ(imagen.Open(ecw), RasterError::NotSupported);
    EXPECT_EQ(imagen.Open(carpeta + "ninguna.jp2"), RasterError::CannotOpen);
    EXPECT_FALSE(imagen.IsOpen());
}

} // namespace
