// The loader's WMS content: the stored server's map for the stored window,
// fetched from a real MapServer, under the project's points, in a drawing
// window dialog as the features open it. The screen goes to build/screens/.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/ConfiguracionWMS.h"
#include "cad/CCadDlg.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/exchange/ImagenesPrueba.h"
#include "tests/exchange/ServidorMapas.h"
#include "tests/TestFolders.h"

namespace {

using ostrel::testing::DialogDriver;

// Stakes around the plot and along the road of the test map.
const char* const PUNTOS_OBRA = "1 452010.000 4478036.000 100.000 ESQUINA\n"
                                "2 452046.000 4478036.000 100.000 ESQUINA\n"
                                "3 452046.000 4478056.000 100.000 ESQUINA\n"
                                "4 452010.000 4478056.000 100.000 ESQUINA\n"
                                "5 452020.000 4478024.000 99.500 BORDE\n"
                                "6 452040.000 4478024.000 99.600 BORDE\n"
                                "7 452060.000 4478024.000 99.700 BORDE\n"
                                "8 452080.000 4478024.000 99.800 BORDE\n"
                                "9 452075.000 4478012.000 98.000 AGUA\n";

// Builds a one-folder project with nine points and a codes library, stores a map server's settings
// in the configuration and opens the drawing dialog on both. The dialog's callback runs the
// loader, which reads the server back from the stored configuration, so GuardarServidor must come
// before DoModal. Success is judged by the colours of pixels at known world positions. The program
// folder, the project paths and the configuration path are global buffers, which the destructor
// restores or clears.
class CargaWms : public ::testing::Test {
protected:
    CargaWms()
    {
        ostrel::platform::CreateFolder(carpeta);
        // Saved before the program folder is pointed at the test's own folder; the destructor
        // copies it back. Both buffers have the same size, so nothing is cut.
        std::snprintf(carpetaPrograma, sizeof carpetaPrograma, "%s", CarpetaPrograma);
        std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", carpeta.c_str());
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", carpeta.c_str());
        ostrel::platform::ReplaceFileContents(RutaConfiguracion, "");
        CrearConfiguracionPorDefecto();
        ConfiguracionActual.mostrarBarraEstado = 0;
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sobra.prj", carpeta.c_str());
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", carpeta.c_str());
        CrearProyecto(ProyectoActual, 0);
        ostrel::platform::ReplaceFileContents(carpeta + "obra.pun", PUNTOS_OBRA);
        AsignarRutaProyecto((carpeta + "obra.pun").c_str(), 4);
        // The codes library the points are drawn with.
        for (const char* f : {"plano.bdc", "plano.smb"}) {
            std::string datos;
            ostrel::platform::ReadFileContents(ostrel::testing::SourceFolder() + "/tests/fixtures/cad/" + f, datos);
            ostrel::platform::ReplaceFileContents(carpeta + f, datos);
        }
        AsignarRutaProyecto((carpeta + "plano.bdc").c_str(), 6);
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
    }
    ~CargaWms() override
    {
        std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", carpetaPrograma);
        ProyectoActual[0] = CarpetaProyecto[0] = RutaConfiguracion[0] = '\0';
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
    }

    // Stores the server as the WMS settings dialog does.
    void GuardarServidor(const std::string& direccion)
    {
        // Starts from the stored configuration, so the other settings are kept when it is written
        // back. An ASSERT that fails here leaves only this method, and the test goes on.
        Configuracion_t c;
        ASSERT_EQ(CargarConfiguracion(&c), 1);
        // Zeroed first, so a field not set below holds no stray value.
        ConfiguracionWMS_t wms{};
        std::snprintf(wms.url, sizeof wms.url, "%s", direccion.c_str());
        std::strcpy(wms.src, "EPSG:25830");
        std::strcpy(wms.capas, prueba_intercambio::CAPAS_MAPA_PRUEBA);
        std::strcpy(wms.formato, "image/jpeg");
        // A window of 100 by 60 metres in EPSG:25830. It takes in the nine stakes and the three
        // positions whose colour the test reads.
        wms.minX = 452000;
        wms.minY = 4478000;
        wms.maxX = 452100;
        wms.maxY = 4478060;
        // Must come before the configuration is saved: it is handed c by pointer, and the next
        // line writes c to disk.
        ASSERT_EQ(GuardarConfiguracionWMS(&c, wms), 1);
        ASSERT_EQ(GuardarConfiguracion(c), 1);
    }

    // Filled in the constructor's body; it has no meaning before that.
    char carpetaPrograma[sizeof CarpetaPrograma];
    std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "obra/";
    // Built before the constructor's body runs, hence while CarpetaPrograma still names the folder
    // it had before the test.
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    ostrel::testing::ScriptedDialogs dialogos;
};

// The argument is the loader itself, not a structure around it, so the test must pass a
// CBrenzcadLeyendoDlg pointer to FijarCallbackDibujo.
void RellenarCargaWms(CBrenzCAD* ventana, void* argumento)
{
    Vector<int> codigos(128);
    // The map first: the layers draw in order, so the points lie over it.
    for (int c : {CONTENIDO_WMS, CONTENIDO_PUNTOS})
        codigos.Anadir(c);
    static_cast<CBrenzcadLeyendoDlg*>(argumento)->Cargar(ventana, &codigos, "");
    ventana->Regenerar();
    ventana->Redibujar();
}

TEST_F(CargaWms, TheStoredServersMapLiesUnderTheProjectPoints)
{
    prueba_intercambio::ServidorMapas servidor;
    ASSERT_TRUE(servidor.Funciona());
    // A real address is longer than the record's field.
    const std::string direccion = servidor.Direccion() + "?nota=servidor_de_la_obra";
    // Guards the test's own premise: if the field were ever enlarged beyond this address, the long
    // case would no longer be exercised and the test would say so.
    ASSERT_GT(direccion.size(), sizeof ConfiguracionActual.wmsUrl);
    GuardarServidor(direccion);

    CBrenzcadLeyendoDlg cargador;
    CCadDlg dlg;
    dlg.FijarCallbackDibujo(RellenarCargaWms, &cargador);
    dlg.MostrarEstado = false;
    std::strcpy(dlg.Titulo, "WMS");
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        // The map is fetched and drawn while the dialog is open, so the pixels are read only after
        // the drawing has ended, with 8 seconds allowed for it.
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        d.WaitUntil([] { return false; }, 200);
        CBrenzCAD& cad = dlg.Dibujo();
        // Reads the drawing's own device context, so the menu's height is not added here, unlike
        // for a touch sent to the window.
        const auto pixel = [&](double x, double y) {
            Punto3D p;
            cad.MundoAPantalla(&p, Punto3D{x, y, 0});
            return cad.DCDibujo()->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        // Compared as similar, not equal, because the map is asked for as JPEG, which does not
        // keep exact colours. The three positions stand several metres clear of the stakes; the
        // nearest is the pond's, about 6 metres from stake 9.
        EXPECT_TRUE(prueba_intercambio::Parecido(pixel(452080, 4478008), RGB(70, 120, 190))) << "the pond";
        EXPECT_TRUE(prueba_intercambio::Parecido(pixel(452030, 4478050), RGB(196, 92, 64))) << "the plot";
        EXPECT_TRUE(prueba_intercambio::Parecido(pixel(452090, 4478028), RGB(110, 110, 110))) << "the road";
        d.SaveScreen("wms_bajo_puntos", 2);
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.Texts().empty());
    // The fetched map stays on disk as wms.jpg in the test's folder.
    EXPECT_TRUE(ostrel::platform::FileExists(carpeta + "wms.jpg"));
}

} // namespace
