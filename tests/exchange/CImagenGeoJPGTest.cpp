// The geo-referenced JPEG item: placed by its world file, decoded on its
// first drawing and stretched into the part of the view it covers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ImagenesPrueba.h"
#include "app/CuadrosMensaje.h"
#include "cad/InfoElementoCAD.h"
#include "exchange/CImagenGeoJPG.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/cad/EntornoCAD.h"

using namespace prueba_intercambio;
using ostrel::testing::EscribirFichero;

namespace {

// The tests take a geo-referenced JPEG from its files on disk to pixels in a window. The fixture
// writes the image and its world file into a private folder, Cargar reads them and fixes the
// corners, and the window tests add the item, zoom and sample what was painted. Message boxes land
// in the shared recorder, so a test can demand a given text or silence. The order counts: an item
// is loaded before it is added, and a view is set before its pixels are read. Expected corners are
// worked out from this size of 40 by 30 pixels.
constexpr int ANCHO_CIMAGEN_GEO_JPG = 40;
constexpr int ALTO_CIMAGEN_GEO_JPG = 30;

class PruebaImagen : public prueba_cad::PruebaCAD {
protected:
    std::string carpeta = ostrel::testing::PrivateFolder();
    ostrel::testing::MessageBoxRecorder cuadros;

    // The quadrant image with its world file; the path of the image.
    std::string Imagen(const std::string& nombre, const std::string& mundo)
    {
        // Cargar is given the image's path alone, so the world file has to share its folder and
        // stem to be found.
        const std::string ruta = carpeta + nombre + ".jpg";
        // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(JPEGCuadrantes(ruta, ANCHO_CIMAGEN_GEO_JPG, ALTO_CIMAGEN_GEO_JPG));
        EscribirFichero(carpeta + nombre + ".jpgw", mundo);
        return ruta;
    }
};

TEST_F(PruebaImagen, TheWorldFilePlacesTheCorners)
{
    const struct {
        const char* caso;
        std::string mundo;
        double x1, y1, x2, y2;
    } casos[] = {
        // Lines 5 and 6 name the centre of the corner pixel: the edges lie
        // half a pixel out.
        {"y size negative: line 6 is the top row", Mundo(0.5, -0.5, 1000.25, 1999.75), 1000, 2000, 1020, 1985},
        {"y size positive: line 6 is the bottom row", Mundo(0.5, 0.5, 1000.25, 1985.25), 1000, 2000, 1020, 1985},
        {"rotation terms of negative zero", Mundo(2, -2, 0, 0, "-0.0", "-0"), -1, 1, 79, -59},
    };
    for (const auto& c : casos) {
        CImagenGeoJPG imagen;
        ASSERT_TRUE(imagen.Cargar(Imagen("foto", c.mundo).c_str())) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Esquina1().x, c.x1) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Esquina1().y, c.y1) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Esquina2().x, c.x2) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Esquina2().y, c.y2) << c.caso;
        EXPECT_DOUBLE_EQ(imagen.Extension().XMin(), c.x1) << c.caso;
        // Corner 1 is the upper left and corner 2 the lower right, so the smallest y comes from
        // corner 2.
        EXPECT_DOUBLE_EQ(imagen.Extension().YMin(), c.y2) << c.caso;
        EXPECT_EQ(imagen.Tipo(), ITEM_IMAGEN_JPG);
    }
    // A rotation term written as "-0.0" or "-0" equals zero and must not raise the rotation
    // message.
    EXPECT_TRUE(cuadros.Texts().empty());
}

// The world file may come under the names other programs give it: the
// ".jgw" of JPEG images or the generic ".wld", in any letter case; the
// program's own ".jpgw" goes first when there are two.
TEST_F(PruebaImagen, TheCommonWorldFileNamesAreReadToo)
{
    const struct {
        const char* caso;
        std::vector<std::pair<const char*, std::string>> mundos;  // extension, content
        double x1, y1;
    } casos[] = {
        {".jgw", {{".jgw", Mundo(0.5, -0.5, 1000.25, 1999.75)}}, 1000, 2000},
        {".wld", {{".wld", Mundo(0.5, -0.5, 3000.25, 3999.75)}}, 3000, 4000},
        {".JGW in capitals", {{".JGW", Mundo(0.5, -0.5, 5000.25, 5999.75)}}, 5000, 6000},
        {".jpgw before .jgw", {{".jgw", Mundo(0.5, -0.5, 1000.25, 1999.75)}, {".jpgw", Mundo(1, -1, 0.5, -0.5)}}, 0, 0},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new stem for each case: with one shared name, the ".jgw" left by the first case would
        // still lie beside the ".wld" of the second and could be read in its place.
        const std::string nombre = "foto" + std::to_string(++n);
        const std::string ruta = carpeta + nombre + ".jpg";
        ASSERT_TRUE(JPEGCuadrantes(ruta, ANCHO_CIMAGEN_GEO_JPG, ALTO_CIMAGEN_GEO_JPG));
        // In the last case the two world files give different corners, (1000, 2000) and (0, 0), so
        // the corner read tells which of them was used.
        for (const auto& [extension, contenido] : c.mundos)
            EscribirFichero(carpeta + nombre + extension, contenido);
        CImagenGeoJPG imagen;
        ASSERT_TRUE(imagen.Cargar(ruta.c_str()));
        EXPECT_DOUBLE_EQ(imagen.Esquina1().x, c.x1);
        EXPECT_DOUBLE_EQ(imagen.Esquina1().y, c.y1);
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaImagen, RotatedOrMissingWorldFilesRefuseTheImage)
{
    // The flag separates two kinds of refusal: a rotated image is explained to the user, while a
    // world file short of a line is refused without a word.
    const struct {
        const char* caso;
        std::string mundo;
        bool aviso;
    } casos[] = {
        {"first rotation term", Mundo(1, -1, 0, 0, "0.001", "0"), true},
        {"second rotation term", Mundo(1, -1, 0, 0, "0", "-2"), true},
        {"five lines", "1\n0\n0\n-1\n5\n", false},
    };
    for (const auto& c : casos) {
        // The recorder gathers boxes over the whole test, so it is emptied for the comparison
        // below to see this case alone.
        cuadros.shown.clear();
        CImagenGeoJPG imagen;
        EXPECT_FALSE(imagen.Cargar(Imagen("girada", c.mundo).c_str())) << c.caso;
        EXPECT_FALSE(imagen.Activa()) << c.caso;
        EXPECT_EQ(cuadros.Texts(), c.aviso ? std::vector<std::string>{LeeMensaje(0, 10, 74)} : std::vector<std::string>{})
            << c.caso;
    }
    cuadros.shown.clear();
    // Here neither the image nor a world file exists; the next item has its world file but no
    // image.
    CImagenGeoJPG sinMundo;
    EXPECT_FALSE(sinMundo.Cargar((carpeta + "sin_mundo.jpg").c_str()));
    CImagenGeoJPG sinImagen;
    EscribirFichero(carpeta + "sin_imagen.jpgw", Mundo(1, -1, 0, 0));
    EXPECT_FALSE(sinImagen.Cargar((carpeta + "sin_imagen.jpg").c_str()));
    // Both images get a good, unrotated world file, so the refusal can come only from the bytes of
    // the JPEG.
    for (const auto& [nombre, bytes] : {std::pair{"enorme", JPEGDeclarado(58688, 8480, 100, true)},
                                        std::pair{"cortada", JPEGDeclarado(40, 30, 100, false)}}) {
        EscribirFichero(carpeta + nombre + ".jpg", bytes);
        EscribirFichero(carpeta + nombre + ".jpgw", Mundo(1, -1, 0, 0));
        CImagenGeoJPG imagen;
        EXPECT_FALSE(imagen.Cargar((carpeta + nombre + ".jpg").c_str())) << nombre;
        EXPECT_FALSE(imagen.Activa()) << nombre;
    }
    EXPECT_TRUE(cuadros.Texts().empty()) << "the loader drops such images silently";
}

// The window shows the world box (0,0)-(40,30) at one pixel a unit: the
// image's quadrants land where its world file puts them.
class VentanaImagenCImagenGeoJPG : public prueba_cad::VentanaPrueba {
public:
    // The tests that read the surface directly count on this size: they scan 200 columns and take
    // (100, 75) as the middle.
    VentanaImagenCImagenGeoJPG() : VentanaPrueba(200, 150) {}

    void Ver(double x1, double y1, double x2, double y2)
    {
        ZoomVentana(Punto3D{x1, y1, 0}, Punto3D{x2, y2, 0});
        Redibujar();
    }
    // Converts with the view of the last Ver and reads the surface its redraw left. The cast drops
    // the fraction of a pixel, so the tests sample points well inside a quadrant and not on its
    // edges.
    COLORREF Pixel(double x, double y)
    {
        Punto3D p;
        MundoAPantalla(&p, Punto3D{x, y, 0});
        return DCDibujo()->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(PruebaImagen, DrawsOnlyThePartInViewStretched)
{
    VentanaImagenCImagenGeoJPG cad;
    auto* imagen = new CImagenGeoJPG;
    // Half a pixel out from the centre (0, 30), the image covers x from -0.5 to 39.5 and y from
    // 0.5 to 30.5.
    ASSERT_TRUE(imagen->Cargar(Imagen("plano", Mundo(1, -1, 0, 30)).c_str()));
    cad.AnadirElemento("plano.jpg", imagen);

    // Whole image in view.
    cad.Ver(-10, -10, 50, 40);
    // The quadrants are red and green above, blue and white below. JPEG does not keep colours
    // exactly, hence Parecido; the bare background is compared for equality.
    EXPECT_TRUE(Parecido(cad.Pixel(5, 25), RGB(255, 0, 0)));
    EXPECT_TRUE(Parecido(cad.Pixel(35, 25), RGB(0, 255, 0)));
    EXPECT_TRUE(Parecido(cad.Pixel(5, 5), RGB(0, 0, 255)));
    EXPECT_TRUE(Parecido(cad.Pixel(35, 5), RGB(255, 255, 255)));
    EXPECT_EQ(cad.Pixel(-5, 15), prueba_cad::BLANCO) << "nothing outside the image";

    // Only the right half in view, the view running past the image.
    cad.Ver(25, 0, 65, 30);
    EXPECT_TRUE(Parecido(cad.Pixel(30, 25), RGB(0, 255, 0)));
    EXPECT_TRUE(Parecido(cad.Pixel(30, 5), RGB(255, 255, 255)));
    EXPECT_EQ(cad.Pixel(50, 15), prueba_cad::BLANCO);
    int verdes = 0;
    // Row 10 crosses the green quadrant. With 40 units over 200 pixels, the visible 14.5 units
    // take about 72 columns; copied without stretching they would take about 15 and fail the check
    // below.
    for (int x = 0; x < 200; x++)
        verdes += Parecido(cad.DCDibujo()->GetPixel(x, 10), RGB(0, 255, 0));
    EXPECT_GT(verdes, 40) << "the visible part stretched to the view";

    // Zoomed in within one image pixel: that pixel still fills the view.
    cad.Ver(10.2, 20.2, 10.4, 20.4);
    // The view spans 0.2 units, inside the pixel of column 10 and row 10, so the part cut from the
    // image must not shrink to nothing when it is turned into whole pixels.
    EXPECT_TRUE(Parecido(cad.DCDibujo()->GetPixel(100, 75), RGB(255, 0, 0)));

    // Entirely outside.
    cad.Ver(100, 100, 140, 130);
    EXPECT_EQ(prueba_cad::PixelesPintados(cad.DCDibujo(), 0, 0, 200, 130), 0);
}

TEST_F(PruebaImagen, AnImageNeverPlacedIsNeverDrawn)
{
    VentanaImagenCImagenGeoJPG cad;
    cad.AnadirElemento("vacia", new CImagenGeoJPG);
    // The view is centred on the origin, where a drawing made from corners left at zero would
    // fall.
    cad.Ver(-10, -10, 10, 10);
    EXPECT_EQ(prueba_cad::PixelesPintados(cad.DCDibujo(), 0, 0, 200, 130), 0);
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaImagen, ADecodingFailureAtTheFirstDrawingShowsItsText)
{
    VentanaImagenCImagenGeoJPG cad;
    auto* imagen = new CImagenGeoJPG;
    const std::string ruta = Imagen("estropeada", Mundo(1, -1, 0, 30));
    ASSERT_TRUE(imagen->Cargar(ruta.c_str()));
    cad.AnadirElemento("estropeada.jpg", imagen);
    // The file is spoilt after Cargar has accepted it and before anything is drawn. Loading
    // therefore succeeds, and the failure appears when the first redraw decodes the image.
    EscribirFichero(ruta, "ya no es una imagen");
    cad.Ver(-10, -10, 50, 40);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], FormatearTexto("%s\n%s", LeeMensaje(0, 9, 29), ruta.c_str()));
    EXPECT_FALSE(imagen->Activa());
    // The top moves from 40 to 41 so that this is a different view and the item has a new chance
    // to draw.
    cad.Ver(-10, -10, 50, 41);
    EXPECT_EQ(cuadros.Texts().size(), 1u) << "disabled for good";
}

TEST_F(PruebaImagen, ReferencePointAndInformationTakeTheNearerCorner)
{
    CImagenGeoJPG imagen;
    ASSERT_TRUE(imagen.Cargar(Imagen("info", Mundo(1, -1, 100.5, 229.5)).c_str()));
    Punto3D p;
    // The item spans (100, 230) to (140, 200). The point (139, 201) is one unit from corner 2 on
    // both axes, so that corner is returned; the call needs no window.
    EXPECT_EQ(imagen.PuntoReferencia(&p, Punto3D{139, 201, 0}, nullptr), 1);
    EXPECT_DOUBLE_EQ(p.x, 140);
    EXPECT_DOUBLE_EQ(p.y, 200);
    EXPECT_EQ(imagen.PuntoReferencia(&p, Punto3D{101, 229, 0}, nullptr), 1);
    EXPECT_DOUBLE_EQ(p.x, 100);

    InfoElementoCAD info;
    // A leftover detail, there to show that Info empties the list before it adds its own: one
    // element is expected afterwards, not two.
    info.AnadirDetalle("antes", 0, 0, 0, "");
    imagen.Info(&info, Punto3D{101, 229, 0}, nullptr);
    ASSERT_EQ(info.detalle.NumElementos(), 1);
    EXPECT_STREQ(info.detalle[0].etiqueta, "info.jpg");
    EXPECT_DOUBLE_EQ(info.detalle[0].x, 100);
    EXPECT_DOUBLE_EQ(info.detalle[0].y, 230);
    EXPECT_EQ(info.tipo, 0);
    // The text gives corner 1, corner 2 and then the point asked about, not the corner nearest to
    // it.
    EXPECT_EQ(std::string(info.texto),
              FormatearMensaje(0, 9, 32, "info.jpg", 100.0, 230.0, 140.0, 200.0, 101.0, 229.0));
}

} // namespace
