// The WMS background item: at each redraw the map of the view is fetched
// and drawn (a real MapServer), failures are counted and told every third
// time, and a map that does not decode disables the item.
#include <gtest/gtest.h>

#include <string>

#include "ImagenesPrueba.h"
#include "ServidorMapas.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/InfoElementoCAD.h"
#include "exchange/CWmsCAD.h"
#include "platform/UrlMon.h"
#include "platform/WaitCursor.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/cad/EntornoCAD.h"
#include "tests/platform/HttpTestServer.h"

using namespace prueba_intercambio;
using ostrel::testing::HttpRoute;
using ostrel::testing::HttpTestServer;

namespace {

// Runs the WMS item in a window of 200 by 120 pixels against a map server or canned HTTP answers.
// Changing the view makes the item request a map, store it in the fixture's file and draw it; a
// failed download is counted, and bytes that do not decode disable the item. The fixture
// configures the item before adding it, since the configuration takes the window's size at that
// moment. The tests vary the view slightly between redraws so that each is a new one.
class VentanaMapa : public prueba_cad::VentanaPrueba {
public:
    VentanaMapa() : VentanaPrueba(200, 120) {}

    // One redraw for the given window.
    void Ver(double x1, double y1, double x2, double y2) { ZoomVentana(Punto3D{x1, y1, 0}, Punto3D{x2, y2, 0}); }
    COLORREF Pixel(double x, double y)
    {
        Punto3D p;
        MundoAPantalla(&p, Punto3D{x, y, 0});
        return DCDibujo()->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

class PruebaWms : public prueba_cad::PruebaCAD {
protected:
    // A map item of `direccion` in `cad`'s layer "WMS", first window the site.
    CWmsCAD* Mapa(VentanaMapa& cad, const std::string& direccion)
    {
        // The test keeps a plain pointer for its checks and never deletes it: the item stays with
        // the window it is added to.
        auto* mapa = new CWmsCAD;
        mapa->Configurar(&cad, fichero.c_str(), direccion.c_str(), "EPSG:25830", CAPAS_MAPA_PRUEBA, 452000,
                         4478000, 452100, 4478060);
        cad.AnadirElemento("WMS", mapa);
        return mapa;
    }

    // The path where the fetched map is kept. Its name comes back in the item's information and
    // its whole path in the decoding error.
    std::string fichero = std::string(ostrel::testing::PrivateFolder()) + "wms.jpg";
    ostrel::testing::MessageBoxRecorder cuadros;
};

TEST_F(PruebaWms, EachRedrawFetchesTheMapOfTheView)
{
    ServidorMapas servidor;
    ASSERT_TRUE(servidor.Funciona());
    VentanaMapa cad;
    CWmsCAD* mapa = Mapa(cad, servidor.Direccion());
    EXPECT_EQ(mapa->Ancho(), 200) << "the window's size at configuration";
    EXPECT_EQ(mapa->Alto(), 120);
    // The configured site is 100 by 60 units, the same shape as the window, which gives about 2
    // pixels a unit.
    cad.ZoomExtension();
    cad.Redibujar();
    // The wait cursor set for the download must be released again, or it would stay on after the
    // redraw.
    EXPECT_EQ(ostrel::platform::WaitCursorDepth(), 0);
    EXPECT_TRUE(Parecido(cad.Pixel(452075, 4478012), RGB(70, 120, 190))) << "the pond";
    EXPECT_TRUE(Parecido(cad.Pixel(452028, 4478046), RGB(196, 92, 64))) << "the plot";
    EXPECT_TRUE(Parecido(cad.Pixel(452050, 4478028), RGB(110, 110, 110))) << "the road";
    EXPECT_TRUE(Parecido(cad.Pixel(452005, 4478005), RGB(214, 226, 190))) << "the field";

    // Zoomed on the plot's corner: a new map of that window alone.
    cad.Ver(452036, 4478026, 452056, 4478038);
    // The corners are compared with the view the window really took, read back here, and not with
    // the numbers passed to Ver.
    RectanguloEnvolvente vista;
    cad.Ventana(&vista);
    EXPECT_DOUBLE_EQ(mapa->Esquina1().x, vista.EsquinaMinima().x);
    EXPECT_DOUBLE_EQ(mapa->Esquina1().y, vista.EsquinaMaxima().y) << "corner 1 is the upper-left corner";
    EXPECT_DOUBLE_EQ(mapa->Esquina2().x, vista.EsquinaMaxima().x);
    EXPECT_TRUE(Parecido(cad.Pixel(452040, 4478037), RGB(196, 92, 64)));
    EXPECT_TRUE(Parecido(cad.Pixel(452050, 4478034), RGB(214, 226, 190)));
    EXPECT_TRUE(Parecido(cad.Pixel(452050, 4478028), RGB(110, 110, 110))) << "the road as wide as asked in pixels";
    EXPECT_EQ(mapa->Fallos(), 0);
    EXPECT_TRUE(cuadros.Texts().empty());

    Punto3D p;
    // The x asked for, 452059, lies beyond the right edge of the view, near 452056, so the nearer
    // corner is on the right, corner 2.
    mapa->PuntoReferencia(&p, Punto3D{452059, 4478031, 0}, &cad);
    EXPECT_DOUBLE_EQ(p.x, mapa->Esquina2().x);
    InfoElementoCAD info;
    mapa->Info(&info, Punto3D{452041, 4478041, 0}, &cad);
    ASSERT_EQ(info.detalle.NumElementos(), 1);
    EXPECT_STREQ(info.detalle[0].etiqueta, "wms.jpg");
}

TEST_F(PruebaWms, EveryThirdFailureIsToldAndHidesTheLayer)
{
    // Three ways to fail: a service exception, of which the last text is the one shown; a page
    // that arrives with success but is no map; and, below, a path without a route, answered with
    // 404.
    HttpTestServer servidor({
        {"/excepcion", HttpRoute::Ok("<ServiceExceptionReport version=\"1.1.1\">\n"
                                     "<ServiceException>Primera</ServiceException>\n"
                                     "<ServiceException>Capa no definida</ServiceException>\n"
                                     "</ServiceExceptionReport>\n")},
        {"/pagina", HttpRoute::Ok("<html>Mantenimiento</html>")},
    });
    ASSERT_TRUE(servidor.Running());
    // The server's own words, else the code and what failed.
    for (const auto& [ruta, texto] :
         {std::pair<std::string, std::string>{"/excepcion", "Capa no definida"},
          {"/pagina", std::string("WMS Error : 16\n") + LeeMensaje(0, 10, 213)},
          {"/no-hay-tal", "WMS Error : 16\n" + FormatearTexto(LeeMensaje(0, 10, 212), 404)}}) {
        // Layer visibility outlives a window. The previous case ended with "WMS" hidden, and
        // without this call the next item would start hidden.
        CBrenzCAD::OlvidarVisibilidadCapas();
        VentanaMapa cad;
        CWmsCAD* mapa = Mapa(cad, servidor.Url(ruta));
        // The upper y goes 60, 61, 62 over the three calls, so each is a change of view and counts
        // one failure.
        cad.Ver(452000, 4478000, 452100, 4478060);
        cad.Ver(452000, 4478000, 452100, 4478061);
        EXPECT_EQ(mapa->Fallos(), 2) << ruta;
        EXPECT_TRUE(cuadros.Texts().empty()) << ruta;
        EXPECT_EQ(prueba_cad::PixelesPintados(cad.DCDibujo(), 0, 0, 200, 120), 0) << "nothing drawn";
        cad.Ver(452000, 4478000, 452100, 4478062);
        ASSERT_EQ(cuadros.Texts().size(), 1u) << ruta;
        EXPECT_EQ(cuadros.Texts()[0], texto);
        EXPECT_EQ(mapa->Fallos(), 0) << "counted again from zero";
        // Hiding the layer is what stops the requests here; the item itself stays active, so
        // showing the layer again is enough to resume.
        EXPECT_FALSE(cad.Capas().Visible("WMS")) << ruta;
        EXPECT_TRUE(mapa->Activa()) << "download failures never disable it";
        EXPECT_EQ(ostrel::platform::WaitCursorDepth(), 0);
        cuadros.shown.clear();
    }
}

TEST_F(PruebaWms, AMapThatDoesNotDecodeDisablesTheItem)
{
    // JPEG's start, then nothing a decoder can use.
    HttpTestServer servidor({{"/rota", HttpRoute::Ok("\xFF\xD8\xFF\xE0 no es un mapa")}});
    ASSERT_TRUE(servidor.Running());
    VentanaMapa cad;
    CWmsCAD* mapa = Mapa(cad, servidor.Url("/rota"));
    cad.Ver(452000, 4478000, 452100, 4478060);
    // This failure is told at the first redraw, not at the third: the download itself succeeded,
    // so the failure count plays no part.
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], FormatearTexto("%s\n%s", LeeMensaje(0, 9, 29), fichero.c_str()));
    EXPECT_FALSE(mapa->Activa());
    // The requests are counted before the next redraw, so the comparison does not depend on how
    // many the first one made.
    const int pedidos = servidor.Requests();
    cad.Ver(452000, 4478000, 452100, 4478061);
    EXPECT_EQ(servidor.Requests(), pedidos) << "a disabled item asks for nothing";
    EXPECT_EQ(cuadros.Texts().size(), 1u);
}

TEST_F(PruebaWms, AResizedWindowKeepsAskingTheConfiguredSize)
{
    // An empty answer will do, because the test looks at the request. With so few redraws its
    // failures stay below the three that would show a message.
    HttpTestServer servidor({{"/wms", HttpRoute::Ok("")}});
    ASSERT_TRUE(servidor.Running());
    VentanaMapa cad;
    Mapa(cad, servidor.Url("/wms"));
    // The resize comes after Mapa has configured the item at 200 by 120; the request must keep
    // those numbers and not take 320 by 240.
    cad.FijarTamanoVentana(320, 240);
    cad.Regenerar();
    cad.Ver(452000, 4478000, 452100, 4478060);
    EXPECT_NE(servidor.LastTarget().find("&WIDTH=200&HEIGHT=120&"), std::string::npos) << servidor.LastTarget();
    EXPECT_NE(servidor.LastTarget().find("&FORMAT=image/jpeg&"), std::string::npos);
}

} // namespace
