// Raster backgrounds lie under the drawing in every drawing window, whatever
// order their layers come in: a geo-referenced JPEG, a JPEG 2000 and a WMS
// map of the map server's site, each on a layer after the drawing's or
// loaded after the drawing was drawn, show the drawing's red kerb over them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "FondosPrueba.h"
#include "ImagenesPrueba.h"
#include "Jpeg2000Prueba.h"
#include "ServidorMapas.h"
#include "cad/CLineaCAD.h"
#include "exchange/CWmsCAD.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/cad/EntornoCAD.h"

using namespace prueba_intercambio;
using ostrel::testing::EscribirFichero;

namespace {

// The map server's site, 100 m x 60 m.
const Punto3D SO{452000, 4478000, 0};
const Punto3D NE{452100, 4478060, 0};
constexpr COLORREF VERDE = RGB(0, 160, 0);

class PruebaFondoBajoDibujo : public prueba_cad::PruebaCAD {
protected:
    // A green image over the whole site, half a metre a pixel.
    CItemCAD* Imagen(const std::string& extension)
    {
        const std::string ruta = carpeta + "verde." + extension;
        const auto verde = [](int, int) { return VERDE; };
        if (extension == "jpg") {
            EscribirPixmap(ruta + ".ppm", 200, 120, false, verde);
            EXPECT_TRUE(HacerJPEG(ruta + ".ppm", ruta));
        } else {
            EXPECT_TRUE(JP2De(ruta, 200, 120, verde));
        }
        EscribirFichero(carpeta + "verde." + (extension == "jpg" ? "jpgw" : "j2w"),
                        Mundo(0.5, -0.5, SO.x + 0.25, NE.y - 0.25));
        return FondoCargado(extension, ruta);
    }

    std::string carpeta = ostrel::testing::PrivateFolder();
    ostrel::testing::MessageBoxRecorder cuadros;
};

COLORREF PixelEn(prueba_cad::VentanaPrueba& cad, double x, double y)
{
    Punto3D p;
    cad.MundoAPantalla(&p, Punto3D{x, y, 0});
    return cad.DCDibujo()->GetPixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

TEST_F(PruebaFondoBajoDibujo, BackgroundsLieUnderTheDrawingWhateverTheirOrder)
{
    ServidorMapas servidor;
    ASSERT_TRUE(servidor.Funciona());
    const struct {
        const char* fondo;
        std::function<CItemCAD*(CBrenzCAD&)> crear;
    } fondos[] = {
        {"JPEG", [&](CBrenzCAD&) { return Imagen("jpg"); }},
        {"JPEG 2000", [&](CBrenzCAD&) { return Imagen("jp2"); }},
        {"WMS",
         [&](CBrenzCAD& cad) {
             auto* mapa = new CWmsCAD;
             mapa->Configurar(&cad, (carpeta + "wms.jpg").c_str(), servidor.Direccion().c_str(), "EPSG:25830",
                              CAPAS_MAPA_PRUEBA, SO.x, SO.y, NE.x, NE.y);
             return static_cast<CItemCAD*>(mapa);
         }},
    };
    for (const auto& f : fondos)
        for (const bool trasDibujar : {false, true}) {
            SCOPED_TRACE(std::string(f.fondo) +
                         (trasDibujar ? ", loaded after the drawing was drawn" : ", its layer after the drawing's"));
            prueba_cad::VentanaPrueba cad(200, 120);
            auto* bordillo = new CLineaCAD(Punto3D{452010, 4478040, 0}, Punto3D{452090, 4478040, 0});
            bordillo->FijarColor(prueba_cad::ROJO)->FijarGrosor(3);
            cad.AnadirElemento("BORDILLOS", bordillo);
            cad.ZoomVentana(SO, NE);
            if (trasDibujar) {
                cad.AnadirElemento("FONDO", f.crear(cad));
                cad.Pintar();
            } else {
                cad.AnadirElemento("FONDO", f.crear(cad));
                cad.Redibujar();
            }
            EXPECT_TRUE(Parecido(PixelEn(cad, 452050, 4478040), prueba_cad::ROJO)) << "the kerb over the background";
            EXPECT_NE(PixelEn(cad, 452050, 4478050), prueba_cad::BLANCO) << "the background beside it";
        }
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
