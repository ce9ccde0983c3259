// The JPEG 2000 background item: placed by the georeference in the file or
// by a world file, refused when not in metres, and decoded at the window's
// size for the part in view only.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Jpeg2000Prueba.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "exchange/CImagenEcw.h"
#include "exchange/CImagenGeoJPG.h"
#include "exchange/LectorJPEG.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/cad/EntornoCAD.h"

using namespace prueba_intercambio;
using ostrel::testing::EscribirFichero;

namespace {

// The expected corners in the tests follow from this size. With pixels of 0.5 the image measures
// 20 by 15 units.
constexpr int ANCHO = 40;
constexpr int ALTO = 30;
const char* const NO_SOPORTADO = "Formato de imagen no soportado: sólo se admiten imágenes JPEG 2000";

class PruebaEcw : public prueba_cad::PruebaCAD {
protected:
    std::string carpeta = ostrel::testing::PrivateFolder();
    ostrel::testing::MessageBoxRecorder cuadros;

    // The quadrant image as a JP2, with what is appended to it.
    std::string Imagen(const std::string& nombre, const std::string& cajas = "")
    {
        const std::string ruta = carpeta + nombre + ".jp2";
        EXPECT_TRUE(JP2Cuadrantes(ruta, ANCHO, ALTO));
        // The boxes go after the end of a finished JP2, so the reader has to find a georeference
        // there as well.
        if (!cajas.empty())
            AnadirAlFichero(ruta, cajas);
        return ruta;
    }
};

// One raster, one georeference: read as a JPEG with its world file and as a
// JPEG 2000 with that world file or with the same grid in its own box, it
// covers the same ground.
TEST_F(PruebaEcw, TheSameRasterAsJPEGAndAsJPEG2000LiesInTheSamePlace)
{
    // World files give the centre of the first pixel. With pixels of 0.25 the edge lies 0.125
    // further out: x 500000.125 - 0.125 = 500000 and y 4500000.875 + 0.125 = 4500001. The opposite
    // corner is 40 and 30 pixels away, at 500010 and 4499993.5.
    const std::string mundo = Mundo(0.25, -0.25, 500000.125, 4500000.875);
    const std::string jpg = carpeta + "mismo.jpg";
    ASSERT_TRUE(JPEGCuadrantes(jpg, ANCHO, ALTO));
    EscribirFichero(carpeta + "mismo.jpgw", mundo);
    CImagenGeoJPG comoJPEG;
    ASSERT_TRUE(comoJPEG.Cargar(jpg.c_str()));

    const struct {
        const char* caso;
        std::string cajas;
        const char* extensionMundo;
    } casos[] = {
        {"the same world file as .j2w", "", "j2w"},
        {"the same world file as .jpgw", "", "jpgw"},
        {"the same grid in a GML box", CajaGML("urn:ogc:def:crs:EPSG::25830", 500000.125, 4500000.875, 0.25, 0, 0, -0.25),
         ""},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new name for each case, so that the world file of one case does not lie beside the
        // image of the next.
        const std::string nombre = "mismo" + std::to_string(n++);
        const std::string ruta = Imagen(nombre, c.cajas);
        // An empty extension stands for no world file; the georeference is then the one in the
        // box, if there is one.
        if (c.extensionMundo[0] != '\0')
            EscribirFichero(carpeta + nombre + "." + c.extensionMundo, mundo);
        CImagenEcw comoJP2;
        ASSERT_TRUE(comoJP2.Cargar(ruta.c_str()));
        EXPECT_NEAR(comoJP2.Esquina1().x, comoJPEG.Esquina1().x, 1e-6);
        EXPECT_NEAR(comoJP2.Esquina1().y, comoJPEG.Esquina1().y, 1e-6);
        EXPECT_NEAR(comoJP2.Esquina2().x, comoJPEG.Esquina2().x, 1e-6);
        EXPECT_NEAR(comoJP2.Esquina2().y, comoJPEG.Esquina2().y, 1e-6);
    }
    EXPECT_NEAR(comoJPEG.Esquina1().x, 500000.0, 1e-6) << "half a pixel left of the first centre";
    EXPECT_NEAR(comoJPEG.Esquina1().y, 4500001.0, 1e-6) << "half a pixel above it";
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaEcw, TheGeoreferenceInTheFileOrBesideItPlacesTheCorners)
{
    // Key 1024 with value 1 makes the model projected, and key 3072 names the projected system
    // 25830.
    const std::vector<ClaveGeo> metros = {{1024, 1}, {3072, 25830}};
    const struct {
        const char* caso;
        std::string cajas;
        const char* extensionMundo;
        std::string mundo;
        double x1, y1, x2, y2;
    } casos[] = {
        {"j2w world file, y size negative: the first pixel's centre", "", "j2w", Mundo(0.5, -0.5, 1000.25, 1999.75),
         1000, 2000, 1020, 1985},
        {"jpgw world file, y size positive: line 6 is the bottom row", "", "jpgw", Mundo(0.5, 0.5, 1000.25, 1985.25),
         1000, 2000, 1020, 1985},
        {"GeoJP2 box in metres", CajaGeoJP2(0.5, 0.5, 1000, 2000, metros), "", "", 1000, 2000, 1020, 1985},
        {"GML box in metres: its origin is the first pixel's centre",
         CajaGML("urn:ogc:def:crs:EPSG::25830", 1000.25, 1999.75, 0.5, 0, 0, -0.5), "", "", 1000, 2000, 1020, 1985},
        {"the box wins over a world file", CajaGeoJP2(2, 2, 500, 600, metros), "j2w", Mundo(0.5, -0.5, 1000, 2000),
         500, 600, 580, 540},
        {"no georeference: upper-left corner at the origin, one unit a pixel", "", "", "", 0, 0, 40, -30},
    };
    int n = 0;
    for (const auto& c : casos) {
        const std::string nombre = "orto" + std::to_string(n++);
        const std::string ruta = Imagen(nombre, c.cajas);
        if (c.extensionMundo[0] != '\0')
            EscribirFichero(carpeta + nombre + "." + c.extensionMundo, c.mundo);
        CImagenEcw imagen;
        ASSERT_TRUE(imagen.Cargar(ruta.c_str())) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Esquina1().x, c.x1) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Esquina1().y, c.y1) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Esquina2().x, c.x2) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Esquina2().y, c.y2) << c.caso;
        // y falls from the first corner to the second, so the second one holds the minimum.
        EXPECT_DOUBLE_EQ(imagen.Extension().YMin(), c.y2) << c.caso;
        EXPECT_EQ(imagen.Tipo(), ITEM_IMAGEN_ECW);
        // The check that runs before an image joins a project has to accept whatever the item
        // itself can load.
        char error[LONGITUD_ERROR_IMAGEN] = "";
        EXPECT_EQ(ComprobarImagenEcw(error, ruta.c_str()), 1) << c.caso << ": " << error;
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaEcw, ImagesInDegreesOrFeetAreRefusedByTheCheckAndNotDrawn)
{
    // The first two cases are the same grid in degrees. The GML one gives latitude first and the
    // centre of the first pixel, so 40.4 - 0.00005 = 40.39995 and -3.7 + 0.00005 = -3.69995. In
    // the third, key 3076 gives the unit as feet and no datum is named, which leaves that place
    // blank in the message.
    const struct {
        const char* caso;
        std::string cajas;
        const char* texto;
    } casos[] = {
        {"GeoJP2 box, geographic", CajaGeoJP2(0.0001, 0.0001, -3.7, 40.4, {{1024, 2}, {2048, 4326}}),
         "Imagen inválida.Unidades: Grados,Datum: EPSG:4326 , Proyección: GEODETIC."},
        {"GML box, geographic in latitude-longitude order",
         CajaGML("urn:ogc:def:crs:EPSG::4326", 40.39995, -3.69995, 0, 0.0001, -0.0001, 0),
         "Imagen inválida.Unidades: Grados,Datum: EPSG:4326 , Proyección: GEODETIC."},
        {"GeoJP2 box, projected in feet", CajaGeoJP2(1, 1, 6000000, 2000000, {{1024, 1}, {3072, 2227}, {3076, 9002}}),
         "Imagen inválida.Unidades: Pies,Datum:  , Proyección: EPSG:2227."},
    };
    for (const auto& c : casos) {
        const std::string ruta = Imagen("grados", c.cajas);
        char error[LONGITUD_ERROR_IMAGEN] = "";
        EXPECT_EQ(ComprobarImagenEcw(error, ruta.c_str()), 0) << c.caso;
        EXPECT_STREQ(error, c.texto) << c.caso;

        prueba_cad::VentanaPrueba cad(100, 100);
        // Handed to the window further down and not deleted here. The pointer is used only while
        // cad is alive.
        auto* imagen = new CImagenEcw;
        EXPECT_FALSE(imagen->Cargar(ruta.c_str())) << c.caso;
        EXPECT_FALSE(imagen->Activa()) << c.caso;
        cad.AnadirElemento("grados.jp2", imagen);
        // The view takes in longitude -3.7 and latitude 40.4, so for the images in degrees the
        // count of zero comes from the refusal and not from lying out of view.
        cad.ZoomVentana(Punto3D{-10, 30, 0}, Punto3D{10, 50, 0});
        cad.Redibujar();
        EXPECT_EQ(imagen->RegionesLeidas(), 0) << c.caso;
    }
    EXPECT_TRUE(cuadros.Texts().empty()) << "the item refuses them silently";
}

TEST_F(PruebaEcw, FilesThatDoNotOpenSayWhy)
{
    const std::string ecw = carpeta + "vuelo.ecw";
    // The length is given because the bytes include zeros, at which a string built from the
    // pointer alone would end. The same goes for the JP2 signature below, whose 12 bytes are
    // whole, so that the damage starts after it.
    EscribirFichero(ecw, std::string("\x01\x00\x00\x00\x02\x10", 6) + "ECW data that we cannot read");
    const std::string cabeceraRota = carpeta + "rota.jp2";
    EscribirFichero(cabeceraRota, std::string("\x00\x00\x00\x0CjP  \r\n\x87\n", 12) + "not the rest of a JP2 file");
    // This file is never created.
    const std::string ausente = carpeta + "no_existe.jp2";
    const struct {
        const char* caso;
        std::string ruta;
        std::string texto;
    } casos[] = {
        {"an ECW file", ecw, FormatearTexto("%s\n%s", NO_SOPORTADO, ecw.c_str())},
        {"a damaged JPEG 2000 is not a lack of memory", cabeceraRota,
         FormatearTexto("%s\n%s", LeeMensaje(0, 9, 29), cabeceraRota.c_str())},
        {"a missing file", ausente, FormatearTexto("%s\n%s", LeeMensaje(0, 9, 27), ausente.c_str())},
    };
    for (const auto& c : casos) {
        cuadros.shown.clear();
        char error[LONGITUD_ERROR_IMAGEN] = "";
        // The check returns the reason in the buffer and shows no box, while the item shows the
        // same text in a box. This differs from images refused for their units or their world
        // file, where the item stays silent.
        EXPECT_EQ(ComprobarImagenEcw(error, c.ruta.c_str()), 0) << c.caso;
        EXPECT_EQ(std::string(error), c.texto) << c.caso;
        CImagenEcw imagen;
        EXPECT_FALSE(imagen.Cargar(c.ruta.c_str())) << c.caso;
        EXPECT_FALSE(imagen.Activa()) << c.caso;
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.texto}) << c.caso;
    }
}

// The world file beside an image without a georeference of its own places
// it: one with a line that holds no number it takes, or a turned one, refuses
// the image, naming the line and its value, rather than leaving it at the
// origin. The item refuses it silently, as it does a JPEG's.
TEST_F(PruebaEcw, AWorldFileThatDoesNotReadRefusesTheImage)
{
    // Has no georeference of its own, so its place depends entirely on the file beside it.
    const std::string ruta = Imagen("mundo_malo");
    const std::string j2w = carpeta + "mundo_malo.j2w";
    struct Caso {
        std::string caso, mundo, texto;
    };
    std::vector<Caso> casos;
    for (const ostrel::testing::NumeroMalo& malo : ostrel::testing::NUMEROS_MALOS)
        casos.push_back({std::string("x ") + malo.por, "0.5\n0\n0\n-0.5\n" + std::string(malo.texto) + "\n2000\n",
                         FormatearMensaje(CATALOGO_COMUN, 10, 216, 5, j2w, malo.texto)});
    casos.push_back({"a turned world file", Mundo(0.5, -0.5, 1000, 2000, "0.1"),
                     FormatearTexto("%s\n%s", LeeMensaje(0, 10, 74), j2w.c_str())});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Rewrites the same world file for each case; the image stays the same.
        EscribirFichero(j2w, c.mundo);
        cuadros.shown.clear();
        char error[LONGITUD_ERROR_IMAGEN] = "";
        EXPECT_EQ(ComprobarImagenEcw(error, ruta.c_str()), 0);
        EXPECT_EQ(std::string(error), c.texto);
        CImagenEcw imagen;
        EXPECT_FALSE(imagen.Cargar(ruta.c_str()));
        EXPECT_FALSE(imagen.Activa());
        EXPECT_TRUE(cuadros.Texts().empty());
    }
    // A JPEG's world file beside it is the image's when it has no ".j2w".
    std::remove(j2w.c_str());
    EscribirFichero(carpeta + "mundo_malo.jpgw", "0.5\n0\n0\n-0.5\n1000\n0x10\n");
    char error[LONGITUD_ERROR_IMAGEN] = "";
    EXPECT_EQ(ComprobarImagenEcw(error, ruta.c_str()), 0);
    EXPECT_EQ(std::string(error), FormatearMensaje(CATALOGO_COMUN, 10, 216, 6, carpeta + "mundo_malo.jpgw", "0x10"));
}

// A GML box whose origin holds a value that is no number whole gives no
// georeference: the image lies where the world file beside it says, not at
// the value's leading digits; without a world file it is refused, not left
// at the origin. A turned grid in the box is the same.
TEST_F(PruebaEcw, AGmlNumberThatIsNoNumberWholePlacesNothing)
{
    struct Caso {
        std::string caso, cajas;
    };
    std::vector<Caso> casos;
    // The box is built from texts, so that a value which is no number can stand in it. The second
    // coordinate and both offsets are good, which leaves the first coordinate as the only fault.
    for (const ostrel::testing::NumeroMalo& malo : ostrel::testing::NUMEROS_MALOS)
        casos.push_back({malo.por, CajaGMLTextos("urn:ogc:def:crs:EPSG::25830",
                                                 "<gml:pos>" + std::string(malo.texto) + " 4500000.875</gml:pos>",
                                                 "0.25 0", "0 -0.25")});
    // Here the numbers are good, but the 0.1 in the first offset turns the grid.
    casos.push_back({"a turned grid", CajaGML("urn:ogc:def:crs:EPSG::25830", 500000, 4500000, 0.25, 0.1, 0, -0.25)});
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string nombre = "gml_malo" + std::to_string(n++);
        const std::string ruta = Imagen(nombre, c.cajas);
        const std::string j2w = carpeta + nombre + ".j2w";
        EscribirFichero(j2w, Mundo(0.5, -0.5, 1000.25, 1999.75));
        CImagenEcw imagen;
        ASSERT_TRUE(imagen.Cargar(ruta.c_str()));
        // These corners come from the world file: 1000.25 - 0.25 = 1000, 1999.75 + 0.25 = 2000 and
        // 1000 + 40 x 0.5 = 1020. The box's own origin would give values near 500000 or 4500000.
        EXPECT_DOUBLE_EQ(imagen.Esquina1().x, 1000);
        EXPECT_DOUBLE_EQ(imagen.Esquina1().y, 2000);
        EXPECT_DOUBLE_EQ(imagen.Esquina2().x, 1020);

        // The same image without its world file has nothing left to place it and must be refused.
        // A new item is loaded, because the first one is already placed.
        std::remove(j2w.c_str());
        char error[LONGITUD_ERROR_IMAGEN] = "";
        EXPECT_EQ(ComprobarImagenEcw(error, ruta.c_str()), 0);
        EXPECT_EQ(std::string(error), FormatearTexto("%s\n%s", LeeMensaje(0, 10, 217), ruta.c_str()));
        CImagenEcw sinMundo;
        EXPECT_FALSE(sinMundo.Cargar(ruta.c_str()));
        EXPECT_FALSE(sinMundo.Activa());
    }
    EXPECT_TRUE(cuadros.Texts().empty()) << "the item refuses them silently";
}

// The window shows the world box (0,0)-(40,30) at about one pixel a unit.
class VentanaImagen : public prueba_cad::VentanaPrueba {
public:
    VentanaImagen() : VentanaPrueba(200, 150) {}

    // Redraws at once, since Pixel reads what was last drawn and not what the zoom would show.
    void Ver(double x1, double y1, double x2, double y2)
    {
        ZoomVentana(Punto3D{x1, y1, 0}, Punto3D{x2, y2, 0});
        Redibujar();
    }
    // Takes world coordinates and reads the screen pixel they fall in, with the fraction cut off.
    // The tests therefore sample well inside a quadrant and not on its edge.
    COLORREF Pixel(double x, double y)
    {
        Punto3D p;
        MundoAPantalla(&p, Punto3D{x, y, 0});
        return DCDibujo()->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(PruebaEcw, DecodesOnlyThePartInViewAtTheWindowsSize)
{
    VentanaImagen cad;
    auto* imagen = new CImagenEcw;
    const std::string ruta = Imagen("plano");
    // The first centre is at (0, 30), so the image covers x -0.5 to 39.5 and y 0.5 to 30.5. The
    // points sampled below keep clear of that half unit.
    EscribirFichero(carpeta + "plano.j2w", Mundo(1, -1, 0, 30));
    ASSERT_TRUE(imagen->Cargar(ruta.c_str()));
    cad.AnadirElemento("plano.jp2", imagen);

    cad.Ver(-10, -10, 50, 40);
    EXPECT_EQ(cad.Pixel(5, 25), RGB(255, 0, 0));
    EXPECT_EQ(cad.Pixel(35, 25), RGB(0, 255, 0));
    EXPECT_EQ(cad.Pixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(cad.Pixel(35, 5), RGB(255, 255, 255));
    EXPECT_EQ(cad.Pixel(-5, 15), prueba_cad::BLANCO) << "nothing outside the image";
    const int leidas = imagen->RegionesLeidas();
    EXPECT_GE(leidas, 1);

    // Only the right half in view, the view running past the image.
    cad.Ver(25, 0, 65, 30);
    EXPECT_EQ(cad.Pixel(30, 25), RGB(0, 255, 0));
    EXPECT_EQ(cad.Pixel(30, 5), RGB(255, 255, 255));
    EXPECT_EQ(cad.Pixel(50, 15), prueba_cad::BLANCO);
    int verdes = 0;
    for (int x = 0; x < 200; x++)
        verdes += cad.DCDibujo()->GetPixel(x, 10) == RGB(0, 255, 0);
    EXPECT_GT(verdes, 40) << "the visible part fills its share of the view";

    // Zoomed in within one image pixel: that pixel fills the view.
    cad.Ver(10.2, 20.2, 10.4, 20.4);
    EXPECT_EQ(cad.DCDibujo()->GetPixel(100, 75), RGB(255, 0, 0));

    // Entirely outside: nothing drawn and nothing decoded.
    const int antes = imagen->RegionesLeidas();
    cad.Ver(100, 100, 140, 130);
    EXPECT_EQ(prueba_cad::PixelesPintados(cad.DCDibujo(), 0, 0, 200, 130), 0);
    EXPECT_EQ(imagen->RegionesLeidas(), antes);
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaEcw, ReferencePointAndInformationTakeTheNearerCorner)
{
    const std::string ruta = Imagen("info");
    // The centre (100.5, 229.5) puts the corners at (100, 230) and (140, 200).
    EscribirFichero(carpeta + "info.j2w", Mundo(1, -1, 100.5, 229.5));
    CImagenEcw imagen;
    ASSERT_TRUE(imagen.Cargar(ruta.c_str()));
    Punto3D p;
    // (139, 201) is one unit from (140, 200) on each axis and far from the other corner, so that
    // corner is the one returned.
    EXPECT_EQ(imagen.PuntoReferencia(&p, Punto3D{139, 201, 0}, nullptr), 1);
    EXPECT_DOUBLE_EQ(p.x, 140);
    EXPECT_DOUBLE_EQ(p.y, 200);
    InfoElementoCAD info;
    imagen.Info(&info, Punto3D{101, 229, 0}, nullptr);
    // An ASSERT, because the next line reads the first entry. Its label is the file's name without
    // the folder.
    ASSERT_EQ(info.detalle.NumElementos(), 1);
    EXPECT_STREQ(info.detalle[0].etiqueta, "info.jp2");
    // The text gives the name, both corners and then the point asked about, (101, 229), just as it
    // was passed and not moved to the corner.
    EXPECT_EQ(std::string(info.texto),
              FormatearMensaje(0, 9, 32, "info.jp2", 100.0, 230.0, 140.0, 200.0, 101.0, 229.0));
}

} // namespace
