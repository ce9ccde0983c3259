// Plug-in libraries by path with exports looked up by name, and the grid
// plug-in wrapper against the recording plug-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/CLibreriaDLL.h"
#include "exchange/CLibreriaGPS.h"
#include "exchange/CTabvix.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/modules/RegistroTabvix.h"

using ostrel::testing::RegistroTabvix;
using Llamadas = std::vector<std::string>;

namespace {

// Checks the loading of plug-in libraries by path and the wrappers that forward calls to their
// exports. RegistroTabvix keeps an ordered log of loads, calls and unloads, and the tests compare
// that log whole, so an extra, missing or misplaced call fails them. It is declared ahead of the
// library or wrapper, and so outlives it. Its argument selects how the plug-in is presented, and
// message boxes are recorded apart.
const TabvixOperaciones ninguna {};
// Iniciar is logged without its argument, so a list with no operations is enough for these tests.
TabvixListado listado {nullptr, &ninguna, nullptr};

struct Libreria : ::testing::Test {
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
};

TEST_F(Libreria, MissingLibraryShowsOneErrorAndAnswersNothing)
{
    CLibreriaDLL libreria;
    EXPECT_FALSE(libreria.Cargar("/no/existe/Tabvix.dll"));
    EXPECT_FALSE(libreria.EstaCargada());
    EXPECT_EQ(libreria.ObtenerFuncion("Iniciar"), nullptr);
    // Unloading with nothing loaded counts as success, and neither it nor the failed lookup adds a
    // second message box.
    EXPECT_TRUE(libreria.Descargar());
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(0, 8, 94));
}

TEST_F(Libreria, LoadsByPathAndFindsExportsByName)
{
    RegistroTabvix registro;
    {
        CLibreriaDLL libreria;
        ASSERT_TRUE(libreria.Cargar((std::string(CarpetaMsl) + "Tabvix.dll").c_str()));
        EXPECT_NE(libreria.ObtenerFuncion("RellenarGrid"), nullptr);
        EXPECT_EQ(libreria.ObtenerFuncion("NoExiste"), nullptr);
        // Loading again unloads first.
        ASSERT_TRUE(libreria.Cargar((std::string(CarpetaMsl) + "Tabvix.dll").c_str()));
    }  // the destructor unloads
    // The first "descargado" comes from the second Cargar and the last from the destructor, which
    // is why the log is read after the inner block has closed.
    EXPECT_EQ(registro.Llamadas(), (Llamadas{"cargado", "descargado", "cargado", "descargado"}));
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(Libreria, TabvixCallsEachExportWithItsArguments)
{
    RegistroTabvix registro;
    CTabvix rejilla;
    // Iniciar loads the plug-in itself: "cargado" stands before it in the log although the test
    // never calls Cargar.
    EXPECT_EQ(rejilla.Iniciar(&listado), 1);
    rejilla.SetEtiqueta("PUNTOS_ET");
    rejilla.ActivarBoton(5, "k");
    rejilla.RellenarCombos(4, "A;B;", 2);
    rejilla.RellenarGrid(1, 0, "P1", "");
    rejilla.DeshabilitarBInsertar(1);
    rejilla.MostrarGrid(0);
    EXPECT_TRUE(rejilla.Descargar());
    rejilla.NumDeFilas(3);  // nothing loaded any more: no call
    EXPECT_EQ(registro.Llamadas(),
              (Llamadas{"cargado", "Iniciar", "SetEtiqueta(PUNTOS_ET)", "ActivarBoton(5,k)",
                        "RellenarCombos(4,A;B;,2)", "RellenarGrid(1,0,P1,)", "DeshabilitarBInsertar(1)",
                        "MostrarGrid(0)", "descargado"}));
}

TEST_F(Libreria, TwoShowsLoadTwiceAndAMissingExportIsSkipped)
{
    // This variant lacks SetEtiqueta: the call leaves no trace in the log and the calls after it
    // still go through.
    RegistroTabvix registro("incompleto");
    CTabvix rejilla;
    // The second Iniciar finds the plug-in loaded, so it unloads and loads it again before
    // starting.
    for (int vez = 0; vez < 2; ++vez) {
        rejilla.Iniciar(&listado);
        rejilla.SetEtiqueta("BASES_ET");
        rejilla.CampoBusqueda(0);
    }
    rejilla.Descargar();
    EXPECT_EQ(registro.Llamadas(), (Llamadas{"cargado", "Iniciar", "CampoBusqueda(0)", "descargado", "cargado",
                                             "Iniciar", "CampoBusqueda(0)", "descargado"}));
}

TEST_F(Libreria, WithoutThePlugInEveryCallDoesNothing)
{
    RegistroTabvix registro("ninguno");
    CTabvix rejilla;
    EXPECT_EQ(rejilla.Iniciar(&listado), 0);
    rejilla.SetEtiqueta("PUNTOS_ET");
    rejilla.MostrarGrid(1);
    // The failed load in Iniciar is told once; the calls after it neither retry aloud nor
    // complain.
    EXPECT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_TRUE(registro.Llamadas().empty());
}

TEST_F(Libreria, GpsWrappersAnswerFalseWithoutTheirExports)
{
    RegistroTabvix registro;
    CLibreriaGPS gps;
    // The grid plug-in loads well but has none of the GPS exports, so the false answers below come
    // from failed lookups and not from a failed load.
    ASSERT_TRUE(gps.Cargar((std::string(CarpetaMsl) + "Tabvix.dll").c_str()));
    EXPECT_FALSE(gps.Terminar());
    EXPECT_FALSE(gps.Conectar(1, 2, 3, 4, 5, 6, 1, 8));
    EXPECT_FALSE(gps.GetPuertoTerminal(1, 2));
}

} // namespace
