// The driver libraries as a crew meets them in the field, each table run
// over every library it applies to, against the simulator of its family:
// instruments set to end their lines with CR, LF or CR LF; a reply lost on
// the way, which must not cost the next reading another time-out; a reply
// that comes late within one reading; instruments that give the slope or the
// horizontal distance (the program takes every distance as horizontal);
// readings that never came, which are no readings; and a refused circle.
// ET_Gravok, which takes a stream rather than replies, has its own tests.
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "tests/drivers/LibreriaSimulada.h"

namespace ostrel::testing {
namespace {

using sim::Fallo;

// A library with the family its simulator plays and the time-out (s) of its
// data replies.
struct LibreriaDeCampo {
    const char* nombre;
    CrearFamiliaSimulada familia;
    int espera;
};

const LibreriaDeCampo PELMAR {"ET_Pelmar", SimGts, 20};
const LibreriaDeCampo PELMARV4 {"ET_Pelmarv4", SimGts, 20};
const LibreriaDeCampo SORVEL {"ET_Sorvel", SimGsi, 5};
const LibreriaDeCampo DRANEL {"ET_Dranel", SimGsi, 5};
const LibreriaDeCampo CORVIK {"ET_Corvik", SimGsi, 5};
const LibreriaDeCampo MURVIK {"ET_Murvik", SimSokkia, 10};
const LibreriaDeCampo BRASTEL {"ET_Brastel", SimSokkia, 10};
const LibreriaDeCampo FENWO {"ET_Fenwo", SimTrimble, 10};
const LibreriaDeCampo TOLVAR {"ET_Tolvar", SimGeodimetro400, 2};
const LibreriaDeCampo QUIDAN {"ET_Quidan", SimGeodimetro600, 5};

const std::vector<LibreriaDeCampo> LIBRERIAS_DE_CAMPO = {PELMAR, PELMARV4, SORVEL,  DRANEL, CORVIK,
                                                         MURVIK, BRASTEL,  FENWO, TOLVAR, QUIDAN};

std::ostream& operator<<(std::ostream& os, const LibreriaDeCampo& l) { return os << l.nombre; }
CrearFamiliaSimulada FamiliaDeFila(const LibreriaDeCampo& l) { return l.familia; }

// What a reading of the prism 30 m east, 40 m north and 2 m above the station gives.
constexpr double HORIZONTAL = 50.0;
const double CENITAL = 100 - std::atan2(2.0, 50.0) * 200 / std::numbers::pi;

template <class Fila>
class TablaCampo : public ::testing::TestWithParam<Fila>, public LibreriaSimulada {
protected:
    void SetUp() override { Iniciar(FamiliaDeFila(this->GetParam())()); }
    void TearDown() override { Terminar(); }

    // A reading of the prism, the circle turned to `lectura` first: 1 and the
    // instrument's values, so that no old reply can pass for it.
    void LeerPrisma(Entrada entrada, double lectura, const std::string& que)
    {
        const double esperado = Girar(lectura);
        hz = v = d = -1;
        ASSERT_EQ(Leer(entrada), 1) << que;
        EXPECT_NEAR(hz, esperado, 1e-3) << que;
        EXPECT_NEAR(v, CENITAL, 1e-3) << que;
        if (entrada == Entrada::Completa) {
            EXPECT_NEAR(d, HORIZONTAL, 2e-3) << que;
        }
    }
};

// ---- Line ends: CR, LF and CR LF, reading after reading.

class FinesDeLinea : public TablaCampo<LibreriaDeCampo> {};

TEST_P(FinesDeLinea, EveryLineEndReadsReadingAfterReading)
{
    Conectar(GetParam().nombre);
    double lectura = 10;
    for (const char* fin : {"\r", "\n", "\r\n"}) {
        CambiarFamilia<sim::Familia>([fin](sim::Familia& f) { f.finLinea = fin; });
        const std::string que = fin == std::string("\r") ? "CR" : fin == std::string("\n") ? "LF" : "CR LF";
        for (Entrada entrada : {Entrada::Completa, Entrada::Completa, Entrada::Angular, Entrada::Angular}) {
            LeerPrisma(entrada, lectura += 10, que);
            EXPECT_TRUE(cajas.shown.empty()) << que;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, FinesDeLinea, ::testing::ValuesIn(LIBRERIAS_DE_CAMPO));

// ---- A lost reply costs the reading that lost it its time-out, and the
// next reading no more than its normal time and the short look for a reply
// that might still follow (PuertoSerie.h): never another whole time-out.

// The look, and a few steps of the clock: whether a reply is already there
// at a read or comes a step later depends on the simulator's thread.
constexpr std::int64_t MIRADA_MS = 1000 + 500;

class RespuestaPerdida : public TablaCampo<LibreriaDeCampo> {};

TEST_P(RespuestaPerdida, TheNextReadingTakesItsNormalTime)
{
    const LibreriaDeCampo& l = GetParam();
    Conectar(l.nombre);
    std::int64_t inicio = Ahora();
    LeerPrisma(Entrada::Angular, 100, "normal");
    const std::int64_t normal = Ahora() - inicio;

    simulador->Inyectar(Fallo::DatosPerdidos);
    Girar(200);
    inicio = Ahora();
    // ET_Tolvar asks again within the same reading; the others give up.
    EXPECT_EQ(Leer(Entrada::Angular), l.nombre == std::string("ET_Tolvar") ? 1 : 0);
    const std::int64_t perdida = Ahora() - inicio;
    EXPECT_LE(perdida, normal + l.espera * 1000 + MIRADA_MS);

    inicio = Ahora();
    LeerPrisma(Entrada::Angular, 300, "after the lost reply");
    const std::int64_t siguiente = Ahora() - inicio;
    EXPECT_LE(siguiente, normal + MIRADA_MS);
    RecordProperty("normal_ms", static_cast<int>(normal));
    RecordProperty("perdida_ms", static_cast<int>(perdida));
    RecordProperty("siguiente_ms", static_cast<int>(siguiente));
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, RespuestaPerdida, ::testing::ValuesIn(LIBRERIAS_DE_CAMPO));

// ---- A reply that comes late within one reading (the Geodimeter libraries
// ask again there) is passed over: the instrument has turned meanwhile to a
// second prism, and the reading is of that one.

struct LecturaConTardia {
    LibreriaDeCampo libreria;
    Entrada entrada;
    int retraso;       // ms of the clock the first reply is late
    std::uint32_t giro;  // ms of the clock the turn to the second prism lasts
};

std::ostream& operator<<(std::ostream& os, const LecturaConTardia& f)
{
    return os << f.libreria.nombre << (f.entrada == Entrada::Completa ? ", full" : ", angles");
}
CrearFamiliaSimulada FamiliaDeFila(const LecturaConTardia& f) { return f.libreria.familia; }

class RespuestaTardiaEnLaLectura : public TablaCampo<LecturaConTardia> {};

TEST_P(RespuestaTardiaEnLaLectura, TheLateReplyIsPassedOver)
{
    const LecturaConTardia& f = GetParam();
    Conectar(f.libreria.nombre);
    double lecturaSegundo = 0;
    Cambiar([&](sim::ModeloInstrumento& m) {
        m.sitio.push_back({"P2", -20, 10, 0});
        sim::ModeloInstrumento vista = m;
        vista.ApuntarA(m.sitio[1]);
        lecturaSegundo = sim::NormalizarGon(vista.azimut + m.desfaseCirculo);
        m.duracionGiro = f.giro;
        m.IniciarGiro(lecturaSegundo, vista.cenital, platform::CurrentClock()->TickCount());
    });
    simulador->Inyectar(Fallo::RespuestaTardia, 1, f.retraso);
    ASSERT_EQ(Leer(f.entrada), 1);
    EXPECT_NEAR(hz, lecturaSegundo, 1e-3);
    if (f.entrada == Entrada::Completa) {
        EXPECT_NEAR(d, std::hypot(20, 10), 2e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Geodimetro, RespuestaTardiaEnLaLectura,
                         // The turn ends before the shortest time-out of 2 whole
                         // seconds of the calendar ends the first attempt.
                         ::testing::Values(LecturaConTardia {TOLVAR, Entrada::Angular, 3000, 900},
                                           LecturaConTardia {TOLVAR, Entrada::Completa, 3000, 900},
                                           // The first poll comes 4 s after the trigger.
                                           LecturaConTardia {QUIDAN, Entrada::Completa, 6000, 6000}));

// ---- The distance reaches the program as horizontal, whatever the
// instrument gives: a slope distance is reduced with the reading's own
// zenith angle. The prism is 2 m up, so the slope distance is 4 cm longer.

struct InstrumentoDistancia {
    const char* nombre;
    CrearFamiliaSimulada familia;
    const char* que;
};

std::ostream& operator<<(std::ostream& os, const InstrumentoDistancia& f) { return os << f.nombre << ", " << f.que; }
CrearFamiliaSimulada FamiliaDeFila(const InstrumentoDistancia& f) { return f.familia; }

class Distancias : public TablaCampo<InstrumentoDistancia> {};

TEST_P(Distancias, TheProgramGetsTheHorizontalDistance)
{
    Conectar(GetParam().nombre);
    // A value of more digits than the old M5 columns took.
    LeerPrisma(Entrada::Completa, 123.4567, GetParam().que);
    LeerPrisma(Entrada::Angular, 345.6789, GetParam().que);
}

INSTANTIATE_TEST_SUITE_P(
    Bibliotecas, Distancias,
    ::testing::Values(InstrumentoDistancia {"ET_Pelmar", SimGts, "distance line"},
                      InstrumentoDistancia {"ET_Pelmarv4", SimGts, "distance line"},
                      InstrumentoDistancia {"ET_Sorvel", SimGsi, "horizontal distance word"},
                      InstrumentoDistancia {"ET_Corvik", SimGsi, "horizontal distance word"},
                      InstrumentoDistancia {"ET_Murvik", SimSokkia, "slope distance"},
                      InstrumentoDistancia {"ET_Brastel", SimSokkia, "slope distance"},
                      InstrumentoDistancia {"ET_Tolvar", SimGeodimetro400, "slope distance label"},
                      InstrumentoDistancia {"ET_Quidan", SimGeodimetro600, "slope distance label"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For R4", false), "R4, horizontal"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For R4", true), "R4, slope"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For R5", false), "R5, horizontal"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For R5", true), "R5, slope"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For M5", false), "M5, horizontal"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For M5", true), "M5, slope"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For M5", false, true),
                                            "M5 left-aligned, horizontal"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For M5", true, true),
                                            "M5 left-aligned, slope"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For D3", false), "other format, horizontal"},
                      InstrumentoDistancia {"ET_Fenwo", SimTrimbleAjustado("For D3", true), "other format, slope"}));

// ---- A reading that did not come is a failure, never a reading of zeros:
// silence, empty lines, the far end gone mid-reply, the instrument's error.

struct LecturaQueNoLlega {
    LibreriaDeCampo libreria;
    Entrada entrada;
    Fallo fallo;
    int veces;  // 0: every time
    int desde;
    const char* que;
};

std::ostream& operator<<(std::ostream& os, const LecturaQueNoLlega& f)
{
    return os << f.libreria.nombre << (f.entrada == Entrada::Completa ? ", full, " : ", angles, ") << f.que;
}
CrearFamiliaSimulada FamiliaDeFila(const LecturaQueNoLlega& f) { return f.libreria.familia; }

class LecturaQueNoLlego : public TablaCampo<LecturaQueNoLlega> {};

TEST_P(LecturaQueNoLlego, IsNoReading)
{
    const LecturaQueNoLlega& f = GetParam();
    Conectar(f.libreria.nombre);
    simulador->Inyectar(f.fallo, f.veces, f.desde);
    EXPECT_EQ(Leer(f.entrada), 0);
}

std::vector<LecturaQueNoLlega> SinLectura()
{
    std::vector<LecturaQueNoLlega> filas;
    for (const LibreriaDeCampo& l : LIBRERIAS_DE_CAMPO)
        for (Entrada entrada : {Entrada::Angular, Entrada::Completa})
            filas.push_back({l, entrada, Fallo::SinRespuesta, 0, 0, "silent"});
    filas.push_back({QUIDAN, Entrada::Completa, Fallo::LineaVacia, 0, 0, "empty lines"});
    filas.push_back({QUIDAN, Entrada::Completa, Fallo::DatosPerdidos, 0, 0, "no reply to a poll"});
    filas.push_back({QUIDAN, Entrada::Completa, Fallo::PalabraAusente, 0, 0, "a label missing in every poll"});
    filas.push_back({QUIDAN, Entrada::Completa, Fallo::Colgar, 1, 12, "cut reply"});
    filas.push_back({FENWO, Entrada::Completa, Fallo::PalabraError, 1, 0, "error reply"});
    filas.push_back({BRASTEL, Entrada::Completa, Fallo::PalabraError, 1, 0, "error reply"});
    return filas;
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, LecturaQueNoLlego, ::testing::ValuesIn(SinLectura()));

// ---- A circle the instrument refuses is no orientation: 0, and the
// circle as it was; the same setting taken is 1.

class CirculoRechazado : public TablaCampo<LibreriaDeCampo> {};

TEST_P(CirculoRechazado, IsReportedAsAFailure)
{
    Conectar(GetParam().nombre);
    const double antes = Girar(50);
    simulador->Inyectar(Fallo::CirculoRechazado);
    EXPECT_EQ(driver.OrientaAparato(123.4), 0);
    Cambiar([&](sim::ModeloInstrumento& m) { EXPECT_NEAR(m.LecturaHorizontal(), antes, 1e-9); });
    EXPECT_EQ(driver.OrientaAparato(123.4), 1);
    Cambiar([&](sim::ModeloInstrumento& m) { EXPECT_NEAR(m.LecturaHorizontal(), 123.4, 1e-4); });
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, CirculoRechazado,
                         ::testing::Values(PELMAR, PELMARV4, SORVEL, DRANEL, CORVIK, MURVIK, BRASTEL, FENWO));

} // namespace
} // namespace ostrel::testing
