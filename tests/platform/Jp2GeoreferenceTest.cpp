// The georeference of a JP2 file's GML box: its numbers are taken only when
// each is a number whole, so a damaged box places no image at a wrong place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Jpeg2000.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/exchange/Jpeg2000Prueba.h"

using ostrel::platform::RasterGeoreference;
using ostrel::platform::RasterUnit;
using ostrel::platform::ReadJp2Georeference;
using namespace prueba_intercambio;

namespace {

const char* const UTM = "urn:ogc:def:crs:EPSG::25830";
const char* const ORIGEN = "4500000.875";  // the second value of the origin, after the one a case sets

std::string Pos(const std::string& texto)
{
    return "<gml:pos>" + texto + "</gml:pos>";
}

TEST(Jp2Georeference, GmlNumbersAreTakenOnlyWhole)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    ASSERT_TRUE(JP2Cuadrantes(carpeta + "base.jp2", 40, 30));
    std::string imagen;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(carpeta + "base.jp2", imagen));

    struct Caso {
        std::string caso, srs, origen, v1, v2;
        bool presente;
        RasterUnit unidad;
        const char* proyeccion;
    };
    std::vector<Caso> casos = {
        {"a grid in metres", UTM, Pos("500000.125 4500000.875"), "0.25 0", "0 -0.25", true, RasterUnit::Metres,
         "EPSG:25830"},
        {"a coordinates tuple separates with a comma", UTM,
         "<gml:coordinates>500000.125,4500000.875</gml:coordinates>", "0.25 0", "0 -0.25", true, RasterUnit::Metres,
         "EPSG:25830"},
        {"blanks and line ends between the values", UTM, Pos("\n  500000.125\t4500000.875 \r\n"), " 0.25  0 ",
         "0\n-0.25", true, RasterUnit::Metres, "EPSG:25830"},
        {"an EPSG code past any number names no system", "urn:ogc:def:crs:EPSG::99999999999999999999",
         Pos("500000.125 4500000.875"), "0.25 0", "0 -0.25", true, RasterUnit::Unknown, ""},
        {"a decimal comma in a position", UTM, Pos("500000,125 4500000.875"), "0.25 0", "0 -0.25", false,
         RasterUnit::Unknown, ""},
        {"a decimal comma in a vector", UTM, Pos("500000.125 4500000.875"), "0,25 0", "0 -0.25", false,
         RasterUnit::Unknown, ""},
        {"signs as XML writes them", UTM, Pos("+500000.125 4500000.875"), "0.25 -0", "+0 -0.25", true,
         RasterUnit::Metres, "EPSG:25830"},
        {"letters after a vector's number", UTM, Pos("500000.125 4500000.875"), "0.25 0", "0 -0.25m", false,
         RasterUnit::Unknown, ""},
    };
    for (const char* malo :
         {"nan", "inf", "-inf", "1e999", "2.2e117", "1000000000.5", "0x10", "12.5-3", "12abc", "+-5", ".", "-", ""})
        casos.push_back({std::string("origin x \"") + malo + "\"", UTM, Pos(std::string(malo) + " " + ORIGEN),
                         "0.25 0", "0 -0.25", false, RasterUnit::Unknown, ""});

    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string ruta = carpeta + "georreferencia" + std::to_string(n++) + ".jp2";
        const std::string contenido = imagen + CajaGMLTextos(c.srs, c.origen, c.v1, c.v2);
        ASSERT_TRUE(ostrel::platform::ReplaceFileContents(ruta, contenido));
        RasterGeoreference g;
        EXPECT_EQ(ReadJp2Georeference(ruta, &g), c.presente);
        EXPECT_EQ(g.present, c.presente);
        EXPECT_EQ(g.unreadable, !c.presente) << "a box that places nothing is told apart from none";
        EXPECT_EQ(g.unit, c.unidad);
        EXPECT_EQ(g.projection, c.proyeccion);
        if (c.presente) {
            EXPECT_DOUBLE_EQ(g.origin_x, 500000.0);
            EXPECT_DOUBLE_EQ(g.origin_y, 4500001.0);
            EXPECT_DOUBLE_EQ(g.cell_x, 0.25);
            EXPECT_DOUBLE_EQ(g.cell_y, -0.25);
        }
        std::string despues;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, despues));
        EXPECT_EQ(despues, contenido);
    }
    RasterGeoreference g;
    EXPECT_FALSE(ReadJp2Georeference(carpeta + "base.jp2", &g));
    EXPECT_FALSE(g.unreadable) << "an image without a box";
}

} // namespace
