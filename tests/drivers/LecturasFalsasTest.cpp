// No library gives a false reading: one table over the libraries, each run
// against the simulator of its family under the faults that used to pass for
// readings (an error reply, a changed digit under the old check, a value
// missing, a reply that comes after its time-out). The faulty reading fails,
// and the reading after it gives the instrument's new values, never the late
// reply's old ones. Then the replies' own parsers on their own.
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "drivers/common/PalabrasGsi.h"
#include "drivers/sokkia/Sokkia.h"
#include "tests/drivers/LibreriaSimulada.h"

namespace ostrel::testing {
namespace {

using sim::Fallo;

// Drives the driver libraries against the simulated instrument of their family and checks that a
// disturbed reply gives a failed reading, not a wrong one. A row names the library, the maker of
// its family, the kind of reading and the fault; SetUp starts the simulator, then the test
// connects, injects, reads, turns the instrument and reads again. Two derived fixtures reuse the
// row type for word units and for a slow line. The last two tests call the GSI and Sokkia parsers
// directly on literal replies, with no simulator.
struct FilaFalsa {
    const char* libreria;
    CrearFamiliaSimulada familia;
    Entrada entrada;
    Fallo fallo;
    int desde;  // the fault's `desde`: the delay of a late reply, commands let pass first
    const char* que;
};

// Late replies come a little after the family's time-out (Topcon 20 s, GSI
// and Geodimeter 600 5 s, Sokkia and Trimble 10 s).
const std::vector<FilaFalsa> FILAS_FALSAS = {
    {"ET_Pelmar", SimGts, Entrada::Angular, Fallo::DigitoCambiado, 0, "changed digit"},
    {"ET_Pelmar", SimGts, Entrada::Angular, Fallo::PalabraAusente, 0, "horizontal angle missing"},
    {"ET_Pelmar", SimGts, Entrada::Angular, Fallo::RespuestaTardia, 22000, "late angles"},
    {"ET_Pelmar", SimGts, Entrada::Completa, Fallo::PalabraAusente, 0, "value missing"},
    {"ET_Pelmar", SimGts, Entrada::Completa, Fallo::PalabraError, 1, "distance mode refused"},
    {"ET_Pelmarv4", SimGts, Entrada::Angular, Fallo::DigitoCambiado, 0, "changed digit"},
    {"ET_Pelmarv4", SimGts, Entrada::Angular, Fallo::RespuestaTardia, 22000, "late angles"},
    {"ET_Pelmarv4", SimGts, Entrada::Completa, Fallo::PalabraError, 1, "distance mode refused"},
    {"ET_Sorvel", SimGsi, Entrada::Angular, Fallo::PalabraError, 0, "error word"},
    {"ET_Sorvel", SimGsi, Entrada::Angular, Fallo::PalabraAusente, 0, "vertical angle missing"},
    {"ET_Sorvel", SimGsi, Entrada::Angular, Fallo::RespuestaTardia, 6000, "late angles"},
    {"ET_Sorvel", SimGsi, Entrada::Completa, Fallo::PalabraError, 0, "error word for the distance"},
    {"ET_Sorvel", SimGsi, Entrada::Completa, Fallo::PalabraAusente, 0, "distance missing"},
    {"ET_Dranel", SimGsi, Entrada::Angular, Fallo::PalabraError, 0, "error word"},
    {"ET_Dranel", SimGsi, Entrada::Completa, Fallo::RespuestaTardia, 6000, "late distance"},
    {"ET_Corvik", SimGsi, Entrada::Angular, Fallo::PalabraAusente, 0, "vertical angle missing"},
    {"ET_Corvik", SimGsi, Entrada::Angular, Fallo::RespuestaTardia, 6000, "late angles"},
    {"ET_Murvik", SimSokkia, Entrada::Angular, Fallo::PalabraError, 0, "error reply"},
    {"ET_Murvik", SimSokkia, Entrada::Angular, Fallo::DigitoCambiado, 0, "changed digit"},
    {"ET_Murvik", SimSokkia, Entrada::Angular, Fallo::PalabraAusente, 0, "horizontal angle missing"},
    {"ET_Murvik", SimSokkia, Entrada::Completa, Fallo::DigitoCambiado, 0, "changed digit"},
    {"ET_Murvik", SimSokkia, Entrada::Completa, Fallo::PalabraAusente, 0, "distance missing"},
    {"ET_Murvik", SimSokkia, Entrada::Completa, Fallo::RespuestaTardia, 12000, "late reading"},
    {"ET_Brastel", SimSokkia, Entrada::Angular, Fallo::PalabraError, 0, "error reply"},
    {"ET_Brastel", SimSokkia, Entrada::Angular, Fallo::DigitoCambiado, 0, "changed digit"},
    {"ET_Brastel", SimSokkia, Entrada::Angular, Fallo::RespuestaTardia, 12000, "late angles"},
    {"ET_Brastel", SimSokkia, Entrada::Completa, Fallo::PalabraAusente, 0, "horizontal angle missing"},
    {"ET_Fenwo", SimTrimble, Entrada::Angular, Fallo::PalabraError, 0, "error reply"},
    {"ET_Fenwo", SimTrimble, Entrada::Angular, Fallo::PalabraAusente, 0, "vertical angle missing"},
    {"ET_Fenwo", SimTrimble, Entrada::Angular, Fallo::RespuestaTardia, 12000, "late angles"},
    {"ET_Fenwo", SimTrimble, Entrada::Completa, Fallo::PalabraError, 0, "error reply to the angles"},
    {"ET_Quidan", SimGeodimetro600, Entrada::Angular, Fallo::PalabraAusente, 0, "vertical angle missing"},
    {"ET_Quidan", SimGeodimetro600, Entrada::Angular, Fallo::RespuestaTardia, 6000, "late angles"},
};

// gtest prints a parameter through this operator, so a failed row shows as "ET_Pelmar, changed
// digit" rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const FilaFalsa& f) { return os << f.libreria << ", " << f.que; }

class LecturasFalsas : public ::testing::TestWithParam<FilaFalsa>, public LibreriaSimulada {
protected:
    // Only the family is needed here; the library is loaded later by Conectar, so the simulator is
    // already up when the driver opens its port.
    void SetUp() override { Iniciar(GetParam().familia()); }
    void TearDown() override { Terminar(); }
};

TEST_P(LecturasFalsas, TheFaultIsNoReadingAndTheNextReadingIsTheInstrumentsNew)
{
    const FilaFalsa& f = GetParam();
    Conectar(f.libreria);
    // Injected after the link is open, so the opening exchange cannot use the fault up. The
    // reading below has to spend it, because the one after that is expected to succeed.
    simulador->Inyectar(f.fallo, 1, f.desde);
    EXPECT_EQ(Leer(f.entrada), 0);

    // The turn makes old and new angles differ, so a late reply taken for the second reading would
    // miss the expected value instead of passing unnoticed.
    const double nuevo = Girar(321.5);
    EXPECT_EQ(Leer(f.entrada), 1);
    EXPECT_NEAR(hz, nuevo, 1e-3);
    EXPECT_GT(v, 50);
    if (f.entrada == Entrada::Completa) {
        EXPECT_NEAR(d, 50, 2e-3);  // the prism 30 E, 40 N of the station
    }
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, LecturasFalsas, ::testing::ValuesIn(FILAS_FALSAS));

// The GSI libraries honour the unit digit of each word: a distance in
// tenths of a millimetre and angles in degrees, minutes and seconds read as
// metres and gon.
class LecturasEnUnidades : public LecturasFalsas {};

// The link is opened once and the units change under it, so the driver has to take the unit from
// each word it receives; one remembered from the opening or from the previous pass would give
// wrong values.
TEST_P(LecturasEnUnidades, GsiWordsInTheUnitsTheInstrumentIsSetTo)
{
    Conectar(GetParam().libreria);
    struct Unidades {
        char angulos, distancias;
    };
    // Each pair is the unit digit of the angle words and that of the distance words. Angles go
    // through gon, decimal degrees, sexagesimal degrees and mil; distances through 0.001 m, 0.0001
    // m, 0.00001 m and two foot units of 0.001 and 0.0001 ft.
    for (Unidades u : {Unidades {'2', '0'}, Unidades {'3', '6'}, Unidades {'4', '8'}, Unidades {'5', '1'},
                       Unidades {'2', '7'}}) {
        CambiarFamilia<sim::FamiliaGsi>([&](sim::FamiliaGsi& gsi) {
            gsi.unidadAngulos = u.angulos;
            gsi.unidadDistancias = u.distancias;
        });
        const double esperado = Girar(123.4567);
        ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1) << u.angulos << u.distancias;
        EXPECT_NEAR(hz, esperado, 2e-4) << u.angulos << u.distancias;
        // The coarsest distance unit, 0.001 ft, is about 0.0003 m, so cutting a word to its last
        // digit stays inside this tolerance.
        EXPECT_NEAR(d, 50, 1e-3) << u.angulos << u.distancias;
    }
}

// The fault in these rows only fills its field: this test injects nothing and asks for full
// readings whatever the row says.
INSTANTIATE_TEST_SUITE_P(Gsi, LecturasEnUnidades,
                         ::testing::Values(FilaFalsa {"ET_Sorvel", SimGsi, Entrada::Completa, Fallo::SinRespuesta, 0, "units"},
                                           FilaFalsa {"ET_Corvik", SimGsi, Entrada::Completa, Fallo::SinRespuesta, 0, "units"}));

// At 1200 baud the closing frame's acknowledgement is still on the line when
// the next reading starts: it is read with its reading, so that reading after
// reading succeeds.
class LineaLenta : public LecturasFalsas {};

TEST_P(LineaLenta, ReadingAfterReadingAt1200Baud)
{
    // Line pacing goes on before the link is opened, so the opening frames also take their time at
    // 1200 baud.
    simulador->RitmoDeLinea(true);
    Conectar(GetParam().libreria, 1200);
    int leidas = 0;
    // Each pass expects an angle 10 gon on from the last, from 10 to 100. A driver that fell one
    // reply behind would return the previous angle and fail the comparison, even with a return
    // value of 1.
    for (int i = 0; i < 10; ++i) {
        const double esperado = Girar(10.0 * (i + 1));
        if (Leer(GetParam().entrada) == 1 && std::abs(hz - esperado) < 1e-3)
            ++leidas;
    }
    // Counting instead of stopping at the first miss lets all ten readings run, and the total
    // shows how many got through.
    EXPECT_EQ(leidas, 10);
}

// ET_Pelmarv4 is also run with full readings, so its distance exchange goes over the slow line
// too.
INSTANTIATE_TEST_SUITE_P(Topcon, LineaLenta,
                         ::testing::Values(FilaFalsa {"ET_Pelmar", SimGts, Entrada::Angular, Fallo::SinRespuesta, 0, "angles"},
                                           FilaFalsa {"ET_Pelmarv4", SimGts, Entrada::Angular, Fallo::SinRespuesta, 0,
                                                 "angles"},
                                           FilaFalsa {"ET_Pelmarv4", SimGts, Entrada::Completa, Fallo::SinRespuesta, 0,
                                                 "full"}));

// Three results are told apart: Completa when the words asked for are there and valid, Fallida for
// an error word or a missing or damaged one, and Ajena for a line that belongs to another
// exchange.
TEST(PalabrasGsi, AWordCountsOnlyWholeAndInAKnownUnit)
{
    using drivers::gsi::LeerPalabras;
    using drivers::gsi::RespuestaGsi;
    // The two expected angles, in gon, count only when the result is Completa; the other rows
    // leave them at zero.
    struct Caso {
        const char* que;
        const char* linea;
        RespuestaGsi respuesta;
        double hz, v;
    };
    // The digit before the sign gives the unit. With 2, 12345678 is 123.45678 gon; with 4,
    // 04527000 is 45 degrees 27 minutes, 45.45 degrees or 50.5 gon. Sixty minutes is refused, not
    // carried into the degrees, and a negative angle keeps its sign instead of becoming 399.
    const Caso casos[] = {
        {"gon", "21.322+12345678 22.322+09012345 \r", RespuestaGsi::Completa, 123.45678, 90.12345},
        {"GSI-16", "*21.322+0000000012345678 22.322+0000000009012345 \r", RespuestaGsi::Completa, 123.45678,
         90.12345},
        {"decimal degrees", "21.323+09000000 22.323+18000000 \r", RespuestaGsi::Completa, 100, 200},
        {"degrees, minutes, seconds", "21.324+04527000 22.324+09000000 \r", RespuestaGsi::Completa, 50.5, 100},
        {"mil", "21.325+16000000 22.325+32000000 \r", RespuestaGsi::Completa, 100, 200},
        {"negative", "21.322-00100000 22.322+09012345 \r", RespuestaGsi::Completa, -1, 90.12345},
        {"other words around", "11....+0000P101 21.322+12345678 22.322+09012345 87..10+00001500 \r",
         RespuestaGsi::Completa, 123.45678, 90.12345},
        {"sixty minutes", "21.324+04560000 22.324+09000000 \r", RespuestaGsi::Fallida, 0, 0},
        {"unknown unit", "21.329+12345678 22.322+09012345 \r", RespuestaGsi::Fallida, 0, 0},
        {"a distance unit for an angle", "21.320+12345678 22.322+09012345 \r", RespuestaGsi::Fallida, 0, 0},
        {"error word", "@W127\r", RespuestaGsi::Fallida, 0, 0},
        {"error word, other kind", "@E139\r", RespuestaGsi::Fallida, 0, 0},
        {"vertical missing", "21.322+12345678 \r", RespuestaGsi::Fallida, 0, 0},
        {"garbled digit", "21.322+1234567x 22.322+09012345 \r", RespuestaGsi::Fallida, 0, 0},
        {"word cut short", "21.322+1234567 22.322+09012345 \r", RespuestaGsi::Fallida, 0, 0},
        {"empty", "\r", RespuestaGsi::Fallida, 0, 0},
        {"another request's reply", "32..00+00012345 \r", RespuestaGsi::Ajena, 0, 0},
        {"a set-up's acknowledgement", "?\r", RespuestaGsi::Ajena, 0, 0},
    };
    // The order of the indices sets the order of the results: word 21 goes to valores[0] and word
    // 22 to valores[1].
    const int indices[2] = {21, 22};
    for (const Caso& c : casos) {
        double valores[2] = {0, 0};
        EXPECT_EQ(LeerPalabras(c.linea, indices, 2, valores), c.respuesta) << c.que;
        if (c.respuesta == RespuestaGsi::Completa) {
            EXPECT_NEAR(valores[0], c.hz, 1e-9) << c.que;
            EXPECT_NEAR(valores[1], c.v, 1e-9) << c.que;
        }
    }
    struct Distancia {
        const char* linea;
        double metros;
    };
    const int indice = 32;
    // Five spellings of two lengths: 12345 with unit 0 is 12.345 m, and 10000 with unit 1 is 10
    // ft, 3.048 m.
    for (Distancia c : {Distancia {"32..00+00012345 \r", 12.345}, Distancia {"32..06+00123450 \r", 12.345},
                        Distancia {"32..08+01234500 \r", 12.345}, Distancia {"32..01+00010000 \r", 3.048},
                        Distancia {"32..07+00100000 \r", 3.048}}) {
        double metros = 0;
        EXPECT_EQ(LeerPalabras(c.linea, &indice, 1, &metros), RespuestaGsi::Completa) << c.linea;
        EXPECT_NEAR(metros, c.metros, 1e-9) << c.linea;
    }
    // Unit 2 is gon, which is valid for an angle but not for a distance.
    double metros = 0;
    EXPECT_EQ(LeerPalabras("32..02+00012345 \r", &indice, 1, &metros), RespuestaGsi::Fallida);
}

// QuitarSuma returns 1 for a right check sum, 0 when the line has none and -1 when it does not
// match.
TEST(SumaSokkia, TheCheckSumIsVerifiedAndCutAway)
{
    struct Caso {
        const char* que;
        std::string linea;
        char separador;
        int resultado;
        std::string queda;
    };
    const std::string dc1 = "0050000 0923050 1234567 ";
    const std::string ee = "0,0,0,0,95.1234,210.0000,";
    // The sum is worked out first and the digit changed afterwards: 0050000 becomes 0051000 and no
    // longer agrees with it.
    std::string cambiada = dc1 + sim::FamiliaSokkia::Suma(dc1);
    cambiada[3] = '1';
    // A blank before the sum stays in the line, while a comma there goes with it. A line without a
    // sum is kept whole, its line end included.
    const Caso casos[] = {
        {"blank-separated", dc1 + sim::FamiliaSokkia::Suma(dc1) + "\r", ' ', 1, dc1},
        {"comma-separated", ee + sim::FamiliaSokkia::Suma(ee) + "\r", ',', 1, "0,0,0,0,95.1234,210.0000"},
        {"a changed digit", cambiada + "\r", ' ', -1, cambiada},
        {"no check sum", "0050000 0923050 1234567\r", ' ', 0, "0050000 0923050 1234567\r"},
    };
    for (const Caso& c : casos) {
        // QuitarSuma cuts the line in place, so it gets a writable copy with room for the longest
        // case.
        char linea[96];
        std::snprintf(linea, sizeof linea, "%s", c.linea.c_str());
        EXPECT_EQ(drivers::sokkia::QuitarSuma(linea, c.separador), c.resultado) << c.que;
        // After a mismatch the contents of the line are not checked; only the result matters.
        if (c.resultado >= 0) {
            EXPECT_EQ(std::string(linea), c.queda) << c.que;
        }
    }
    // The error code may be the whole line, take the place of the first value or stand in a later
    // comma field.
    for (const char* error : {"E120\r", "E120 0923050 1234567 \r", "0,0,0,0,E100,210.0000\r"})
        EXPECT_TRUE(drivers::sokkia::RespuestaDeError(error)) << error;
    // Letters alone do not make an error: this reply starts with SD and holds ordinary values.
    EXPECT_FALSE(drivers::sokkia::RespuestaDeError("SD    123.45 678     050.00 000    00012345\r"));
}

} // namespace
} // namespace ostrel::testing
