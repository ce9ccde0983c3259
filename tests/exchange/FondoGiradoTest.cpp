// Backgrounds on a turned map: a geo-referenced JPEG, a JPEG 2000 and a WMS
// map land where their georeference puts them whatever the drawing window's
// turn, drawn turned with the map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "FondosPrueba.h"
#include "ImagenesPrueba.h"
#include "Jpeg2000Prueba.h"
#include "ServidorMapas.h"
#include "exchange/CImagenEcw.h"
#include "exchange/CWmsCAD.h"
#include "exchange/ColocacionRaster.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/cad/EntornoCAD.h"

using namespace prueba_intercambio;
using ostrel::testing::EscribirFichero;

namespace {

// The board: 40 x 30 pixels in squares of 10, the upper-left square red and
// the others green and blue in turn, so that its corner and its turn show.
constexpr int ANCHO_TABLERO = 40;
constexpr int ALTO_TABLERO = 30;
constexpr int LADO_CASILLA = 10;
constexpr COLORREF ROJO_TABLERO = RGB(255, 0, 0);

COLORREF Casilla(int columna, int fila)
{
    if (columna == 0 && fila == 0)
        return ROJO_TABLERO;
    return (columna + fila) % 2 ? RGB(0, 0, 255) : RGB(0, 160, 0);
}

COLORREF Tablero(int x, int y)
{
    return Casilla(x / LADO_CASILLA, y / LADO_CASILLA);
}

std::string Texto(COLORREF c)
{
    char t[32];
    std::snprintf(t, sizeof t, "RGB(%d, %d, %d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return t;
}

constexpr int ANCHO_VENTANA = 200;
constexpr int ALTO_VENTANA = 150;

class VentanaGirada : public prueba_cad::VentanaPrueba {
public:
    VentanaGirada() : VentanaPrueba(ANCHO_VENTANA, ALTO_VENTANA) {}

    // The view centred on `centro` at `escala` window pixels a metre, turned
    // by `giro` gon.
    void Ver(const Punto3D& centro, double escala, double giro)
    {
        const double mx = ANCHO_VENTANA / 2.0 / escala, my = ALTO_VENTANA / 2.0 / escala;
        ZoomVentana(Punto3D{centro.x - mx, centro.y - my, 0}, Punto3D{centro.x + mx, centro.y + my, 0});
        FijarRotacion(giro);
        Redibujar();
    }
    // The window pixel under a world point; false off the drawing area.
    bool Pixel(double x, double y, COLORREF* color)
    {
        Punto3D p;
        MundoAPantalla(&p, Punto3D{x, y, 0});
        const int px = static_cast<int>(std::floor(p.x)), py = static_cast<int>(std::floor(p.y));
        if (px < 0 || py < 0 || px >= ANCHO_VENTANA || py >= ALTO_VENTANA)
            return false;
        *color = DCDibujo()->GetPixel(px, py);
        return true;
    }
};

// The board whose upper-left corner is `esquina`, `tamano` metres a pixel,
// as the window shows it: each square's colour at its centre, the window's
// white just outside each edge, and its known corner within a pixel and a
// half of where the georeference puts it (red just inside, white just
// outside across either edge).
::testing::AssertionResult TableroEnSuSitio(VentanaGirada& cad, const Punto3D& esquina, double tamano, int tolerancia)
{
    COLORREF c;
    int vistas = 0;
    for (int fila = 0; fila < ALTO_TABLERO / LADO_CASILLA; fila++)
        for (int columna = 0; columna < ANCHO_TABLERO / LADO_CASILLA; columna++) {
            const double x = esquina.x + (columna + 0.5) * LADO_CASILLA * tamano;
            const double y = esquina.y - (fila + 0.5) * LADO_CASILLA * tamano;
            if (!cad.Pixel(x, y, &c))
                continue;
            vistas++;
            if (!Parecido(c, Casilla(columna, fila), tolerancia))
                return ::testing::AssertionFailure() << "square " << columna << "," << fila << " shows " << Texto(c);
        }
    if (vistas == 0)
        return ::testing::AssertionFailure() << "no square in view";

    const double ancho = ANCHO_TABLERO * tamano, alto = ALTO_TABLERO * tamano;
    const double fuera = 1.5 / cad.Escala();
    const struct {
        double x, y;
    } bordes[] = {
        {esquina.x + ancho / 2, esquina.y + fuera},         {esquina.x + ancho / 2, esquina.y - alto - fuera},
        {esquina.x - fuera, esquina.y - alto / 2},          {esquina.x + ancho + fuera, esquina.y - alto / 2},
        {esquina.x + ancho + fuera, esquina.y - alto - fuera},
    };
    for (const auto& b : bordes)
        if (cad.Pixel(b.x, b.y, &c) && c != prueba_cad::BLANCO)
            return ::testing::AssertionFailure() << "beyond an edge at " << b.x << "," << b.y << ": " << Texto(c);

    const double d = 1.1 / cad.Escala();
    if (!cad.Pixel(esquina.x + d, esquina.y - d, &c))
        return ::testing::AssertionFailure() << "the known corner is off the window";
    if (!Parecido(c, ROJO_TABLERO, tolerancia))
        return ::testing::AssertionFailure() << "inside the known corner: " << Texto(c);
    for (const auto& [dx, dy] : {std::pair{-d, d}, {d, d}, {-d, -d}})
        if (cad.Pixel(esquina.x + dx, esquina.y + dy, &c) && c != prueba_cad::BLANCO)
            return ::testing::AssertionFailure() << "outside the known corner (" << dx << "," << dy
                                                 << "): " << Texto(c);
    return ::testing::AssertionSuccess();
}

class PruebaFondoGirado : public prueba_cad::PruebaCAD {
protected:
    std::string carpeta = ostrel::testing::PrivateFolder();
    ostrel::testing::MessageBoxRecorder cuadros;

    // The board as a JPEG (no colour subsampling, so its squares keep sharp
    // edges) or a JPEG 2000, with a world file putting its upper-left corner
    // at `esquina`, `tamano` metres a pixel.
    std::string Imagen(const char* extension, const Punto3D& esquina, double tamano)
    {
        const std::string ruta = carpeta + "tablero." + extension;
        if (std::string(extension) == "jpg") {
            EscribirPixmap(ruta + ".ppm", ANCHO_TABLERO, ALTO_TABLERO, false, Tablero);
            EXPECT_TRUE(HacerJPEG(ruta + ".ppm", ruta, {"-sample", "1x1"}));
        } else {
            EXPECT_TRUE(JP2De(ruta, ANCHO_TABLERO, ALTO_TABLERO, Tablero));
        }
        // The world file names the centre of the corner pixel.
        const std::string mundo = Mundo(tamano, -tamano, esquina.x + tamano / 2, esquina.y - tamano / 2);
        EscribirFichero(carpeta + "tablero." + (std::string(extension) == "jpg" ? "jpgw" : "j2w"), mundo);
        return ruta;
    }
};

TEST_F(PruebaFondoGirado, TheBoardLandsWhereItsWorldFilePutsItAtEveryTurn)
{
    const Punto3D esquina{1000, 2030, 0};
    const struct {
        const char* caso;
        double giro;
        double tamano;  // metres a pixel
        double escala;  // window pixels a metre
        Punto3D centro;
    } casos[] = {
        {"north up", 0, 1, 2, {1020, 2015, 0}},
        {"a small turn", 12, 1, 2, {1020, 2015, 0}},
        {"a quarter turn", 100, 1, 2, {1020, 2015, 0}},
        {"past a half turn", 250, 1, 2, {1020, 2015, 0}},
        {"a quarter turn the other way", 300, 1, 2, {1020, 2015, 0}},
        {"zoomed on the corner, the board running off the window", 37, 1, 8, {1004, 2026, 0}},
        {"north up, zoomed on the corner", 0, 1, 8, {1004, 2026, 0}},
        // At 50 gon the window's corner reaches 43 m north of its centre,
        // beyond the view window's 37.5 m.
        {"in the window's corner only, outside the view window", 50, 0.25, 2, {1005, 2030 - 3.75 - 43, 0}},
    };
    for (const char* extension : {"jpg", "jp2"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(extension) + ": " + c.caso);
            VentanaGirada cad;
            const std::string ruta = Imagen(extension, esquina, c.tamano);
            cad.AnadirElemento("tablero", FondoCargado(extension, ruta));
            cad.Ver(c.centro, c.escala, c.giro);
            EXPECT_TRUE(TableroEnSuSitio(cad, esquina, c.tamano, std::string(extension) == "jpg" ? 40 : 0));
        }
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(PruebaFondoGirado, ATurnedViewAwayFromTheBoardDrawsAndDecodesNothing)
{
    for (const double giro : {0.0, 50.0, 100.0}) {
        VentanaGirada cad;
        auto* imagen = new CImagenEcw;
        ASSERT_TRUE(imagen->Cargar(Imagen("jp2", Punto3D{1000, 2030, 0}, 1).c_str()));
        cad.AnadirElemento("tablero", imagen);
        cad.Ver(Punto3D{1020, 2015, 0}, 2, 0);
        const int leidas = imagen->RegionesLeidas();
        // 62 m north of the board's top: outside even the turned window's box.
        cad.Ver(Punto3D{1020, 2030 + 62, 0}, 2, giro);
        EXPECT_EQ(prueba_cad::PixelesPintados(cad.DCDibujo(), 0, 0, ANCHO_VENTANA, ALTO_VENTANA), 0) << giro;
        EXPECT_EQ(imagen->RegionesLeidas(), leidas) << giro;
    }
}

// The WMS map of the map server's site: a turned view asks for the box
// around the turned window, at the ground size of a pixel of a view that is
// not turned, and draws it turned; the site's features land in their places.
TEST_F(PruebaFondoGirado, TheWmsMapCoversTheTurnedWindowWithTheSiteInPlace)
{
    ServidorMapas servidor;
    ASSERT_TRUE(servidor.Funciona());
    const COLORREF campo = RGB(214, 226, 190), parcela = RGB(196, 92, 64);
    const struct {
        double giro;
        // Pixels asked for: the 200 x 120 window's turned box, 200 cos + 120 sin
        // by 200 sin + 120 cos.
        int ancho, alto;
    } casos[] = {{0, 200, 120}, {12, 219, 155}, {100, 120, 200}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.giro);
        prueba_cad::VentanaPrueba cad(200, 120);
        auto* mapa = new CWmsCAD;
        const std::string fichero = carpeta + "wms.jpg";
        mapa->Configurar(&cad, fichero.c_str(), servidor.Direccion().c_str(), "EPSG:25830", CAPAS_MAPA_PRUEBA, 452000,
                         4478000, 452100, 4478060);
        cad.AnadirElemento("WMS", mapa);
        cad.ZoomExtension();
        cad.FijarRotacion(c.giro);
        cad.Redibujar();

        EXPECT_EQ(mapa->Ancho(), c.ancho);
        EXPECT_EQ(mapa->Alto(), c.alto);
        const RectanguloEnvolvente zona = cad.VentanaVisible();
        EXPECT_NEAR(mapa->Esquina1().x, zona.XMin(), 1e-6);
        EXPECT_NEAR(mapa->Esquina1().y, zona.YMax(), 1e-6);
        EXPECT_NEAR(mapa->Esquina2().x, zona.XMax(), 1e-6);
        EXPECT_NEAR(mapa->Esquina2().y, zona.YMin(), 1e-6);

        const auto pixel = [&](double x, double y) {
            Punto3D p;
            cad.MundoAPantalla(&p, Punto3D{x, y, 0});
            return cad.DCDibujo()->GetPixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
        };
        EXPECT_TRUE(Parecido(pixel(452075, 4478012), RGB(70, 120, 190))) << "the pond";
        EXPECT_TRUE(Parecido(pixel(452028, 4478046), parcela)) << "the plot";
        EXPECT_TRUE(Parecido(pixel(452050, 4478028), RGB(110, 110, 110))) << "the road";
        // The plot's north-east corner, 1.5 m (3 pixels) either side of it.
        EXPECT_TRUE(Parecido(pixel(452044.5, 4478054.5), parcela)) << "inside the plot's corner";
        EXPECT_TRUE(Parecido(pixel(452047.5, 4478057.5), campo)) << "outside it";
        EXPECT_TRUE(Parecido(pixel(452044.5, 4478057.5), campo)) << "north of it";
        EXPECT_TRUE(Parecido(pixel(452047.5, 4478054.5), campo)) << "east of it";
        int ancho, alto;
        cad.TamanoDibujo(&ancho, &alto);
        EXPECT_EQ(prueba_cad::PixelesPintados(cad.DCDibujo(), 0, 0, ancho, alto, prueba_cad::BLANCO), ancho * alto)
            << "the map reaches every corner of the turned window";
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
