// The JPEG 2000 raster layer: which resolution level a view needs, and
// regions decoded at that level into the window's pixels.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Jpeg2000.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/exchange/Jpeg2000Prueba.h"
#include "tests/MemoriaMaxima.h"

using ostrel::platform::Jpeg2000Image;
using ostrel::platform::RasterError;
using namespace prueba_intercambio;
using ostrel::testing::MemoriaMaxima;
using ostrel::testing::MemoriaTomadaDesde;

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
    const std::string j2k = FlujoDeclarado(8, 327688, 8, 8, 1, 0);
    ASSERT_EQ(j2k.size(), 84u);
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

// What OpenJPEG holds grows with what the header declares, not with the
// data behind it: a few hundred bytes may name an image of gigabytes in one
// resolution level (its empty packets decode to grey), or tiles enough to
// take hundreds of megabytes before any is decoded. Such images are refused
// at once, nothing decoded or set up.
TEST(Jpeg2000, AHeaderDeclaringMoreThanCanBeDecodedIsRefused)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const struct {
        const char* caso;
        std::string flujo;
        RasterError esperado;
        const char* detalle;
    } casos[] = {
        {"58688 x 8480 pixels in one level", FlujoDeclarado(58688, 8480, 58688, 8480, 0, 16), RasterError::TooLarge,
         "even its coarsest level is larger than can be decoded"},
        {"the same in six levels", FlujoDeclarado(58688, 8480, 58688, 8480, 5, 16), RasterError::None, ""},
        {"the same in five levels, in code-blocks of 4 x 4", FlujoDeclarado(58688, 8480, 58688, 8480, 4, 16, 0),
         RasterError::TooLarge, "its tiles hold more code-blocks than can be held"},
        {"30000 tiles, each with the bytes of its markers", FlujoDeclarado(8, 240000, 8, 8, 0, 30000 * 14),
         RasterError::TooLarge, "the header names more tiles than can be held"},
    };
    for (const auto& c : casos) {
        const std::string ruta = carpeta + "declarada.j2k";
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        std::fwrite(c.flujo.data(), 1, c.flujo.size(), f);
        std::fclose(f);
        Jpeg2000Image imagen;
        std::string detalle;
        const long long antes = MemoriaMaxima();
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(imagen.Open(ruta, &detalle), c.esperado) << c.caso;
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(200)) << c.caso;
        EXPECT_LT(MemoriaTomadaDesde(antes), 64 << 20) << c.caso << ": bytes of peak memory taken";
        EXPECT_EQ(detalle, c.detalle) << c.caso;
        EXPECT_EQ(imagen.IsOpen(), c.esperado == RasterError::None) << c.caso;
    }
}

// A view far wider than the region it shows asks for a fine level; where
// that would decode too much (here 128 million samples, some 550 MB in
// OpenJPEG), a coarser one serves.
TEST(Jpeg2000, ARegionIsNeverDecodedLargerThanTheBudget)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "franja.j2k";
    const std::string flujo = FlujoDeclarado(64000, 2000, 64000, 2000, 5, 16);
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(flujo.data(), 1, flujo.size(), f);
    std::fclose(f);
    Jpeg2000Image imagen;
    ASSERT_EQ(imagen.Open(ruta), RasterError::None);
    EXPECT_EQ(imagen.LevelFor(64000, 2000, 64000, 1), 0) << "the width rules";
    std::vector<std::uint8_t> bgra(64000 * 4);
    const long long antes = MemoriaMaxima();
    EXPECT_EQ(imagen.ReadRegion(0, 0, 64000, 2000, 64000, 1, bgra.data(), 64000 * 4), RasterError::None);
    EXPECT_LT(MemoriaTomadaDesde(antes), 300ll << 20) << "bytes of peak memory taken";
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
