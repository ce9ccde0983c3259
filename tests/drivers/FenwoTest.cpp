// ET_Fenwo through the program's binding, against a scripted Trimble 3300 on
// a pseudo-terminal.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "InstrumentoPty.h"

namespace ostrel::testing {
namespace {

// A record of blanks carrying `formato` at its start and each text at its 1-based column.
std::string Registro(const std::string& formato, std::vector<std::pair<int, std::string>> campos)
{
    std::string r = formato;
    for (const auto& [columna, texto] : campos) {
        // Columns count from 1: "5" at column 22 needs 21 + 1 = 22 characters. Taking the larger
        // size keeps a longer record from being cut, so fields may be given in any order.
        r.resize(std::max(r.size(), columna - 1 + texto.size()), ' ');
        r.replace(columna - 1, texto.size(), texto);
    }
    return r + "\r";
}

class Fenwo : public PruebaDriverPty {
protected:
    // They start at -1, which no sound record here holds, so an output never written differs from
    // one cleared to 0.
    double hz = -1, v = -1, d = -1;
};

TEST_F(Fenwo, OpeningSetsTheInstrumentUpWithThreeKeyRecords)
{
    Cargar("ET_Fenwo");
    ASSERT_EQ(driver.AbreCom(instrumento.Puerto().c_str(), 9600, 8, 0, 0, 0), 1);
    EXPECT_EQ(instrumento.Recibido(), "!KSVR  |                 ZEN \r\n"
                                      "!KSMW  |          0.0005 gon \r\n"
                                      "!KSMS  |           0.001 m   \r\n");
    // A lower bound only, so a longer opening still passes.
    EXPECT_GE(Ahora(), 900);
}

TEST_F(Fenwo, FieldsAreTakenFromTheColumnsOfTheRecordFormat)
{
    struct Caso {
        std::string formato;
        int columnaHz, columnaV, columnaD;
    };
    // "For XX" is a name no other case uses, and its fields must still be found, at columns 55, 71
    // and 40.
    for (const Caso& c : {Caso {"For R4", 42, 62, 22}, Caso {"For R5", 51, 71, 30}, Caso {"For M5", 81, 100, 53},
                          Caso {"For XX", 55, 71, 40}}) {
        Conectar("ET_Fenwo");
        instrumento.Reiniciar();
        // Each field followed at once by digits that belong to the next column.
        instrumento.Responder("FMW\r", Registro(c.formato, {{c.columnaHz, "123.4567"}, {c.columnaV, " 95.12345"}}));
        // The type letters stand three columns before the value: for "For R4", "HD" at 19 and the
        // distance at 22.
        instrumento.Responder("FMR\r", Registro(c.formato, {{c.columnaD - 3, "HD"}, {c.columnaD, "   12.345"}}));
        ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1) << c.formato;
        EXPECT_EQ(instrumento.Recibido(), "FMW\r\nFMR\r\n");
        EXPECT_NEAR(hz, 123.4567, 1e-9) << c.formato;
        EXPECT_NEAR(v, 95.12345, 1e-9) << c.formato;
        EXPECT_NEAR(d, 12.345, 1e-9) << c.formato;
        // Cleared so that the angle call has to fill them itself, from a second reply to the same
        // request.
        hz = v = -1;
        ASSERT_EQ(driver.LecturaAngular(&hz, &v), 1) << c.formato;
        EXPECT_NEAR(v, 95.12345, 1e-9) << c.formato;
        driver.Descargar();
    }
}

// The program takes every distance as horizontal: a slope distance is
// reduced with the zenith angle of the same reading, and one whose kind the
// record does not tell (no type letters, a height difference) is no reading.
TEST_F(Fenwo, TheDistanceKindIsTakenFromItsTypeLetters)
{
    struct Caso {
        const char* que;
        std::string distancia;
        int resultado;
        double d;
    };
    // The zenith angle is in gon, hence pi / 200. At 95.12345 gon the sine is about 0.99707, which
    // turns 12.345 m of slope into about 12.309 m on the ground, far outside the tolerance of
    // 1e-9.
    const double reducida = std::sin(95.12345 * std::numbers::pi / 200) * 12.345;
    const std::vector<Caso> casos = {
        {"R5 horizontal", Registro("For R5", {{27, "HD"}, {30, "   12.345"}}), 1, 12.345},
        {"R5 slope", Registro("For R5", {{27, "SD"}, {30, "   12.345"}}), 1, reducida},
        {"R5 no type letters", Registro("For R5", {{30, "   12.345"}}), 0, 0},
        {"R5 height difference", Registro("For R5", {{27, "VD"}, {30, "   12.345"}}), 0, 0},
        {"M5 slope", Registro("For M5", {{50, "SD"}, {53, "        12.345"}, {68, "m"}}), 1, reducida},
        {"M5 slope, left-aligned", Registro("For M5", {{50, "SD"}, {53, "12.345"}, {68, "m"}}), 1, reducida},
        {"M5 no type letters", Registro("For M5", {{53, "        12.345"}}), 0, 0},
    };
    for (const Caso& c : casos) {
        Conectar("ET_Fenwo");
        instrumento.Reiniciar();
        // The angles come in an R5 record even where the distance comes in an M5 one, so the
        // driver must take the format from each record and not keep the first one's.
        instrumento.Responder("FMW\r", Registro("For R5", {{51, "123.4567"}, {71, " 95.12345"}}));
        instrumento.Responder("FMR\r", c.distancia);
        // With d at -1 beforehand, the 0 expected for a refused kind proves that the driver
        // cleared it.
        hz = v = d = -1;
        EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), c.resultado) << c.que;
        EXPECT_NEAR(d, c.d, 1e-9) << c.que;
        // A refused distance is not asked for again: one request for angles and one for distance,
        // whatever the outcome.
        EXPECT_EQ(instrumento.Recibido(), "FMW\r\nFMR\r\n") << c.que;
        driver.Descargar();
    }
}

// An M5 value block holds its value right- or left-aligned, never anything
// else: a left-aligned horizontal angle is read whole, not its tail.
TEST_F(Fenwo, M5ValuesAreReadWholeFromTheirBlocks)
{
    struct Caso {
        const char* que;
        std::string angulos;
        int resultado;
        double hz, v;
    };
    // The angle block starts at column 76. Reading 312.34567 from column 81, where the
    // right-aligned value of the earlier M5 case begins, would give 4567. Two numbers in one block
    // are refused, not joined or cut to the first.
    const std::vector<Caso> casos = {
        {"right-aligned", Registro("For M5", {{73, "Hz"}, {76, "      567.0000"}, {96, "V1"}, {99, "       95.1234"}}),
         1, 567, 95.1234},
        {"left-aligned", Registro("For M5", {{73, "Hz"}, {76, "567.0"}, {96, "V1"}, {99, "95.1234"}}), 1, 567,
         95.1234},
        {"left-aligned, long", Registro("For M5", {{73, "Hz"}, {76, "312.34567"}, {96, "V1"}, {99, "95.1234"}}), 1,
         312.34567, 95.1234},
        {"two numbers in a block", Registro("For M5", {{76, "312.3 4567"}, {99, "95.1234"}}), 0, -1, -1},
    };
    for (const Caso& c : casos) {
        Conectar("ET_Fenwo");
        instrumento.Reiniciar();
        instrumento.Responder("FMW\r", c.angulos);
        hz = v = -1;
        EXPECT_EQ(driver.LecturaAngular(&hz, &v), c.resultado) << c.que;
        // For a refused block only the result is checked; the -1 values in the table are filler
        // and are not compared.
        if (c.resultado) {
            EXPECT_NEAR(hz, c.hz, 1e-9) << c.que;
            EXPECT_NEAR(v, c.v, 1e-9) << c.que;
        }
        driver.Descargar();
    }
}

TEST_F(Fenwo, FieldsEndAtTheirWidth)
{
    Conectar("ET_Fenwo");
    // Horizontal field of For R5 is 12 wide: the digits at column 63 are not its own.
    instrumento.Responder("FMW\r", Registro("For R5", {{51, "    100.0000"}, {63, "99"}, {71, "     50.0000"}}));
    ASSERT_EQ(driver.LecturaAngular(&hz, &v), 1);
    // Without the width limit the two digits at column 63 would be joined on, giving 100.000099,
    // which this tolerance rejects.
    EXPECT_NEAR(hz, 100, 1e-9);
    EXPECT_NEAR(v, 50, 1e-9);
}

TEST_F(Fenwo, ReadingFaults)
{
    struct Caso {
        const char* nombre;
        std::string angulos, distancia;
        // Expected results of the full reading and of the angles alone. They differ when just the
        // distance fails: the angles are then still good.
        int completa, angular;
    };
    const std::string buenos = Registro("For R4", {{42, "100"}, {62, "90"}});
    const std::vector<Caso> casos = {
        {"error reply to the distance", buenos, "E102 no target\r", 0, 1},
        // A distance without both angles of its pointing is no reading.
        {"error reply to the angles", "E101\r", Registro("For R4", {{22, "5"}}), 0, 0},
        {"no vertical angle", Registro("For R4", {{42, "100"}}), Registro("For R4", {{22, "5"}}), 0, 0},
        {"short record", "For R4\r", "For R4\r", 0, 0},
        {"silent", "", "", 0, 0},
        {"record without end", std::string(300, '1'), std::string(300, '1'), 0, 0},
    };
    for (const Caso& c : casos) {
        Conectar("ET_Fenwo");
        instrumento.Reiniciar();
        instrumento.Responder("FMW\r", c.angulos);
        instrumento.Responder("FMR\r", c.distancia);
        hz = v = d = -1;
        EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), c.completa) << c.nombre;
        // A full reading that fails must leave 0 in the distance, so that an old one cannot be
        // taken for new.
        if (!c.completa) {
            EXPECT_EQ(d, 0) << c.nombre;
        }
        EXPECT_EQ(driver.LecturaAngular(&hz, &v), c.angular) << c.nombre;
        // Made a std::string so that the text is compared; two char pointers would compare
        // addresses.
        if (c.nombre == std::string("error reply to the distance")) {
            EXPECT_EQ(hz, 100);
            EXPECT_EQ(v, 90);
        }
        driver.Descargar();
    }
    Conectar("ET_Fenwo");
    instrumento.Responder("FMW\r", "E101\r");
    instrumento.Responder("FMR\r", "E102\r");
    // With error replies to both requests the call clears all three outputs, not the distance
    // alone.
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_EQ(hz, 0);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(d, 0);
    instrumento.Colgar();
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
}

TEST_F(Fenwo, EachRequestHasItsOwnReplyLimitAndTenSecondsToAnswer)
{
    // A good record padded with blanks to `largo` characters before its CR.
    auto registro = [](std::vector<std::pair<int, std::string>> campos, std::size_t largo) {
        std::string r = Registro("For R4", std::move(campos));
        // The CR comes off first so that the blanks go before it; resized with the CR in place,
        // the record would end early and the padding would follow it.
        r.pop_back();
        r.resize(largo, ' ');
        return r + "\r";
    };
    struct Caso {
        const char* nombre;
        std::size_t angulos, distancia;  // characters before each CR
        int completa, angular;
    };
    // The limits are 255 characters for the angles and 127 for the distance, CR not counted. One
    // more in the angles fails both calls; one more in the distance leaves the angle call working.
    for (const Caso& c : {Caso {"longest angles and distance", 255, 127, 1, 1},
                          // The distance alone is no reading.
                          Caso {"angles one too long", 256, 127, 0, 0},
                          Caso {"distance one too long", 255, 128, 0, 1}}) {
        Conectar("ET_Fenwo");
        instrumento.Reiniciar();
        instrumento.Responder("FMW\r", registro({{42, "100"}, {62, "90"}}, c.angulos));
        instrumento.Responder("FMR\r", registro({{19, "HD"}, {22, "5"}}, c.distancia));
        EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), c.completa) << c.nombre;
        EXPECT_EQ(driver.LecturaAngular(&hz, &v), c.angular) << c.nombre;
        driver.Descargar();
    }
    Conectar("ET_Fenwo");
    instrumento.Reiniciar();
    // No reply is scripted now, so the call must give up by itself. The wait has to last more than
    // 9000 ms and at most 10000 ms on the test's clock.
    const std::int64_t antes = Ahora();
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
    EXPECT_GT(Ahora() - antes, 9000);
    EXPECT_LE(Ahora() - antes, 10000);
}

TEST_F(Fenwo, CircleRecordAndPlainText)
{
    Conectar("ET_Fenwo");
    EXPECT_EQ(driver.OrientaAparato(-100), 1);  // no answer needed
    // The angle is brought into the circle before it is sent: -100 + 400 = 300, written with five
    // decimals.
    EXPECT_EQ(instrumento.Recibido(), "!KHz   |       300.00000 gon \r\n");
    instrumento.Olvidar();
    char texto[8] = "FMW";
    EXPECT_EQ(driver.Enviar(texto), 1);
    // The driver adds the CR and LF itself; the caller passes the bare command.
    EXPECT_EQ(instrumento.Recibido(), "FMW\r\n");
    EXPECT_STREQ(texto, "FMW");  // the caller's buffer is not written to
    instrumento.Olvidar();
    // These two answer 0 and, as the empty record below shows, send nothing.
    EXPECT_EQ(driver.EnviaCoordsBase(1, 2, 3), 0);
    EXPECT_EQ(driver.EnviaAlturaAparato(1.5), 0);
    EXPECT_EQ(instrumento.Recibido(), "");
}

TEST_F(Fenwo, PlainTextWithoutAPortIsTakenAsSent)
{
    // Cargar loads the library but opens no port, so the 1 that follows does not mean that
    // anything went out.
    Cargar("ET_Fenwo");
    char texto[8] = "FMW";
    EXPECT_EQ(driver.Enviar(texto), 1);
    EXPECT_EQ(instrumento.Recibido(), "");
}

} // namespace
} // namespace ostrel::testing
