// The check before measuring and the station line of a new set-up, on a
// project of their own with a field book written for each case.
#include <cstring>
#include <string>
#include <vector>

#include "EntornoEquipo.h"
#include "app/EstadoEstacion.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "data/Proyecto.h"
#include "data/UltimaBase.h"
#include "data/UltimaOrientacion.h"
#include "instrument/EstacionLibreta.h"
#include "tests/FalloLectura.h"
#include "tests/app/Catalogos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets its own project in `carpeta`, with an empty field book registered in it and B1
// set up and oriented. The code under test works on program-wide variables, so a case changes
// those and the book's text, calls `EscribirEstacionLibreta` or `ComprobarAntesDeMedir`, and then
// compares the file, the message boxes and the last orientation.
class EstacionLibretaTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        proyecto = carpeta + "obra.prj";
        libreta = carpeta + "obra.lea";
        // A failed ASSERT here ends `SetUp`, and googletest then skips the test body but still
        // runs `TearDown`.
        ASSERT_EQ(CrearProyecto(proyecto.c_str(), PROYECTO_ET), 1);
        std::strcpy(ProyectoActual, proyecto.c_str());
        std::strcpy(CarpetaProyecto, carpeta.c_str());
        EscribirFichero(libreta, "");
        // The guard finds the book through this registration and hands its path back in `ruta`;
        // the file existing on disk is not enough.
        ASSERT_EQ(AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO), 1);
        std::strcpy(BaseActual, "B1");
        // With the base B1, this height and the correction below give the line "S B1 1.550
        // 12.3456": three decimals for the height, four for the correction.
        AlturaAparato = 1.55;
        CorreccionOrientacion = 12.3456;
        EstacionX = 100.0;
        EstacionY = 200.0;
        EstacionZ = 50.0;
        EstacionOrientada = 1;
        EstacionEstablecida = 1;
        // Starts at 0 so that a 1 after a call shows that the call itself refreshed the last
        // orientation.
        UltimaOrientacionValida = 0;
        BaseUltimaOrientacion[0] = '\0';
        FijarDialogoOrientacionAngular(nullptr);
    }

    void TearDown() override
    {
        // The hook and the variables outlive the fixture object, so whatever is left set here
        // would reach the next test in the same process.
        FijarDialogoOrientacionAngular(nullptr);
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
        BaseActual[0] = '\0';
        EstacionOrientada = 0;
        EstacionEstablecida = 0;
        // The `SetUp` above does not touch this flag, so the tests that raise it depend on this
        // reset.
        OrientacionNoConfirmada = 0;
        EntornoEquipo::TearDown();
    }

    std::string proyecto, libreta;
};

TEST_F(EstacionLibretaTest, AStationLineIsWrittenOnlyForANewSetUp)
{
    struct Caso {
        const char* porque;
        const char* ultimaEstacion;  // the field book's last "S" line; empty: none
        bool escrita;
    };
    // The height cases put the limit above 0.0005 m and no higher than 0.001 m: 1.5505 against
    // 1.55 is the same set-up, 1.551 is a new one. For the correction, 0.0001 gon still counts as
    // the same and 0.0002 does not. None of these decimals is exact in binary, so a changed
    // comparison can easily tip the two edge cases.
    const Caso casos[] = {
        {"no set-up yet", "", true},
        {"the same set-up", "S B1 1.550 12.3456", false},
        {"the base in other letters", "S b1 1.550 12.3456", false},
        {"another base", "S B2 1.550 12.3456", true},
        {"an instrument height exactly a millimetre off", "S B1 1.551 12.3456", true},
        {"an instrument height within a millimetre", "S B1 1.5505 12.3456", false},
        {"a correction exactly 0.0001 gon off", "S B1 1.550 12.3457", false},
        {"a correction more than 0.0001 gon off", "S B1 1.550 12.3458", true},
    };
    for (const Caso& caso : casos) {
        // The station under test stands between an older "S B9" line and a point line. A search
        // that took the first station, or looked only at the book's last line, would fail the
        // cases where nothing is to be written.
        const std::string antes = caso.ultimaEstacion[0] ? std::string("S B9 1.000 0.0000\n") + caso.ultimaEstacion +
                                                               "\nP 1 10.0000 100.0000 5.000 1.800 EJE\n"
                                                         : "";
        EscribirFichero(libreta, antes);
        // The previous case left this at 1, which would hide a call that does not refresh it.
        UltimaOrientacionValida = 0;
        EscribirEstacionLibreta(libreta.c_str(), 1, nullptr);
        // The new line brings its own leading line break, so a blank line separates set-ups, and
        // an empty book begins with one.
        const std::string esperado = caso.escrita ? antes + "\nS B1 1.550 12.3456\n" : antes;
        EXPECT_EQ(LeerFichero(libreta), esperado) << caso.porque;
        EXPECT_EQ(UltimaOrientacionValida, 1) << caso.porque << ": the last orientation is refreshed either way";
        EXPECT_STREQ(BaseUltimaOrientacion, "B1") << caso.porque;
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(EstacionLibretaTest, TheReferenceReadingFollowsTheStationLineInOneAppend)
{
    // The "E" line takes the fields in this order: name, horizontal and vertical with four
    // decimals, distance and prism height with three.
    LecturaReferencia referencia;
    std::strcpy(referencia.NombreReferencia, "B2");
    referencia.Horizontal = 0.0;
    referencia.Vertical = 99.3584;
    referencia.Distancia = 180.381;
    referencia.AlturaPrisma = 1.8;
    EscribirEstacionLibreta(libreta.c_str(), 1, &referencia);
    EXPECT_EQ(LeerFichero(libreta), "\nS B1 1.550 12.3456\nE B2 0.0000 99.3584 180.381 1.800\n");
    // Writing the line also copies the set-up into the last orientation: `EstacionX` 100.0, the
    // correction and the instrument height.
    EXPECT_EQ(PuntoUltimaOrientacion.x, 100.0);
    EXPECT_EQ(CorreccionUltimaOrientacion, 12.3456);
    EXPECT_EQ(AlturaAparatoUltimaOrientacion, 1.55);
    EXPECT_EQ(EstacionRecuperada, 1);
}

TEST_F(EstacionLibretaTest, NothingIsWrittenForAStationNotOrientedOrWithoutFieldBook)
{
    // Each half breaks one condition and keeps the other: first a station not oriented with the
    // second argument at 1, then an oriented one with it at 0. Neither may refresh the last
    // orientation.
    EstacionOrientada = 0;
    EscribirEstacionLibreta(libreta.c_str(), 1, nullptr);
    EstacionOrientada = 1;
    EscribirEstacionLibreta(libreta.c_str(), 0, nullptr);
    EXPECT_EQ(LeerFichero(libreta), "");
    EXPECT_EQ(UltimaOrientacionValida, 0);
}

TEST_F(EstacionLibretaTest, AFieldBookThatCannotBeOpenedIsToldAndTheLastOrientationKept)
{
    // The folder "no" does not exist, so opening the file cannot create it. A set-up that did not
    // reach the book must not become the last orientation either.
    EscribirEstacionLibreta((carpeta + "no/existe.lea").c_str(), 1, nullptr);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No se puede abrir la libreta de campo"));
    EXPECT_EQ(UltimaOrientacionValida, 0);
}

// Counts the calls of the orientation functions below. The fixture does not reset it, so a test
// that checks it sets it to 0 first.
int orientaciones = 0;

// Returns 2 and changes no station variable; the guard answers 0 to it.
int OrientacionCancelada(LecturaReferencia*)
{
    ++orientaciones;
    return 2;
}

// Succeeds with 1 after moving the station to B2. Height and correction stay as `SetUp` left them,
// and the angles of the reading are not filled in, which is why the "E" line expected from it
// shows 0.0000 for both.
int OrientacionSobreB2(LecturaReferencia* referencia)
{
    ++orientaciones;
    std::strcpy(BaseActual, "B2");
    std::strcpy(referencia->NombreReferencia, "B1");
    referencia->Distancia = 50.0;
    referencia->AlturaPrisma = 1.8;
    EstacionOrientada = 1;
    return 1;
}

TEST_F(EstacionLibretaTest, TheGuardStopsAtTheFirstCheckThatFails)
{
    // `libreta` and `cuadros` here are the book's text and the expected messages; without `caso.`
    // the same names mean the fixture's path and its recorded boxes.
    struct Caso {
        const char* porque;
        const char* libreta;
        const char* base;
        int requiereEstablecida;
        int establecida;
        std::vector<std::string> cuadros;
        int resultado;
    };
    // No case breaks more than one check. The last two share an unestablished station and differ
    // only in `requiereEstablecida`: 1 stops it with a message, 0 lets it measure.
    const Caso casos[] = {
        {"the last station is the base", "S B1 1.550 12.3456\n", "B1", 1, 1, {}, 1},
        {"the last station in other letters", "S b1 1.550 12.3456\n", "B1", 1, 1, {}, 1},
        {"another base, even without coordinates required", "S B3 1.550 0.0\n", "B1", 0, 1,
         {"La última estación de la libreta no es la base actual. Estacione de nuevo."}, 0},
        {"a field book without set-ups", "", "B1", 0, 1,
         {"La última estación de la libreta no es la base actual. Estacione de nuevo."}, 0},
        {"coordinates required but not established", "S B1 1.550 12.3456\n", "B1", 1, 0,
         {"Las coordenadas de la estación no están establecidas"}, 0},
        {"coordinates not required", "S B1 1.550 12.3456\n", "B1", 0, 0, {}, 1},
    };
    for (const Caso& caso : casos) {
        cuadros.shown.clear();
        EscribirFichero(libreta, caso.libreta);
        std::strcpy(BaseActual, caso.base);
        EstacionEstablecida = caso.establecida;
        char ruta[256] = "";
        EXPECT_EQ(ComprobarAntesDeMedir(ruta, caso.requiereEstablecida), caso.resultado) << caso.porque;
        EXPECT_EQ(cuadros.Texts(), caso.cuadros) << caso.porque;
        // The path is filled in even when the guard refuses.
        EXPECT_EQ(std::string(ruta), libreta) << caso.porque;
    }
}

TEST_F(EstacionLibretaTest, WithoutFieldBookTheGuardWarnsFirst)
{
    // The base is emptied as well, yet only the missing book is reported, so that check has to
    // come before the one for the station.
    ASSERT_EQ(QuitarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO), 1);
    BaseActual[0] = '\0';
    char ruta[256];
    EXPECT_EQ(ComprobarAntesDeMedir(ruta, 0), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("El proyecto no tiene libreta de campo"));
    // `type` also carries the button bits, so the mask leaves just the icon to compare.
    EXPECT_EQ(cuadros.shown[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(EstacionLibretaTest, WithoutBaseTheOrientationIsOfferedAndItsSetUpRecorded)
{
    // `EstacionOrientada` is still 1 from `SetUp`; the empty base name alone makes the guard offer
    // the orientation.
    BaseActual[0] = '\0';
    orientaciones = 0;
    char ruta[256];
    FijarDialogoOrientacionAngular(OrientacionCancelada);
    EXPECT_EQ(ComprobarAntesDeMedir(ruta, 0), 0);
    EXPECT_EQ(orientaciones, 1);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No hay estación. Estacione y oriente el equipo."));
    EXPECT_EQ(LeerFichero(libreta), "") << "a cancelled orientation writes nothing";

    cuadros.shown.clear();
    FijarDialogoOrientacionAngular(OrientacionSobreB2);
    EXPECT_EQ(ComprobarAntesDeMedir(ruta, 1), 1);
    // The book was empty, which stops the guard when a base is set; here the accepted orientation
    // puts its station line and reference reading there and measuring may go on.
    EXPECT_EQ(LeerFichero(libreta), "\nS B2 1.550 12.3456\nE B1 0.0000 0.0000 50.000 1.800\n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No hay estación. Estacione y oriente el equipo."));
}

// Keeps B1 and changes only the height. It leaves the reference reading untouched, and the book
// then gets a station line with no "E" line under it.
int OrientacionSobreB1A1600(LecturaReferencia*)
{
    ++orientaciones;
    AlturaAparato = 1.6;
    EstacionOrientada = 1;
    return 1;
}

// B1 was oriented (its station line is the field book's last), then an
// orientation at 1.600 m was not confirmed by the instrument: the station is
// B1 at 1.600 m with the old correction, not oriented.
TEST_F(EstacionLibretaTest, AStationWhoseOrientationDidNotStandIsOrientedAgainBeforeMeasuring)
{
    // The last station line names the current base, so comparing bases would let the measurement
    // through; the two flags set below are what must stop it.
    const std::string libretaB1 = "S B1 1.550 12.3456\nP 1 10.0000 100.0000 5.000 1.800 EJE\n";
    EscribirFichero(libreta, libretaB1);
    AlturaAparato = 1.6;
    EstacionOrientada = 0;
    OrientacionNoConfirmada = 1;
    char ruta[256];
    const std::string noOrientada = "La estación no está orientada: no se pudo comprobar la última orientación. "
                                    "Oriente de nuevo antes de medir.";
    for (int requiere : {0, 1}) {
        cuadros.shown.clear();
        orientaciones = 0;
        FijarDialogoOrientacionAngular(OrientacionCancelada);
        EXPECT_EQ(ComprobarAntesDeMedir(ruta, requiere), 0);
        EXPECT_EQ(orientaciones, 1) << "the orientation is offered";
        EXPECT_THAT(cuadros.Texts(), ElementsAre(noOrientada));
        EXPECT_EQ(LeerFichero(libreta), libretaB1) << "no point goes under the old station line";
    }

    // Oriented again: the new set-up goes to the field book first.
    cuadros.shown.clear();
    FijarDialogoOrientacionAngular(OrientacionSobreB1A1600);
    EXPECT_EQ(ComprobarAntesDeMedir(ruta, 1), 1);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(noOrientada));
    // 1.600 against the book's 1.550 is well over a millimetre, so B1 gets a second station line.
    EXPECT_EQ(LeerFichero(libreta), libretaB1 + "\nS B1 1.600 12.3456\n");
}

// The project's last orientation, restored when it was opened, is trusted
// as it always was, also after an orientation that failed before it.
TEST_F(EstacionLibretaTest, AStationRestoredFromTheProjectMeasuresAsBefore)
{
    EscribirFichero(libreta, "S B1 1.550 12.3456\n");
    EstacionOrientada = 0;
    OrientacionNoConfirmada = 1;
    // The lines are base, correction, instrument height and prism height, matching the book's last
    // station.
    EscribirFichero(carpeta + "ultBase.txt", "B1\n12.3456\n1.550\n1.800\n");
    RecuperarUltimaEstacion();
    orientaciones = 0;
    FijarDialogoOrientacionAngular(OrientacionCancelada);
    char ruta[256];
    // The same two flags stop the guard in the test above. Here `RecuperarUltimaEstacion` ran
    // after they were set, and the guard passes without offering an orientation.
    EXPECT_EQ(ComprobarAntesDeMedir(ruta, 0), 1);
    EXPECT_EQ(orientaciones, 0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    EXPECT_EQ(EstacionOrientada, 0) << "restored, not oriented";
    EXPECT_EQ(AvisarSiNoOrientada(), 1);
}

// A field book that is there but cannot be read is named, before any
// orientation is offered or written to it.
TEST_F(EstacionLibretaTest, AFieldBookThatCannotBeReadIsNamedBeforeAnythingElse)
{
    const std::string contenido = "S B1 1.550 12.3456\nP 1 10.0000 100.0000 5.000 1.800 EJE\n"
                                  "P 2 20.0000 100.0000 6.000 1.800 EJE\n";
    const std::string noLeida = "No se puede leer la libreta de campo " + libreta + ".";
    struct Caso {
        const char* porque;
        const char* base;
        // With a readable book the first state would measure and the other two would offer an
        // orientation; all three must end in the same message instead.
        int orientada, noConfirmada;
    } casos[] = {
        {"the last station's base set up", "B1", 1, 0},
        {"no station set up", "", 0, 0},
        {"a station whose orientation did not stand", "B1", 0, 1},
    };
    for (const Caso& c : casos) {
        EscribirFichero(libreta, contenido);
        std::strcpy(BaseActual, c.base);
        EstacionOrientada = c.orientada;
        OrientacionNoConfirmada = c.noConfirmada;
        cuadros.shown.clear();
        orientaciones = 0;
        // This function would succeed and lead to new lines in the book, so an orientation offered
        // by mistake shows in the counter and could show in the file too.
        FijarDialogoOrientacionAngular(OrientacionSobreB2);
        char ruta[256];
        {
            // The inner block ends the read failure before the book is read back for the
            // comparison below.
            FalloLectura fallo(libreta);
            EXPECT_EQ(ComprobarAntesDeMedir(ruta, 0), 0) << c.porque;
        }
        EXPECT_THAT(cuadros.Texts(), ElementsAre(noLeida)) << c.porque;
        EXPECT_EQ(orientaciones, 0) << c.porque;
        EXPECT_EQ(LeerFichero(libreta), contenido) << c.porque;
    }
}

} // namespace
} // namespace ostrel::testing
