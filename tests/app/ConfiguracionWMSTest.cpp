// The WMS settings whole beside the configuration record, whose fields hold
// only the beginning of a real server's address.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/ConfiguracionWMS.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"

namespace {

// Puts each test in a private folder of its own, with the global path RutaConfiguracion aimed at a
// config.ini there and a record filled with defaults. The path is emptied again on destruction, so
// that no later test writes into this folder.
class PruebaConfiguracionWMS : public ::testing::Test {
protected:
    PruebaConfiguracionWMS()
    {
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", carpeta.c_str());
        InicializarConfiguracion(&registro);
    }
    ~PruebaConfiguracionWMS() override { RutaConfiguracion[0] = '\0'; }

    ostrel::testing::CatalogosDelPrograma catalogos;
    std::string carpeta = ostrel::testing::PrivateFolder();
    Configuracion_t registro;
};

ConfiguracionWMS_t Ajustes(const char* url, const char* src, const char* capas, const char* formato)
{
    // The copies are bounded by each field's size, so a longer text would be cut. maxX carries a
    // half metre so that a lost fraction shows.
    ConfiguracionWMS_t w{};
    std::snprintf(w.url, sizeof w.url, "%s", url);
    std::snprintf(w.src, sizeof w.src, "%s", src);
    std::snprintf(w.capas, sizeof w.capas, "%s", capas);
    std::snprintf(w.formato, sizeof w.formato, "%s", formato);
    w.minX = 452000;
    w.minY = 4478000;
    w.maxX = 452100.5;
    w.maxY = 4478060;
    return w;
}

TEST_F(PruebaConfiguracionWMS, ARealServerAddressComesBackWhole)
{
    const char* url = "https://www.ign.es/wms-inspire/pnoa-ma?map=/srv/mapas/ortofoto.map";
    const char* capas = "OI.OrthoimageCoverage,OI.MosaicElement,parcelas_catastrales";
    ASSERT_EQ(GuardarConfiguracionWMS(&registro, Ajustes(url, "EPSG:25830", capas, "image/png; mode=8bit")), 1);
    EXPECT_EQ(std::string(registro.wmsUrl), std::string(url).substr(0, 32)) << "the record keeps its layout";
    EXPECT_EQ(std::strlen(registro.wmsCapas), 32u);
    // config.ini is emptied, rebuilt with defaults and written again from the record, which holds
    // only 32 characters of the address. The whole address read further down must therefore come
    // from outside config.ini.
    ASSERT_TRUE(ostrel::platform::ReplaceFileContents(RutaConfiguracion, ""));
    ASSERT_EQ(CrearConfiguracionPorDefecto(), 1);
    ASSERT_EQ(GuardarConfiguracion(registro), 1);
    Configuracion_t cargado;
    ASSERT_EQ(CargarConfiguracion(&cargado), 1);

    ConfiguracionWMS_t leido;
    LeerConfiguracionWMS(cargado, &leido);
    EXPECT_STREQ(leido.url, url);
    EXPECT_STREQ(leido.capas, capas);
    EXPECT_STREQ(leido.src, "EPSG:25830");
    EXPECT_STREQ(leido.formato, "image/png; mode=8bit");
    EXPECT_DOUBLE_EQ(leido.maxX, 452100.5);
    EXPECT_DOUBLE_EQ(cargado.wmsMaxX, 452100.5);
}

TEST_F(PruebaConfiguracionWMS, TheRecordWinsWhenTheFileNoLongerMatchesIt)
{
    const char* url = "https://servidor.ejemplo/cgi-bin/mapserv?map=/srv/mapas/obra.map";
    ASSERT_EQ(GuardarConfiguracionWMS(&registro, Ajustes(url, "EPSG:25830", "a", "image/jpeg")), 1);
    // The first and last record values both fill the field's 32 characters and differ in one
    // letter, bin against bon: only the one that begins the stored address brings the whole of it
    // back. The empty text begins any address too, yet it must stay empty.
    struct Caso {
        const char* etiqueta;
        const char* urlRegistro;
        const char* esperada;
    } casos[] = {
        {"the record's beginning", "https://servidor.ejemplo/cgi-bin", url},
        {"another server written into the record alone", "http://otro/wms", "http://otro/wms"},
        {"an emptied record", "", ""},
        {"a full field of another server", "https://servidor.ejemplo/cgi-bon", "https://servidor.ejemplo/cgi-bon"},
    };
    for (const Caso& caso : casos) {
        Configuracion_t r = registro;
        std::snprintf(r.wmsUrl, sizeof r.wmsUrl, "%s", caso.urlRegistro);
        ConfiguracionWMS_t leido;
        LeerConfiguracionWMS(r, &leido);
        EXPECT_STREQ(leido.url, caso.esperada) << caso.etiqueta;
        EXPECT_STREQ(leido.capas, "a") << caso.etiqueta;
    }
    // With the companion file gone the record is the only source left, so the address comes back
    // cut at 32 characters.
    ostrel::platform::RemoveFile(carpeta + "configwms.ini");
    ConfiguracionWMS_t sinFichero;
    LeerConfiguracionWMS(registro, &sinFichero);
    EXPECT_EQ(std::string(sinFichero.url), std::string(url).substr(0, 32));
}

TEST_F(PruebaConfiguracionWMS, ALineBreakCannotAddASetting)
{
    // Written as it stands, the text after the break would be a line of its own setting wmsCapas.
    // The address must end at the break and the layers stay "b".
    ASSERT_EQ(GuardarConfiguracionWMS(&registro, Ajustes("http://a/wms\nwmsCapas=otra", "EPSG:1", "b", "f")), 1);
    ConfiguracionWMS_t leido;
    LeerConfiguracionWMS(registro, &leido);
    EXPECT_STREQ(leido.url, "http://a/wms");
    EXPECT_STREQ(leido.capas, "b");
}

} // namespace
