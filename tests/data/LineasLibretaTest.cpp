// The field book's appended lines: their forms, and the one way they reach
// the book, through the platform's file names like every other access.
#include <gtest/gtest.h>

#include <string>

#include "app/CuadrosMensaje.h"
#include "compartido/CamposNumericos.h"
#include "data/FicheroLevantamiento.h"
#include "data/LineasLibreta.h"
#include "platform/Files.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

TEST(LineasLibreta, Forms)
{
    // Heights are written with three decimals and angles with four, so 1.5504 becomes 1.550 and
    // 123.45678 becomes 123.4568. An empty code and a null one differ: the first leaves the blank
    // before the line feed, the second leaves out the blank as well. A reading of angles only has
    // "-" in the place of the distance, so the height after it keeps its position.
    const struct {
        const char* porque;
        std::string linea;
        const char* esperada;
    } casos[] = {
        {"a set-up, apart from the readings before it",
         LineaEstacionLibreta("E1", 1.5504, 123.45678), "\nS E1 1.550 123.4568\n"},
        {"a set-up of the older menu, no empty line", LineaEstacionLibreta("E1", 1.5, 2.0, false),
         "S E1 1.500 2.0000\n"},
        {"the station of a stake-out", LineaEstacionReplanteoLibreta("B3", 1.62), "S B3 1.620 0.000\n"},
        {"a reading with its code", LineaLecturaLibreta("B2", 55.0869, 99.3584, 180.372, 1.8, "HITO"),
         "E B2 55.0869 99.3584 180.372 1.800 HITO\n"},
        {"no code: a blank before the line feed", LineaLecturaLibreta("B2", 255.0869, 300.6416, 180.372, 1.8, ""),
         "E B2 255.0869 300.6416 180.372 1.800 \n"},
        {"no code field at all", LineaLecturaLibreta("R", 1, 2, 3, 1.5, nullptr), "E R 1.0000 2.0000 3.000 1.500\n"},
        {"the distance to a tenth of a millimetre", LineaLecturaLibreta("N", 1, 2, 3.12345, 1.5, nullptr, 4),
         "E N 1.0000 2.0000 3.1235 1.500\n"},
        {"angles only", LineaLecturaAngularLibreta("B7", 123.4567, 99.8765, 1.5), "E B7 123.4567 99.8765 - 1.500\n"},
        {"a point, the distance even when 0", LineaPuntoLibreta("12", 10, 100, 0, 1.5, "EJE"),
         "P 12 10.0000 100.0000 0.000 1.500 EJE\n"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.linea, c.esperada) << c.porque;

    // Every form reads back as a record of the book.
    Lev_t r;
    for (const auto& c : casos) {
        // The set-up form starts with a line feed that makes an empty line in the book. The parser
        // takes one record line, so that first character is cut off before the call.
        std::string linea = c.linea[0] == '\n' ? c.linea.substr(1) : c.linea;
        EXPECT_EQ(ParsearLevantamiento(r, linea.data()), 1) << c.porque;
    }
}

bool SinAnadidos(const char* paso, const std::string&)
{
    // Only the step named "append" is made to fail; opening the book still works, which is what
    // separates the result -1 from the 0 checked at the end of the next test.
    return std::string(paso) != "append";
}

TEST(LineasLibreta, AppendsGoToTheBookTheProgramReads)
{
    // A project folder with a letter beyond ASCII, and a book whose name
    // differs in case from the one the project names.
    const std::string carpeta = Fichero("") + "Obra Ñ/";
    // An ASSERT, because nothing below can work without the folder.
    ASSERT_TRUE(ostrel::platform::CreateFolder(carpeta));
    // The last line has no break, so the append must end it before adding its own, or the two
    // points would run together on one line.
    Escribir(carpeta + "CAMPO.LEV", "S E1 1.500 0.0000\nP 1 1.0000 2.0000 3.000 1.500 A");
    const std::string libreta = carpeta + "campo.lev";

    EXPECT_EQ(AnadirLineasLibreta(libreta.c_str(), LineaPuntoLibreta("2", 1, 2, 3, 1.5, "B")), 1);
    EXPECT_EQ(Contenido(carpeta + "CAMPO.LEV"),
              "S E1 1.500 0.0000\nP 1 1.0000 2.0000 3.000 1.500 A\nP 2 1.0000 2.0000 3.000 1.500 B\n");
    // Where file names are told apart by case, opening "campo.lev" directly would create a new
    // file beside CAMPO.LEV. A count of one shows that the lines went into the book already there.
    EXPECT_EQ(ostrel::platform::ListFolder(carpeta, "*").size(), 1u) << "no second book";
    // One set-up and one point from before, plus the appended point, counted through the
    // lower-case name as well.
    EXPECT_EQ(ContarRegistrosLevantamiento(libreta.c_str()), 3);

    // A write that fails leaves the book as it was; a folder that is not
    // there cannot be opened.
    const std::string antes = Contenido(libreta);
    ostrel::platform::SetFileFaultHook(SinAnadidos);
    EXPECT_EQ(AnadirLineasLibreta(libreta.c_str(), LineaPuntoLibreta("3", 1, 2, 3, 1.5, "C")), -1);
    // The hook is taken out before the last call, whose 0 must come from the missing folder and
    // not from the forced failure.
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(Contenido(libreta), antes);
    EXPECT_EQ(AnadirLineasLibreta((carpeta + "falta/campo.lev").c_str(), "P 4 1 2 3 1.5 D\n"), 0);
}

// Lines the readers would not take back whole, from any writer: nothing is
// written, and one box names the field and the room it has. At those limits
// the lines go in and read back as written.
TEST(LineasLibreta, ALineNoReaderTakesBackWholeIsRefusedNamingItsCause)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    // Collects the texts of the boxes so that they can be compared. It and the catalogues are set
    // up before the table, whose expected texts are built by FormatearMensaje.
    ostrel::testing::MessageBoxRecorder cajas;
    const std::string libreta = Crear("refusa.lea", "S E1 1.500 0.0000\nP 1 1.0000 2.0000 3.000 1.500 A\n");
    const std::string antes = Contenido(libreta);
    const std::string rep300 = "REP" + std::string(300, 'A');
    // "P 12 10.0000 100.0000 25.000 1.500 " leaves 219 characters of a line
    // of 254 to the code.
    const std::string codigo219(219, 'C');
    // The room for a code depends on the rest of its line: the part before it takes 35 characters
    // here, and 254 - 35 = 219, so 220 is refused. A blank in a name moves the fields along: "7 B"
    // reads as the name 7 with B where the first angle belongs, which is why the box names "7". In
    // the last case the first line is good by itself, but the lines are taken together or not at
    // all.
    const struct {
        const char* porque;
        std::string lineas;
        std::string aviso;
    } casos[] = {
        {"a name past a record's", LineaPuntoLibreta(rep300.c_str(), 10, 100, 25, 1.5, "REP"),
         FormatearMensaje(2, 8, 151, rep300, 32)},
        {"a name one past", LineaPuntoLibreta(std::string(33, 'N').c_str(), 10, 100, 25, 1.5, ""),
         FormatearMensaje(2, 8, 151, std::string(33, 'N'), 32)},
        {"a code one past the line's room", LineaPuntoLibreta("12", 10, 100, 25, 1.5, (codigo219 + "C").c_str()),
         FormatearMensaje(2, 8, 152, "12", 219)},
        {"a distance past what a line holds", LineaPuntoLibreta("23", 55.0864, 99.3581, 1e20, 1.8, "ARBOL"),
         FormatearMensaje(2, 8, 153, "23", "Distancia", VALOR_MAXIMO_CAMPO)},
        {"a target height below it", LineaLecturaLibreta("B2", 1, 2, 3, -2e9, "X"),
         FormatearMensaje(2, 8, 153, "B2", "Alt. prisma", VALOR_MAXIMO_CAMPO)},
        {"a set-up's instrument height", LineaEstacionLibreta("E1", 5e9, 0),
         FormatearMensaje(2, 8, 153, "E1", "Alt. aparato", VALOR_MAXIMO_CAMPO)},
        {"a code with a tab, which ends a code", LineaPuntoLibreta("5", 1, 2, 3, 1.5, "A\tB"),
         FormatearMensaje(2, 8, 145, "5", 254)},
        {"a name the line runs into the values", LineaPuntoLibreta("7 B", 1, 2, 3, 1.5, ""),
         FormatearMensaje(2, 8, 145, "7", 254)},
        {"the second line of two: neither goes in",
         LineaEstacionReplanteoLibreta("B1", 1.6) + LineaPuntoLibreta(rep300.c_str(), 1, 2, 3, 1.5, "REP"),
         FormatearMensaje(2, 8, 151, rep300, 32)},
    };
    for (const auto& c : casos) {
        // Boxes of the case before are dropped, since the comparison below is with a list of
        // exactly one text: a second box would fail it just as a missing one would.
        cajas.shown.clear();
        EXPECT_EQ(AnadirLineasLibreta(libreta.c_str(), c.lineas), LIBRETA_LINEA_RECHAZADA) << c.porque;
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{c.aviso}) << c.porque;
        // The book is compared after each case, so a line that was partly written, or a good first
        // line let in before a bad second one, would show.
        EXPECT_EQ(Contenido(libreta), antes) << c.porque;
    }

    cajas.shown.clear();
    const std::string nombre32(32, 'N');
    // Three limits in one append: a code that fills its line to 254 characters, a name of 32
    // together with the greatest value, and the same value below zero as an instrument height. The
    // refused cases lie just past the first two, at 220 and 33 characters, so a limit moved by one
    // either way is noticed.
    const std::string enElLimite = LineaPuntoLibreta("12", 10, 100, 25, 1.5, codigo219.c_str()) +
                                   LineaPuntoLibreta(nombre32.c_str(), 10, 100, VALOR_MAXIMO_CAMPO, 1.5, "") +
                                   LineaEstacionLibreta("E1", -VALOR_MAXIMO_CAMPO, 0);
    EXPECT_EQ(AnadirLineasLibreta(libreta.c_str(), enElLimite), 1);
    EXPECT_TRUE(cajas.Texts().empty());
    EXPECT_EQ(Contenido(libreta), antes + enElLimite);
    Vector<Lev_t> leidos;
    // The reading and the count are both ASSERTs because the checks below index into the list. Its
    // five records are the two already in the book, at 0 and 1, and the three new ones at 2 to 4;
    // the empty line before the set-up is no record.
    ASSERT_EQ(LeerFicheroLevantamiento(leidos, libreta.c_str()), 1);
    ASSERT_EQ(leidos.NumElementos(), 5);
    EXPECT_EQ(std::string(leidos[2].codigo), codigo219);
    EXPECT_EQ(std::string(leidos[3].nombre), nombre32);
    // Compared for equality and not within a tolerance: the limit value must come through being
    // written with three decimals and read again without any change.
    EXPECT_EQ(leidos[3].distancia, VALOR_MAXIMO_CAMPO);
    // For a set-up the first value on the line is the instrument height, and the reader puts it in
    // horizontal, the field that takes the first angle of a point.
    EXPECT_EQ(leidos[4].horizontal, -VALOR_MAXIMO_CAMPO);
}

} // namespace
