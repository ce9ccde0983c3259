// The instrument operations over the recording driver: each wrapper calls
// exactly its entry with its arguments in order, readings take the driver's
// own order, and failures are reported as the user must see them.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "EntornoEquipo.h"
#include "app/Unidades.h"
#include "instrument/Equipo.h"
#include "instrument/LecturaManual.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the instrument operations against a scripted driver and checks three things: the returned
// value, the driver calls recorded in guion and the message boxes collected in cuadros. A typical
// test connects, sets fields of ConfiguracionActual, queues the driver's answers and then calls
// the operation. Configuration, driver state and the manual-entry flag are globals, so they must
// be set before the call that reads them. The manual-entry tests swap the driver for a dialog
// function that returns typed texts. Later tests cover turning, prism search, concurrent access
// and the wording of refusals.
class EquipoTest : public EntornoEquipo {};

// One row of the wrapper table: a call to make, and the single driver entry and argument texts it
// must leave in the record.
struct CasoEnvoltorio {
    const char* caso;
    // Gives wrappers of different signatures one shape. Operations whose result is not used, such
    // as the tilt query, return 1 from their lambda so that the common check for 1 still holds.
    std::function<int()> llamar;
    const char* entrada;  // nullptr: nothing is called
    // Arguments as the recorder writes them: reals with four decimals, and "&" before a value
    // passed by address, showing what it held when the driver was called. 123.4567 appears as
    // "123.4567", a pointer to a zero real as "&0.0000".
    std::vector<std::string> argumentos;
};

// Targets for wrappers that take pointers. They sit at namespace scope because the lambdas capture
// nothing, and each row sets the ones it uses before calling, since the recorded text contains
// their values at that moment.
double d1 = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0;
int n1 = 0, n2 = 0;
// Shared by the rows that receive text; both empty it first so that the recorded argument is ""
// whatever an earlier row left there.
char texto[64] = "";
char orden[] = "Z64";

// Rows with a null entry are operations that must report 1 without reaching the driver. The prism
// search row expects "&" on both values although the caller passes plain numbers: the driver
// receives addresses. In the tilt row both flags start at 1, and the record must show them so.
const std::vector<CasoEnvoltorio> casosEnvoltorios = {
    {"orient", [] { return EquipoOrientaAparato(123.4567); }, "OrientaAparato", {"123.4567"}},
    {"station", [] { const double xyz[3] = {1000.5, 2000.25, 55.125}; return EquipoEnviaCoordsBase(xyz); },
     "EnviaCoordsBase", {"1000.5000", "2000.2500", "55.1250"}},
    {"height sends nothing", [] { return EquipoEnviaAlturaAparato(1.55); }, nullptr, {}},
    {"stake-out azimuth", [] { return EquipoAzimutReplanteo(45.5); }, "AzimutReplanteo", {"45.5000"}},
    {"prism search copies", [] { return EquipoBusquedaPrisma(10.0, 99.5); }, "BusquedaPrisma", {"&10.0000", "&99.5000"}},
    {"laser", [] { return EquipoPunteroLaser(1); }, "PunteroLaser", {"1"}},
    {"target", [] { return EquipoDirectReflect(2); }, "DirectReflect", {"2"}},
    {"fine mode", [] { return EquipoAltaPrecision(1); }, "AltaPrecision", {"1"}},
    {"turn precision", [] { return EquipoPrecisionGiro(12); }, "PrecisionGiro", {"12"}},
    {"reading time", [] { return EquipoTiempoMaximoLectura(60); }, "TiempoMaximoLectura", {"60"}},
    {"station state", [] { return EquipoEstadoEstacion(1); }, "EstadoEstacion", {"1"}},
    {"automatic search", [] { return EquipoBusquedaAutomatica(1, 30); }, "BusquedaAutomatica", {"1", "30"}},
    {"tracking on", [] { return EquipoActivaTracking(); }, "ActivaTracking", {}},
    {"battery", [] { n1 = 0; return EquipoBateria(&n1); }, "Bateria", {"&0"}},
    {"send", [] { return EquipoEnviar(orden); }, "Enviar", {"Z64"}},
    {"receive", [] { texto[0] = '\0'; return EquipoRecibir(texto); }, "Recibir", {""}},
    {"motorised", [] { return EquipoEsRobotizada(); }, "EsRobotizada", {}},
    {"prism mode", [] { return EquipoConsultaModoPrisma(); }, "ConsultaModoPrisma", {}},
    {"tracking off", [] { return EquipoDetieneTracking(); }, "DetieneTracking", {}},
    {"stop reading", [] { return EquipoDetieneLectura(); }, "DetieneLectura", {}},
    {"run reading", [] { return EquipoEjecutaLectura(); }, "EjecutaLectura", {}},
    {"tracking search", [] { return EquipoLocalizarPrismaTracking(); }, "LocalizarPrismaTracking", {}},
    {"radio channel", [] { return EquipoCambioCanalRadioFC200(); }, "CambioCanalRadioFC200", {}},
    {"configurable", [] { return EquipoEsConfigurable(); }, "EsConfigurable", {}},
    {"level", [] { d1 = d2 = d3 = d4 = 0.0; return EquipoNivelElectronico(&d1, &d2, &d3, &d4, 2); },
     "NivelElectronico", {"&0.0000", "&0.0000", "&0.0000", "&0.0000", "2"}},
    {"measuring mode", [] { return EquipoCambiarModoMedicion(3); }, "CambiarModoMedicion", {"3"}},
    {"compensator", [] { return EquipoEstadoCompensador(1); }, "EstadoCompensador", {"1"}},
    {"ppm", [] { return EquipoConfiguraPPM(12.5); }, "ConfiguraPPM", {"12.5000"}},
    {"serial number", [] { texto[0] = '\0'; return EquipoNumeroSerie(texto); }, "NumeroSerie", {""}},
    {"show angles", [] { return EquipoMuestraAngulos(); }, "MuestraAngulos", {}},
    {"other face", [] { return EquipoCirculoInverso(); }, "CirculoInverso", {}},
    {"sleep", [] { return EquipoSleepConexion(); }, "SleepConexion", {}},
    {"remote tracking on", [] { return EquipoActivaTrackingRC(); }, "ActivaTrackingRC", {}},
    {"remote tracking off", [] { return EquipoDetieneTrackingRC(); }, "DetieneTrackingRC", {}},
    {"radio", [] { return EquipoActivaRadioFC200(1); }, "ActivaRadioFC200", {"1"}},
    {"laser safety", [] { return EquipoDesactivaLaserPorSeguridad(); }, "DesactivaLaserPorSeguridad", {}},
    {"tilt query", [] { d1 = d2 = 0.0; n1 = n2 = 1; EquipoConsultaTilt(&d1, &d2, &n1, &n2); return 1; },
     "ConsultaTilt", {"&0.0000", "&0.0000", "&1", "&1"}},
    {"compensators on never called", [] { return EquipoActivaCompensadores(); }, nullptr, {}},
    {"compensators off never called", [] { return EquipoDesactivaCompensadores(); }, nullptr, {}},
    {"bluetooth", [] { return EquipoConexionBluetooth(1); }, "ConexionBluetooth", {"1"}},
    {"settings text", [] { EquipoLeerConfiguracion("/p/ET_X.txt"); return 1; }, "LeerConfiguracion", {"/p/ET_X.txt"}},
    {"settings dialog absent", [] { EquipoConfEquipo(); return 1; }, nullptr, {}},
};

TEST_F(EquipoTest, EachWrapperCallsExactlyItsEntryWithItsArguments)
{
    Conectar();
    for (const auto& caso : casosEnvoltorios) {
        // Clears the calls of the previous row; without it the size check below would count them
        // too.
        guion.Reiniciar();
        EXPECT_EQ(caso.llamar(), 1) << caso.caso;
        const auto llamadas = guion.Llamadas();
        // Handled apart because there is no name to compare: a null entry demands an empty record,
        // and the row ends here.
        if (caso.entrada == nullptr) {
            EXPECT_THAT(llamadas, IsEmpty()) << caso.caso;
            continue;
        }
        // Must stop the test on failure, because the next two lines index the first call.
        ASSERT_EQ(llamadas.size(), 1u) << caso.caso;
        EXPECT_EQ(llamadas[0].entrada, caso.entrada) << caso.caso;
        EXPECT_EQ(llamadas[0].argumentos, caso.argumentos) << caso.caso;
    }
    // Checked once for the whole table: no successful operation may open a box, and neither may
    // those that skip the driver.
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(EquipoTest, ConnectingOpensTheConfiguredPortAndHandsOverTheSettingsText)
{
    // The number becomes a device name with a colon, so 5 must reach the driver as "COM5:". The
    // other settings are handed over as plain integers.
    ConfiguracionActual.Puerto = 5;
    ConfiguracionActual.BitsPorSegundo = 4800;
    ConfiguracionActual.BitsDeDatos = 7;
    ConfiguracionActual.BitsDeParo = 2;
    ConfiguracionActual.Paridad = 2;
    ConfiguracionActual.ControlDeFlujo = 1;
    ConfigurarDriver("ET_Prueba.dll");
    ASSERT_EQ(ConectarEquipo((std::string(CarpetaPrograma) + "ET_Prueba.dll").c_str()), 1);
    const auto llamadas = guion.Llamadas();
    ASSERT_EQ(guion.Entradas(), (std::vector<std::string>{"AbreCom", "LeerConfiguracion"}));
    EXPECT_THAT(llamadas[1].argumentos, ElementsAre("COM5:", "4800", "7", "2", "2", "1"));
    // The settings text is looked for beside the library under the same base name: ET_Prueba.dll
    // leads to ET_Prueba.txt in the program folder.
    EXPECT_THAT(llamadas[2].argumentos, ElementsAre(std::string(CarpetaPrograma) + "ET_Prueba.txt"));
}

TEST_F(EquipoTest, RefusedPortFailsTheConnection)
{
    // Refusing the port must undo the whole connection: the call returns 0 and the driver object
    // also reports itself as not connected.
    guion.Responder("AbreCom", Fallo());
    ConfigurarDriver("ET_Prueba.dll");
    EXPECT_EQ(ConectarEquipo((std::string(CarpetaPrograma) + "ET_Prueba.dll").c_str()), 0);
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 0);
}

TEST_F(EquipoTest, LinkOfPortsOneAndThreeFollowsTheDialogs)
{
    Conectar();
    // The port is closed first so that the later opening has something to do, and the record is
    // then cleared so that this closing is not counted.
    DriverEstacionActual.CierraCom();
    guion.Reiniciar();
    ConfiguracionActual.Puerto = 2;
    EXPECT_EQ(AbrirPuertoEquipo(), 1);
    // For port 2 the two results differ: opening reports 1 and closing reports 0, both without a
    // driver call. With port 1 both report 1 and reach the driver.
    EXPECT_EQ(CerrarPuertoEquipo(), 0);
    EXPECT_THAT(guion.Entradas(), IsEmpty()) << "port 2 is left alone";

    ConfiguracionActual.Puerto = 1;
    EXPECT_EQ(AbrirPuertoEquipo(), 1);
    EXPECT_EQ(CerrarPuertoEquipo(), 1);
    EXPECT_THAT(guion.Entradas(), ElementsAre("AbreCom", "CierraCom"));
    EXPECT_EQ(guion.Llamadas()[0].argumentos[0], "COM1:");
}

// ---- Full readings

struct CasoDistancia {
    const char* caso;
    double bruta;
    int conPrisma;
    double constante;
    // Expected output even when the reading is refused: the corrected distance is still written,
    // as the 0.080 row shows.
    double distancia;
    int resultado;
};

TEST_F(EquipoTest, DistanceIsMadePositiveGetsThePrismConstantAndMustExceedTenCentimetres)
{
    // The order of the steps matters: sign first, then constant, then limit. -25.000 becomes
    // 25.000 and then 25.030; adding the constant before dropping the sign would give 24.970. A
    // raw 0.05 is refused with a constant of 0.030 (0.080) but accepted with 0.060 (0.110). The
    // limit itself is refused, so 0.1 gives 0.
    const CasoDistancia casos[] = {
        {"negative distance from the driver", -25.000, 1, 0.030, 25.030, 1},
        {"short with constant below the limit", 0.05, 1, 0.030, 0.080, 0},
        {"short with constant above the limit", 0.05, 1, 0.060, 0.110, 1},
        {"reflectorless ignores the constant", 12.5, 0, 0.030, 12.5, 1},
        {"exactly ten centimetres", 0.1, 0, 0.0, 0.1, 0},
    };
    Conectar();
    for (const auto& caso : casos) {
        ConfiguracionActual.lecturaConPrisma = caso.conPrisma;
        ConfiguracionActual.CtePrisma = caso.constante;
        // The scripted answer lists horizontal angle, vertical angle and distance, whereas the
        // operation's outputs start with the distance. The checks below would catch a mix-up, as
        // the three values differ.
        guion.Responder("LecturaCompleta", Lectura(123.4567, 98.7654, caso.bruta));
        double d = 0.0, h = 0.0, v = 0.0;
        EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 0), caso.resultado) << caso.caso;
        EXPECT_NEAR(d, caso.distancia, 1e-9) << caso.caso;
        EXPECT_DOUBLE_EQ(h, 123.4567) << caso.caso;
        EXPECT_DOUBLE_EQ(v, 98.7654) << caso.caso;
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty()) << "a short distance is refused without a box";
}

TEST_F(EquipoTest, FullReadingSetsThePrecisionThenReads)
{
    Conectar();
    ConfiguracionActual.lecturaConPrisma = 0;
    ConfiguracionActual.tipoLecturaSinPrisma = 1;
    guion.Responder("LecturaCompleta", Lectura(1.0, 100.0, 30.0));
    double d = 0.0, h = 0.0, v = 0.0;
    ASSERT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 1), 1);
    // The time limit and the precision must arrive before the reading they apply to, so the order
    // of the three entries is part of the check.
    EXPECT_THAT(guion.Entradas(), ElementsAre("TiempoMaximoLectura", "AltaPrecision", "LecturaCompleta"));
    EXPECT_EQ(guion.Llamadas()[0].argumentos[0], "60");
    EXPECT_EQ(guion.Llamadas()[1].argumentos[0], "1");
}

TEST_F(EquipoTest, RemoteInstrumentReadsWithoutPrecisionAndFailsSilently)
{
    // The library name is what selects the remote behaviour here. The reading goes out alone, and
    // its failure opens no box even though the fourth argument asks for errors to be shown.
    Conectar("ET_PruebaRC2.dll");
    guion.Responder("LecturaCompleta", Fallo());
    double d = 0.0, h = 0.0, v = 0.0;
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 0), 0);
    EXPECT_THAT(guion.Entradas(), ElementsAre("LecturaCompleta"));
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// Two conditions decide on a box: the caller asks for it, or the driver can give a number. Neither
// gives silence, asking without a number gives the plain text, and number 42 without asking gives
// the text ending in "(42)".
TEST_F(EquipoTest, FailedReadingIsReportedWithTheDriversErrorNumberWhateverShowErrorSays)
{
    Conectar();
    double d = 0.0, h = 0.0, v = 0.0;
    guion.ResponderSiempre("LecturaCompleta", Fallo());
    // A failing ObtenerError stands for a driver that has no number to give. It is queued again
    // before the next reading because Responder serves a single call, unlike ResponderSiempre.
    guion.Responder("ObtenerError", Fallo());
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 0, 0), 0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty()) << "no number and showError 0";

    guion.Responder("ObtenerError", Fallo());
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 0), 0);
    RespuestaDriver numero;
    numero.enteros = {42};
    guion.Responder("ObtenerError", numero);
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 0, 0), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Error en la lectura del equipo", "Error en la lectura del equipo (42)"));
}

TEST_F(EquipoTest, ZeroOrNotANumberReadingIsAFailedReading)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The driver reports success in all three answers, so it is the values that make the reading
    // fail: all zero, an angle that is not a number, or an infinite distance.
    const RespuestaDriver respuestas[] = {Lectura(0.0, 0.0, 0.0), Lectura(nan, 100.0, 20.0),
                                          Lectura(100.0, 100.0, std::numeric_limits<double>::infinity())};
    Conectar();
    guion.ResponderSiempre("ObtenerError", Fallo());
    for (const auto& respuesta : respuestas) {
        guion.Responder("LecturaCompleta", respuesta);
        double d = 0.0, h = 0.0, v = 0.0;
        EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 0), 0);
    }
    // One box per bad answer. They carry no number, so they appear because the fourth argument is
    // 1.
    EXPECT_EQ(cuadros.Texts().size(), 3u);

    // The angular reading applies the same rule to its two values, so two zero angles count as a
    // failure.
    RespuestaDriver ceros;
    ceros.reales = {0.0, 0.0};
    guion.Responder("LecturaAngular", ceros);
    double h = 0.0, v = 0.0;
    EXPECT_EQ(EquipoLecturaAngular(&h, &v), 0);
}

TEST_F(EquipoTest, AnglesOnlyModeReadsAnglesAndNeverShowsABox)
{
    Conectar();
    guion.Responder("LecturaAngular", Fallo());
    // The distance starts at 5 so that the check for 0 proves it was overwritten; angles-only mode
    // clears it even when the driver fails.
    double d = 5.0, h = 0.0, v = 0.0;
    // The last argument, 2, selects angles only: LecturaAngular is called in place of
    // LecturaCompleta. Its failure stays silent although errors are asked for.
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 2), 0);
    EXPECT_EQ(d, 0.0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());

    RespuestaDriver angulos;
    angulos.reales = {250.125, 101.5};
    guion.Responder("LecturaAngular", angulos);
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 2), 1);
    EXPECT_DOUBLE_EQ(h, 250.125);
    EXPECT_DOUBLE_EQ(v, 101.5);
}

TEST_F(EquipoTest, TiltOutsideItsRangeRefusesTheReading)
{
    struct {
        // The two flags the driver writes back, X axis first and Y second; 0 means out of range,
        // so {0, 1} blames X and {1, 0} blames Y.
        std::vector<int> correctos;
        const char* texto;
    } casos[] = {
        {{0, 0}, "El equipo no está nivelado en ninguno de los dos ejes"},
        {{0, 1}, "El equipo no está nivelado en el eje X"},
        {{1, 0}, "El equipo no está nivelado en el eje Y"},
    };
    Conectar();
    ConfiguracionActual.ConsultarTilt = 1;
    for (const auto& caso : casos) {
        guion.Reiniciar();
        cuadros.shown.clear();
        guion.Responder("LecturaCompleta", Lectura(1.0, 2.0, 30.0));
        RespuestaDriver tilt;
        // The same tilt values serve all three rows, so the text shown depends on the flags and
        // not on the angles.
        tilt.reales = {0.001, 0.002};
        tilt.enteros = caso.correctos;
        guion.Responder("ConsultaTilt", tilt);
        double d = 0.0, h = 0.0, v = 0.0;
        EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 0), 0);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(caso.texto));
        // The flags go out holding 1, so a driver that leaves them untouched counts as level. The
        // tilt query is also the last call, made after the reading itself.
        EXPECT_THAT(guion.Llamadas().back().argumentos, ElementsAre("&0.0000", "&0.0000", "&1", "&1"));
    }
    // No tilt answer is queued this time, so the flags keep the 1 they were sent with and the
    // reading is accepted.
    guion.Responder("LecturaCompleta", Lectura(1.0, 2.0, 30.0));
    double d = 0.0, h = 0.0, v = 0.0;
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 0), 1) << "both flags left at 1";
}

TEST_F(EquipoTest, TrackingReadingTakesTheDriversOrder)
{
    Conectar();
    RespuestaDriver tracking;
    // Here the driver's order is distance, horizontal, vertical, unlike the full reading, so the
    // two must not share one unpacking order.
    tracking.reales = {42.5, 310.25, 97.125};
    guion.Responder("LecturaTracking", tracking);
    double d = 0.0, h = 0.0, v = 0.0;
    EXPECT_EQ(EquipoLecturaTracking(&d, &h, &v), 1);
    EXPECT_DOUBLE_EQ(d, 42.5);
    EXPECT_DOUBLE_EQ(h, 310.25);
    EXPECT_DOUBLE_EQ(v, 97.125);
}

// ---- The manual-entry instrument

LecturaTecleada tecleada;
int resultadoDialogo = 1;
int dialogosAbiertos = 0;

// Plays the user: counts the opening, hands over the prepared texts and returns the chosen result.
// The texts are copied even when the result is a cancellation, so the caller has to go by the
// result.
int DialogoDePrueba(LecturaTecleada* textos)
{
    dialogosAbiertos++;
    *textos = tecleada;
    return resultadoDialogo;
}

// Reuses the driver fixture with manual entry switched on and the typing dialog replaced, so no
// window waits for a user.
class EquipoManualTest : public EquipoTest {
protected:
    void SetUp() override
    {
        EquipoTest::SetUp();
        EquipoManual = 1;
        dialogosAbiertos = 0;
        resultadoDialogo = 1;
        FijarDialogoLecturaManual(DialogoDePrueba);
    }
    void TearDown() override
    {
        // The dialog hook and the angle unit are globals that outlive the fixture; left as they
        // are, they would change the tests that run next.
        FijarDialogoLecturaManual(nullptr);
        UnidadAngulos = 1;
        EquipoTest::TearDown();
    }
};

TEST_F(EquipoManualTest, TypedReadingIsTakenAsItStandsPlusThePrismConstant)
{
    ConfiguracionActual.lecturaConPrisma = 1;
    ConfiguracionActual.CtePrisma = 0.03;
    UnidadAngulos = 1;
    // The typed 0 becomes 0 + 0.03 = 0.03 and is accepted, although a distance from the driver
    // must exceed 0.10.
    tecleada = {"0", "12.5", "abc"};
    double d = -1.0, h = 0.0, v = 0.0;
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 0), 1) << "typed distances are not checked";
    EXPECT_DOUBLE_EQ(d, 0.03);
    EXPECT_DOUBLE_EQ(h, 12.5);
    EXPECT_DOUBLE_EQ(v, 0.0) << "a text that is no number reads as 0";

    UnidadAngulos = 0;
    // With unit 0 the angles are typed as degrees.minutesseconds and come back in gon. 90.0000
    // gives 90 x 10/9 = 100; 45.3000 means 45 degrees 30 minutes, so 45.5 x 10/9 = 50.5556. The
    // typed distance plays no part in an angular reading.
    tecleada = {"10", "90.0000", "45.3000"};
    EXPECT_EQ(EquipoLecturaAngular(&h, &v), 1);
    EXPECT_NEAR(h, 100.0, 1e-9);
    EXPECT_NEAR(v, 50.5555555556, 1e-9);
    EXPECT_EQ(dialogosAbiertos, 2);
}

TEST_F(EquipoManualTest, CancelledTypingIsAFailedReading)
{
    resultadoDialogo = -2000;
    double d = 0.0, h = 0.0, v = 0.0;
    EXPECT_EQ(EquipoLecturaCompleta(&d, &h, &v, 1, 0), 0);
    EXPECT_EQ(EquipoLecturaAngular(&h, &v), 0);
    // Two cancelled readings leave one box: the full reading was asked to show errors, while the
    // angular one reports its failure through the result alone.
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Error en la lectura del equipo"));
}

TEST_F(EquipoManualTest, StationDataAreLeftToTheUser)
{
    const double xyz[3] = {1.0, 2.0, 3.0};
    EXPECT_EQ(EquipoEnviaCoordsBase(xyz), 1);
    EXPECT_EQ(EquipoPosicionar(100.0, 100.0, 1, 1, 1), 1);
    // The single box comes from the coordinates; turning succeeds without a word, as there is no
    // motor to command.
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Introduzca los datos de la estación en el equipo"));
}

// ---- Orientation and turning

TEST_F(EquipoTest, InstrumentsThatCannotTakeTheAngleShowIt)
{
    Conectar();
    // The library name is changed after connecting, and it alone decides that the angle goes to
    // the user. The operation still returns 1, with the angle shown to four decimals.
    ConfigurarDriver("et_murvik.DLL");
    EXPECT_EQ(EquipoOrientaAparato(123.4567), 1);
    EXPECT_THAT(guion.Entradas(), IsEmpty());
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Fije en el equipo el ángulo horizontal: 123.4567"));
}

TEST_F(EquipoTest, TurningSendsThePrecisionFirstAndReportsAFailure)
{
    Conectar();
    ConfiguracionActual.habRobotizada = 1;
    // Turning needs the general switch and at least one axis allowed. With both axes at 0 the call
    // returns 1 and sends nothing, so callers cannot take 1 as proof of movement.
    ConfiguracionActual.robMovHor = 0;
    ConfiguracionActual.robMovVer = 0;
    EXPECT_EQ(EquipoPosicionar(10.0, 90.0, 1, 1, 1), 1);
    EXPECT_THAT(guion.Entradas(), IsEmpty()) << "no axis may move";

    ConfiguracionActual.robMovHor = 1;
    ConfiguracionActual.PrecisionGiro = 15;
    EXPECT_EQ(EquipoPosicionar(10.0, 90.0, 1, 1, 1), 1);
    const auto llamadas = guion.Llamadas();
    ASSERT_EQ(llamadas.size(), 2u);
    EXPECT_THAT(llamadas[0].argumentos, ElementsAre("15"));
    EXPECT_EQ(llamadas[1].entrada, "Posicionar");
    // Both angles and the two flags after them go to the driver, even with just the horizontal
    // axis allowed. The fifth argument stays behind: it decides whether a failure is shown.
    EXPECT_THAT(llamadas[1].argumentos, ElementsAre("10.0000", "90.0000", "1", "1"));

    guion.ResponderSiempre("Posicionar", Fallo());
    guion.Responder("ObtenerError", Fallo());
    EXPECT_EQ(EquipoPosicionar(10.0, 90.0, 1, 1, 0), 0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    guion.Responder("ObtenerError", Fallo());
    EXPECT_EQ(EquipoPosicionar(10.0, 90.0, 1, 1, 1), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Error al girar el equipo"));

    ConfiguracionActual.habRobotizada = 0;
    guion.Reiniciar();
    EXPECT_EQ(EquipoPosicionar(10.0, 90.0, 1, 1, 1), 1);
    EXPECT_THAT(guion.Entradas(), IsEmpty()) << "turning switched off";
}

TEST_F(EquipoTest, PrismSearchOfTheRemoteModeGoesThroughTheDriver)
{
    Conectar("ET_PruebaRC2.dll");
    ConfiguracionActual.modoAltaPrecision = 0;
    PuertoRadio = 0;
    EXPECT_EQ(IniciarBusquedaPrisma(), 1);
    EXPECT_THAT(guion.Entradas(), ElementsAre("DetieneLectura", "Enviar", "EstadoEstacion", "EjecutaLectura"));
    // The hex escape ends at K, which is no hex digit, so the text is one byte of value 2 followed
    // by "Kt93". A digit or a letter from A to F placed right after the escape would become part
    // of it.
    EXPECT_EQ(guion.Llamadas()[1].argumentos[0], "\x02Kt93");
    EXPECT_EQ(guion.Llamadas()[2].argumentos[0], "1");

    guion.Reiniciar();
    // The second start changes both settings. With radio port -1 and fine mode on, LocalizarPrisma
    // takes the place of the sent command and EstadoEstacion gets 0 where it got 1 before. The
    // calls around them keep their order.
    PuertoRadio = -1;
    ConfiguracionActual.modoAltaPrecision = 1;
    EXPECT_EQ(IniciarBusquedaPrisma(), 1);
    EXPECT_THAT(guion.Entradas(), ElementsAre("DetieneLectura", "LocalizarPrisma", "EstadoEstacion", "EjecutaLectura"));
    EXPECT_EQ(guion.Llamadas()[2].argumentos[0], "0");

    guion.Reiniciar();
    PuertoRadio = 0;
    EXPECT_EQ(DetenerBusquedaPrisma(), 1);
    EXPECT_THAT(guion.Entradas(), ElementsAre("DetieneLectura", "Enviar", "EjecutaLectura"));
    EXPECT_EQ(guion.Llamadas()[1].argumentos[0], "\x02Ki82");
    // Stopping sends no EstadoEstacion and tells the user. The boxes are not cleared between the
    // steps, so this single text also shows that both starts were silent.
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Búsqueda detenida"));
}

TEST_F(EquipoTest, PrismSearchOutsideTheRemoteModeDoesNothing)
{
    Conectar();
    // Outside the remote mode the request counts as done: it returns 1, so a caller cannot tell
    // from the result that no search began.
    EXPECT_EQ(IniciarBusquedaPrisma(), 1);
    EXPECT_THAT(guion.Entradas(), IsEmpty());
}

} // namespace
} // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// A status poller and a measuring feature at once: the driver, which keeps
// one port and no lock, must still see one call at a time.
TEST_F(EquipoTest, TwoThreadsNeverTalkToTheInstrumentAtOnce)
{
    Conectar();
    RespuestaDriver lenta = Lectura(100.0, 100.0, 20.0);
    // The delay keeps each call inside the driver long enough for the other thread to arrive. With
    // instant answers, calls could miss each other by luck and the test would pass without any
    // locking.
    lenta.retardoMs = 2;
    guion.ResponderSiempre("LecturaCompleta", lenta);
    RespuestaDriver angulos;
    angulos.reales = {100.0, 100.0};
    angulos.retardoMs = 2;
    guion.ResponderSiempre("LecturaAngular", angulos);
    int fallos = 0;
    std::thread sondeo([&] {
        for (int i = 0; i < 30; i++) {
            double h = 0.0, v = 0.0;
            if (!EquipoLecturaAngular(&h, &v))
                fallos++;
        }
    });
    for (int i = 0; i < 30; i++) {
        double d = 0.0, h = 0.0, v = 0.0;
        if (!EquipoLecturaCompleta(&d, &h, &v, 1, 0))
            fallos++;
    }
    // The thread uses locals of this test by reference, so it has to end before they are checked
    // and before they go out of scope.
    sondeo.join();
    EXPECT_EQ(fallos, 0);
    // The highest number of calls seen inside the driver at one moment; 1 means the two loops took
    // turns.
    EXPECT_EQ(guion.MaximoSimultaneas(), 1);
}

} // namespace
} // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// One refused command: the call, the number the driver offers for it and the exact boxes expected.
// An empty list means that the refusal must stay silent.
struct CasoFallo {
    const char* caso;
    std::function<int()> llamar;
    int numeroError;  // -1: the driver gives none
    std::vector<std::string> cuadros;
};

TEST_F(EquipoTest, RefusedCommandsAreToldWithTheDriversNumberWhenItHasOne)
{
    // Whether a number is needed depends on the command. The laser is reported with or without
    // one, the reflectorless change stays silent without one, and the station message leaves the
    // number out even though 5 is available. Modes 1 and 2 are both reflectorless, and 0 is with
    // prism.
    const CasoFallo casos[] = {
        {"laser on", [] { return EquipoPunteroLaser(1); }, -1, {"No se puede encender el puntero láser"}},
        {"laser off", [] { return EquipoPunteroLaser(0); }, 7, {"No se puede apagar el puntero láser (7)"}},
        {"reflectorless without a number", [] { return EquipoDirectReflect(1); }, -1, {}},
        {"reflectorless", [] { return EquipoDirectReflect(2); }, 3, {"No se puede cambiar a medición sin prisma (3)"}},
        {"prism", [] { return EquipoDirectReflect(0); }, 3, {"No se puede cambiar a medición con prisma (3)"}},
        {"station", [] { const double xyz[3] = {}; return EquipoEnviaCoordsBase(xyz); }, 5,
         {"El equipo no acepta las coordenadas de la estación"}},
        {"measuring mode", [] { return EquipoCambiarModoMedicion(1); }, 9, {"No se puede cambiar el modo de medición (9)"}},
        {"compensator state", [] { return EquipoEstadoCompensador(1); }, -1, {"Error al girar el equipo"}},
    };
    Conectar();
    for (const auto& caso : casos) {
        cuadros.shown.clear();
        guion.Reiniciar();
        // All five entries are made to refuse for every row, so a row needs to state just its call
        // and its number.
        for (const char* entrada : {"PunteroLaser", "DirectReflect", "EnviaCoordsBase", "CambiarModoMedicion",
                                    "EstadoCompensador"})
            guion.ResponderSiempre(entrada, Fallo());
        RespuestaDriver numero = Fallo();
        // Replaces the failing answer with a successful one that carries the number as its integer
        // output. The -1 rows skip this and keep a driver that cannot explain its refusal.
        if (caso.numeroError >= 0)
            numero = RespuestaDriver{1, {}, {caso.numeroError}, {}, 0};
        guion.ResponderSiempre("ObtenerError", numero);
        EXPECT_EQ(caso.llamar(), 0) << caso.caso;
        EXPECT_EQ(cuadros.Texts(), caso.cuadros) << caso.caso;
    }
}

} // namespace
} // namespace ostrel::testing
