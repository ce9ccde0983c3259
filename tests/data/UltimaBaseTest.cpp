#include "data/UltimaBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../app/Catalogos.h"
#include "../app/MessageBoxRecorder.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "data/Proyecto.h"
#include "platform/Files.h"

namespace {

using namespace ostrel::testing;

// The station state as a project opening finds it, in the project folder
// of `carpeta`, oriented or not.
void Estacion(const std::string& carpeta, int enVigor)
{
    std::strcpy(CarpetaProyecto, carpeta.c_str());
    std::strcpy(BaseActual, "B-07");
    CorreccionOrientacion = 123.456789;
    AlturaAparato = 1.5;
    AlturaPrisma = 0.0;
    EstacionOrientada = enVigor;
    OrientacionNoConfirmada = enVigor ? 0 : 1;
}

void Limpiar()
{
    CarpetaProyecto[0] = BaseActual[0] = '\0';
    EstacionOrientada = OrientacionNoConfirmada = 0;
}

TEST(UltimaBase, TheStationIsWrittenAsFourLines)
{
    const std::string carpeta = PrivateFolder();
    Estacion(carpeta, 1);
    EscribirFichero(carpeta + "ultBase.txt", "vieja\n");
    EXPECT_EQ(GuardarUltimaBase(), 1);
    EXPECT_EQ(LeerFichero(carpeta + "ultBase.txt"), "B-07\n123.4568\n1.500\n0.000\n");

    // A station whose orientation does not stand says so on a fifth line.
    Estacion(carpeta, 0);
    EXPECT_EQ(GuardarUltimaBase(), 1);
    EXPECT_EQ(LeerFichero(carpeta + "ultBase.txt"), "B-07\n123.4568\n1.500\n0.000\nSIN ORIENTAR\n");

    // Nothing to write into: the user is told.
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cajas;
    std::strcpy(CarpetaProyecto, (carpeta + "no-existe/").c_str());
    EXPECT_EQ(GuardarUltimaBase(), 0);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 110, carpeta + "no-existe/ultBase.txt")});
    Limpiar();
}

// An orientation failed, or one is about to set the circle: the file keeps
// the station that stood and gains the mark; old files of three or four
// lines stay readable to programs that read only their first three.
TEST(UltimaBase, AFailedOrientationMarksTheFileItFinds)
{
    struct Caso {
        const char* porque;
        const char* antes;  // nullptr: no file
        const char* despues;
    };
    const Caso casos[] = {
        {"four lines", "B1\n0.0000\n1.552\n1.650\n", "B1\n0.0000\n1.552\n1.650\nSIN ORIENTAR\n"},
        {"three lines of a resection", "EN\n12.3456\n1.500\n", "EN\n12.3456\n1.500\n\nSIN ORIENTAR\n"},
        {"a last line without a break", "B1\n0.000\n1.552\n1.650", "B1\n0.000\n1.552\n1.650\nSIN ORIENTAR\n"},
        {"already marked", "B1\n0.0000\n1.552\n1.650\nSIN ORIENTAR\n", "B1\n0.0000\n1.552\n1.650\nSIN ORIENTAR\n"},
        {"no file: nothing to restore, nothing written", nullptr, nullptr},
    };
    CatalogosDelPrograma catalogos;
    for (int (*marcar)() : {MarcarUltimaBaseSinOrientar, MarcarUltimaBaseAntesDeOrientar})
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.porque);
            const std::string carpeta = PrivateFolder();
            const std::string ruta = carpeta + "ultBase.txt";
            if (c.antes != nullptr)
                EscribirFichero(ruta, c.antes);
            Estacion(carpeta, 0);
            MessageBoxRecorder cajas;
            EXPECT_EQ(marcar(), 1);
            EXPECT_TRUE(cajas.Texts().empty());
            if (c.despues == nullptr)
                EXPECT_FALSE(ostrel::platform::FileExists(ruta));
            else
                EXPECT_EQ(LeerFichero(ruta), c.despues);
        }
    Limpiar();
}

// An orientation that stands drops the mark by writing the station it
// stands on.
TEST(UltimaBase, AnOrientationThatStandsDropsTheMark)
{
    const std::string carpeta = PrivateFolder();
    const std::string ruta = carpeta + "ultBase.txt";
    EscribirFichero(ruta, "B1\n0.0000\n1.552\n1.650\nSIN ORIENTAR\n");
    Estacion(carpeta, 1);
    EXPECT_EQ(GuardarUltimaBase(), 1);
    EXPECT_EQ(LeerFichero(ruta), "B-07\n123.4568\n1.500\n0.000\n");
    Limpiar();
}

} // namespace
