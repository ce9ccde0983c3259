/*
 * Checks two kinds of state that pass from one run to the next: the path of the last bases file,
 * kept in bs.dat in the program folder, and the globals cleared at start-up. The first test saves
 * the path, takes it out of the project and reads it back; the second fills the globals and lets
 * CargarConfiguracionInicio run the installed reset. The folders and the current project are
 * globals too, and must be set before the calls that use them.
 */
#include "data/UltimoFicheroBases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../app/Catalogos.h"
#include "../app/MessageBoxRecorder.h"
#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/ReinicioEjecucion.h"
#include "data/UltimaOrientacion.h"

namespace {

using namespace ostrel::testing;

TEST(UltimoFicheroBases, TheLastBasesFileComesBackToTheNextProject)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cajas;
    const std::string programa = PrivateFolder();
    const std::string obra = PrivateFolder();
    std::strcpy(CarpetaPrograma, programa.c_str());
    char destino[256] = "previo";
    EXPECT_EQ(LeerRutaBases(destino), 0) << "no bs.dat yet";
    EXPECT_STREQ(destino, "");

    const std::string bases = obra + "red.bse";
    EscribirFichero(bases, "B1 1.0 2.0 3.0 1.0\n");
    std::strcpy(ProyectoActual, (obra + "obra.prj").c_str());
    std::strcpy(CarpetaProyecto, obra.c_str());
    ASSERT_EQ(CrearProyecto(ProyectoActual, 0), 1);
    ASSERT_EQ(AsignarRutaProyecto(bases.c_str(), 0), 1);
    GuardarRutaBases();
    EXPECT_EQ(LeerFichero(programa + "bs.dat"), bases + "\n");

    // Taking the path out first proves that LeerRutaBases assigns it to the project again, which
    // the RutaBases call below depends on.
    ASSERT_EQ(QuitarRutaProyecto(bases.c_str(), 0), 1);
    ASSERT_EQ(LeerRutaBases(destino), 1);
    EXPECT_EQ(destino, bases);
    char actual[256] = "";
    ASSERT_EQ(RutaBases(actual), 1);
    EXPECT_EQ(std::string(actual).find("red.bse") != std::string::npos, true);

    // The named file is never created, so the answer is 0, yet destino keeps the path, unlike the
    // case without bs.dat, which empties it.
    EscribirFichero(programa + "bs.dat", obra + "falta.bse");
    EXPECT_EQ(LeerRutaBases(destino), 0);
    EXPECT_EQ(destino, obra + "falta.bse") << "a path without a line break keeps its last character";
    CarpetaPrograma[0] = ProyectoActual[0] = CarpetaProyecto[0] = '\0';
}

TEST(ReinicioEjecucion, StartUpClearsTheRunsGlobals)
{
    CatalogosDelPrograma catalogos;
    for (int c = 0; c < 4; c++)
        CargaMensajes(c);
    std::strcpy(CarpetaMsl, PrivateFolder());
    std::strcpy(ProyectoActual, "/obra/obra.prj");
    std::strcpy(RutaResultados, "/obra/replanteo.res");
    std::strcpy(NombreLibreta, "otra");
    std::strcpy(BaseUltimaOrientacion, "B1");
    UltimaOrientacionValida = 1;
    CorreccionUltimaOrientacion = 12.0;
    // The reset must be installed before the configuration is loaded, and is removed afterwards so
    // that it does not run in later tests.
    FijarReinicioEjecucion(ReiniciarEjecucion);
    ASSERT_EQ(CargarConfiguracionInicio(), 1);
    FijarReinicioEjecucion(nullptr);
    EXPECT_STREQ(ProyectoActual, "");
    EXPECT_STREQ(RutaResultados, "");
    // This one returns to a default name, not to an empty text.
    EXPECT_STREQ(NombreLibreta, "lecturas");
    EXPECT_STREQ(BaseUltimaOrientacion, "");
    EXPECT_EQ(UltimaOrientacionValida, 0);
    EXPECT_EQ(CorreccionUltimaOrientacion, 0.0);
}

} // namespace
