// ET_Gravok against the simulated RC-2 remote link: the exact frames on the
// wire, readings taken from the instrument's stream, acknowledgements and
// their retries, the radio switch, "confeq.dat" and the settings dialog.
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Configuracion.h"
#include "drivers/gravok/RegistrosQ.h"
#include "instrument/DriverEstacion.h"
#include "instrument/FicheroConfeq.h"
#include "platform/Clock.h"
#include "platform/DialogTemplate.h"
#include "platform/DynamicLibrary.h"
#include "platform/Files.h"
#include "platform/SerialListener.h"
#include "platform/SerialPort.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestEnvironment.h"
#include "platform/WaitCursor.h"
#include "tests/FocoTeclado.h"
#include "tests/TestFolders.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/drivers/OyenteSerie.h"
#include "tests/drivers/RelojPrueba.h"
#include "tools/instrument-sim/FamiliaGts.h"
#include "tools/instrument-sim/FamiliaRc2.h"
#include "tools/instrument-sim/Simulador.h"

namespace ostrel::testing {
namespace {

using drivers::gravok::ExplorarRegistrosQ;
using sim::Fallo;
using sim::FamiliaRc2;

// Runs each Gravok test in a private folder, where the driver looks for its settings file, with
// the driver on a simulator's pseudo-terminal. Time is manual, and each step of it ends with the
// simulator idle and the listener caught up, so wire bytes and pauses can be compared exactly. A
// test connects, which clears both records, acts, then checks Cable and Pausas; Reposo clears them
// again between cases. Settings tests also script the dialog and read the file back. The closing
// test needs none of this and hands text straight to the record scan.
std::string Tr(const std::string& comando) { return sim::FamiliaGts::Trama(comando); }
// The stop frame. N is character 78, so it goes out as N078 and the end mark.
const std::string PARADA = Tr("N");
const std::string INICIO = Tr("F211");
// Unlike Tr, this puts a start mark in front and adds no check digits; where the wire carries
// them, as in Kt063, they must be part of the text.
std::string ConStx(const std::string& texto) { return "\x02" + texto + "\x03"; }

// Milliseconds between two streamed records. SetUp gives it to the simulator, so sleeping this
// long brings one record.
constexpr std::uint32_t PERIODO = 100;
// A frame's acknowledgement is looked for every ACUSE ms, for a second.
constexpr std::uint32_t ACUSE = 100;
// The pauses of one frame that gets no answer: 1000 / 100 = 10 looks of 100 ms. The parentheses
// matter, as braces would make a list of the two numbers 10 and 100.
std::vector<std::uint32_t> SinAcuse() { return std::vector<std::uint32_t>(1000 / ACUSE, ACUSE); }

class Gravok : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working folder belongs to the whole process, so it is kept here for TearDown to put
        // back. The tests name confeq.dat without a path and rely on the change of folder below.
        char actual[4096];
        ASSERT_NE(getcwd(actual, sizeof actual), nullptr);
        anterior = actual;
        carpeta = PrivateFolder();
        ASSERT_EQ(chdir(carpeta.c_str()), 0);
        platform::InstallClock(reloj);
        ASSERT_TRUE(simulador.Iniciar());
        {
            // The lock covers the model and the family's settings alike, and the block ends it
            // before the driver is loaded.
            auto bloqueo = simulador.Bloquear();
            familia->periodo = PERIODO;
            simulador.Modelo().sitio.push_back(prisma);
            simulador.Modelo().ApuntarA(simulador.Modelo().sitio[0]);
        }
        ASSERT_EQ(driver.Cargar((BuiltProgramFolder() + "/ET_Gravok.dll").c_str()), 1);
    }
    void TearDown() override
    {
        // The driver goes first: its listener reads from the port that the simulator provides, so
        // it must have stopped before the simulator does. The clock is taken out only after both.
        driver.Descargar();
        simulador.Detener();
        platform::InstallClock(nullptr);
        ASSERT_EQ(chdir(anterior.c_str()), 0);
    }

    // Quiet: what the simulator sent is in the driver's text. The driver's
    // thread is held here meanwhile, so nothing new is written.
    void Asentar() { AsentarOyente(simulador); }
    // Manual time, moved in steps of at most a second; after each step the
    // simulator has answered all it was sent and the driver's listener has
    // read what the simulator sent, so a driver that sleeps finds its replies.
    std::shared_ptr<RelojPrueba> RelojAsentado()
    {
        auto nuevo = std::make_shared<RelojPrueba>();
        // A driver pause of 3000 ms is walked in three steps, with the replies read after each,
        // yet is still recorded as one pause of 3000.
        nuevo->pasoMaximo = 1000;
        // The callback holds this fixture's address, so the clock must not move once the fixture
        // is gone; TearDown uninstalls it in time.
        nuevo->alAvanzar = [this] { Asentar(); };
        return nuevo;
    }

    std::u16string Puerto() const
    {
        const std::string& d = simulador.Dispositivo();
        // Each byte becomes one UTF-16 unit, which is right for a device path in plain ASCII.
        return std::u16string(d.begin(), d.end());
    }
    void Conectar()
    {
        ASSERT_EQ(driver.AbreCom(Puerto().c_str(), 9600, 8, 0, 0, 0), 1);
        // Drops what the opening sent and slept, so that a test's expected bytes and pauses start
        // from its own first call.
        Reposo();
    }
    // Lets everything settle, then starts the wire record and the pauses afresh.
    void Reposo()
    {
        // Settling has to come before the clearing; a late byte would otherwise land in the next
        // case's record.
        Asentar();
        simulador.Olvidar();
        reloj->OlvidarPausas();
    }
    std::string Cable()
    {
        // A frame may still be on its way when a driver call returns, so the record is read only
        // once the line is quiet.
        Asentar();
        return simulador.Recibido();
    }
    // Starts the instrument's output and lets `registros` records come.
    void Emitir(int registros = 1)
    {
        driver.EjecutaLectura();
        // The start frame must reach the simulator before time moves, or the first period could
        // pass without a record.
        Asentar();
        for (int i = 0; i < registros; ++i)
            reloj->SleepFor(PERIODO);
    }
    // What the simulated instrument reads now: horizontal, vertical, distance.
    std::vector<double> LecturaDelInstrumento()
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        // Callers index this: 0 is the horizontal angle, 1 the vertical, 2 the distance on the
        // ground.
        return {m.LecturaHorizontal(), m.LecturaVertical(), m.Distancia()};
    }
    void Apuntar(double lecturaH, double cenital)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().azimut = lecturaH;
        // With no circle offset the horizontal reading equals the azimuth set above.
        simulador.Modelo().desfaseCirculo = 0;
        simulador.Modelo().cenital = cenital;
    }
    void EnviarDesdeInstrumento(const std::string& bytes)
    {
        {
            // The lock is held for the sending alone and let go before Asentar waits for the
            // simulator.
            auto bloqueo = simulador.Bloquear();
            simulador.Enviar(bytes);
        }
        Asentar();
    }
    // A full reading through the binding, within the records' units (0.1 mm,
    // 0.00001 gon).
    void ComprobarLectura(double hzEsperado, double vEsperado, double dEsperada)
    {
        double hz = -1, v = -1, d = -1;
        EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
        // The tolerances are half of a record's last digit: 0.000005 for steps of 0.00001 gon and,
        // below, 0.00005 for steps of 0.1 mm. A value off by a whole step fails.
        EXPECT_NEAR(hz, hzEsperado, 0.000005);
        EXPECT_NEAR(v, vEsperado, 0.000005);
        EXPECT_NEAR(d, dEsperada, 0.00005);
    }
    // What the settings dialog shows: selected channel and model positions,
    // the checked turning sense and tracking precision, the two ranges.
    struct Ajustes {
        // A position counted from 0, while the file counts channels from 1: channel 3 shows as 2.
        int canal;
        // The id of the button that must be checked, 1001 or 1002, not a position.
        int giro;
        // Also a button id. The fourth line of the file picks it: 0 is 1003, 1 is 1004 and 2 is
        // 1005.
        int precision;
        int modelo;
        std::string horizontal;
        std::string vertical;
    };
    static void ComprobarAjustes(DialogDriver& d, const Ajustes& a)
    {
        EXPECT_EQ(d.Selected(1000), a.canal);
        EXPECT_TRUE(d.Checked(a.giro));
        EXPECT_TRUE(d.Checked(a.precision));
        EXPECT_EQ(d.Selected(1006), a.modelo);
        EXPECT_EQ(d.Text(1007), a.horizontal);
        EXPECT_EQ(d.Text(1008), a.vertical);
    }
    static std::string Leer(const std::string& ruta)
    {
        // A file that cannot be opened gives an empty text, the same as an empty file, so a test
        // for a missing file has to ask FileExists.
        std::ifstream f(ruta);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::string anterior;
    std::string carpeta;
    sim::PuntoPrisma prisma {"P1", 30, 40, 2};
    // The simulator owns this object through the unique_ptr made from it below. It must stay
    // declared before simulador, which is built from it, and is good only while simulador lives.
    FamiliaRc2* familia = new FamiliaRc2;
    sim::Simulador simulador {std::unique_ptr<sim::Familia>(familia)};
    std::shared_ptr<RelojPrueba> reloj = RelojAsentado();
    MessageBoxRecorder cajas;
    DriverEstacion driver;
};

TEST_F(Gravok, EntriesItDoesNotCarryOutAnswerTheirOwnValues)
{
    // The library is loaded but no link is open, so these answers cannot come from the instrument.
    EXPECT_EQ(driver.EsRobotizada(), 1);
    EXPECT_EQ(driver.BusquedaPrisma(10, 10), 0);
    EXPECT_EQ(driver.Posicionar(10, 100, 0, 0), 0);
    EXPECT_EQ(driver.EnviaCoordsBase(1, 2, 3), 0);
    EXPECT_EQ(driver.EnviaAlturaAparato(1.5), 0);
    EXPECT_EQ(driver.AltaPrecision(1), 1);
    EXPECT_EQ(driver.ConexionBluetooth(1), 1);
}

TEST_F(Gravok, FixedFramesCarryTheInstrumentsCheckDigits)
{
    // The check is the exclusive or of the command's characters, in three decimal digits. For Kt,
    // 75 and 116 give 63, hence 063; for F211 the two ones cancel out and F with 2 gives 116.
    struct Caso {
        const char* comando;
        const char* check;
    };
    for (Caso c : {Caso{"F211", "116"}, Caso{"N", "078"}, Caso{"ZBA0", "105"}, Caso{"ZBA1", "104"},
                   Caso{"ZBA2", "107"}, Caso{"ZSE*2*21*000101*****************1g", "043"},
                   Caso{"ZSE*4*21*000101*****************1g", "045"}, Caso{"TFR+2000000+4000000g", "033"},
                   Caso{"Kt", "063"}, Caso{"Ki", "034"}})
        EXPECT_EQ(Tr(c.comando), std::string(c.comando) + c.check + "\x03") << c.comando;
}

TEST_F(Gravok, CommandsStopTheOutputThenSendTheirFrameUntilAcknowledged)
{
    Conectar();
    struct Caso {
        const char* que;
        std::function<int(DriverEstacion&)> llamar;
        // Angles go as seven digits in ten-thousandths of a gon: 0.5 is 0005000 and 123.4567 is
        // 1234567. The leading zeros have to stay, as the case of 0.01 checks.
        std::string comando;
        // Orientation and change of face pause 500 ms more than the others. Then come 3000 ms and
        // one look of ACUSE ms, which finds the acknowledgement at once.
        std::vector<std::uint32_t> pausas;
    };
    // Negative angles gain whole turns: -450 + 800 = 350. Exactly 400 is sent as it is, but 400.5
    // goes as 0. At 1e20 neighbouring doubles lie 16384 apart, so the -10 is lost and 0 is sent.
    const std::vector<Caso> casos = {
        {"orientation 0.5", [](DriverEstacion& d) { return d.OrientaAparato(0.5); }, "ZB1+0005000g", {500, 3000, ACUSE}},
        {"orientation 0", [](DriverEstacion& d) { return d.OrientaAparato(0); }, "ZB1+0000000g", {500, 3000, ACUSE}},
        {"orientation -10 is 390", [](DriverEstacion& d) { return d.OrientaAparato(-10); }, "ZB1+3900000g",
         {500, 3000, ACUSE}},
        {"orientation keeps its last digit", [](DriverEstacion& d) { return d.OrientaAparato(123.4567); },
         "ZB1+1234567g", {500, 3000, ACUSE}},
        {"orientation of 400", [](DriverEstacion& d) { return d.OrientaAparato(400); }, "ZB1+4000000g",
         {500, 3000, ACUSE}},
        {"orientation countless turns back", [](DriverEstacion& d) { return d.OrientaAparato(-1e20 - 10); },
         "ZB1+0000000g", {500, 3000, ACUSE}},
        {"orientation a turn and a quarter back", [](DriverEstacion& d) { return d.OrientaAparato(-450); },
         "ZB1+3500000g", {500, 3000, ACUSE}},
        {"orientation above 400", [](DriverEstacion& d) { return d.OrientaAparato(400.5); }, "ZB1+0000000g",
         {500, 3000, ACUSE}},
        {"orientation below 0.1 still seven digits", [](DriverEstacion& d) { return d.OrientaAparato(0.01); },
         "ZB1+0000100g", {500, 3000, ACUSE}},
        {"reflector 0", [](DriverEstacion& d) { return d.DirectReflect(0); }, "ZBA0", {3000, ACUSE}},
        {"reflector 2", [](DriverEstacion& d) { return d.DirectReflect(2); }, "ZBA2", {3000, ACUSE}},
        {"station state 1", [](DriverEstacion& d) { return d.EstadoEstacion(1); },
         "ZSE*2*21*000101*****************1g", {3000, ACUSE}},
        {"station state 0", [](DriverEstacion& d) { return d.EstadoEstacion(0); },
         "ZSE*4*21*000101*****************1g", {3000, ACUSE}},
        {"change face", [](DriverEstacion& d) { return d.CirculoInverso(); }, "TFR+2000000+4000000g",
         {500, 3000, ACUSE}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.llamar(driver), 1) << c.que;
        // Commands that wait for an acknowledgement are preceded by two stops; plain texts, tested
        // further down, by one.
        EXPECT_EQ(Cable(), PARADA + PARADA + Tr(c.comando)) << c.que;
        EXPECT_EQ(reloj->Pausas(), c.pausas) << c.que;
        // Every path has to give the wait cursor back, or it would stay up for the program after
        // the call.
        EXPECT_EQ(platform::WaitCursorDepth(), 0) << c.que;
        Reposo();
    }
}

TEST_F(Gravok, ReflectorModeOutsideTheThreeSendsNothing)
{
    Conectar();
    // The answer is 1 although nothing goes out, so a caller learns nothing from it about a wrong
    // mode.
    EXPECT_EQ(driver.DirectReflect(3), 1);
    EXPECT_EQ(driver.DirectReflect(-1), 1);
    EXPECT_EQ(Cable(), "");
}

TEST_F(Gravok, UnacknowledgedFramesAreRepeatedUntilAnAcknowledgementComes)
{
    Conectar();
    struct Caso {
        const char* que;
        Fallo fallo;
        int veces;
    };
    // Five unanswered frames are the most that can still succeed, as the sixth is the last one
    // sent. The faults fall on the command's frames; the two stops before them use up none.
    for (Caso c : {Caso{"two unanswered", Fallo::SinRespuesta, 2}, Caso{"two with a wrong check", Fallo::BccErroneo, 2},
                   Caso{"five unanswered", Fallo::SinRespuesta, 5}}) {
        simulador.Inyectar(c.fallo, c.veces);
        EXPECT_EQ(driver.DirectReflect(1), 1) << c.que;
        std::string esperado = PARADA + PARADA;
        std::vector<std::uint32_t> pausas = {3000};
        // The loop runs once more than there are faults. Two faults make three frames: ten pauses
        // of 100 ms after the first, ten after the second, and one after the third, which is
        // answered.
        for (int i = 0; i <= c.veces; ++i) {
            esperado += Tr("ZBA1");
            const std::vector<std::uint32_t> espera = i < c.veces ? SinAcuse() : std::vector<std::uint32_t> {ACUSE};
            pausas.insert(pausas.end(), espera.begin(), espera.end());
        }
        EXPECT_EQ(Cable(), esperado) << c.que;
        EXPECT_EQ(reloj->Pausas(), pausas) << c.que;
        Reposo();
    }
}

TEST_F(Gravok, AfterSixUnacknowledgedFramesTheCommandFailsAndTheInstrumentLooksForThePrism)
{
    Conectar();
    // A count of 0 sets no limit: all six frames go unanswered.
    simulador.Inyectar(Fallo::SinRespuesta, 0);
    EXPECT_EQ(driver.DirectReflect(1), 0);
    std::string esperado = PARADA + PARADA;
    for (int i = 0; i < 6; ++i)
        esperado += Tr("ZBA1");
    // After giving up, the driver sends what LocalizarPrisma sends: one stop, then the framed
    // Kt063.
    EXPECT_EQ(Cable(), esperado + PARADA + ConStx("Kt063"));
    std::vector<std::uint32_t> pausas = {3000};
    for (int i = 0; i < 6; ++i) {
        const std::vector<std::uint32_t> espera = SinAcuse();
        pausas.insert(pausas.end(), espera.begin(), espera.end());
    }
    // The pause that goes with the prism search. In all the call takes 3000 + 6 x 1000 + 2000 =
    // 11000 ms of the manual clock.
    pausas.push_back(2000);
    EXPECT_EQ(reloj->Pausas(), pausas);
    // The wait cursor shows while the command waits, not while the prism is looked for.
    std::vector<int> cursores(pausas.size(), 1);
    // One entry per pause, so the last belongs to the 2000 ms of the search.
    cursores.back() = 0;
    EXPECT_EQ(reloj->Cursores(), cursores);
    EXPECT_EQ(platform::WaitCursorDepth(), 0);
}

TEST_F(Gravok, ARefusedCircleIsNoOrientation)
{
    Conectar();
    // Refused at each of its six frames: the circle stays as it was.
    simulador.Inyectar(Fallo::CirculoRechazado, 6);
    EXPECT_EQ(driver.OrientaAparato(123.4), 0);
    {
        auto bloqueo = simulador.Bloquear();
        EXPECT_EQ(simulador.Modelo().desfaseCirculo, 0);
    }
    // The six refusals were used up by the six frames above, so the same call now gets through and
    // the circle reads the new angle.
    EXPECT_EQ(driver.OrientaAparato(123.4), 1);
    EXPECT_NEAR(LecturaDelInstrumento()[0], 123.4, 1e-9);
}

TEST_F(Gravok, NeitherTheStopsAcknowledgementNorARecordInFlightPassesForTheCommands)
{
    // A distance of 10.6 m streams as "00106000": the text "06" is in every record.
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().sitio = {{"P1", 6.36, 8.48, 2}};
        simulador.Modelo().ApuntarA(simulador.Modelo().sitio[0]);
        familia->registroAlDetener = true;
    }
    Conectar();
    Emitir(2);
    // Guards the test's own premise: if the record's layout changed and 06 no longer showed in it,
    // the check below would pass without proving anything. Registro takes distance, vertical and
    // horizontal, in that order.
    EXPECT_THAT(FamiliaRc2::Registro(LecturaDelInstrumento()[2], 100, 0), ::testing::HasSubstr("06"));
    simulador.Inyectar(Fallo::SinRespuesta, 0);
    // A driver that looked for 06 anywhere in the received text would find it in the streamed
    // distance and answer 1 by mistake.
    EXPECT_EQ(driver.EstadoEstacion(1), 0);
}

TEST_F(Gravok, NoAcknowledgementWhileTheLinkIsSilent)
{
    Conectar();
    {
        auto bloqueo = simulador.Bloquear();
        familia->silencio = true;
    }
    EXPECT_EQ(driver.OrientaAparato(100), 0);
    double hz = -1, v = -1, d = -1;
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    // Without a reading the outputs are left alone, so callers must go by the result and not by
    // the values.
    EXPECT_EQ(d, -1);
}

TEST_F(Gravok, StartingTheOutputSendsItsFrameOnceAndReadingsComeFromTheStream)
{
    Conectar();
    // Here 0 is no failure: the call answers 0 when it sends the start frame and 1 when the output
    // is already running.
    EXPECT_EQ(driver.EjecutaLectura(), 0);
    EXPECT_EQ(Cable(), INICIO);
    reloj->SleepFor(PERIODO);
    const std::vector<double> esperado = LecturaDelInstrumento();
    // An ASSERT, since the literal 50.0 used for the distance below holds only if the prism is
    // where the fixture put it.
    ASSERT_NEAR(esperado[2], 50.0, 1e-9);
    ComprobarLectura(esperado[0], esperado[1], 50.0);

    // Already streaming: nothing more is sent, and the newest record counts.
    Reposo();
    EXPECT_EQ(driver.EjecutaLectura(), 1);
    {
        auto bloqueo = simulador.Bloquear();
        // Changes the horizontal reading without moving the telescope, so the newest record can be
        // told from the one before.
        simulador.Modelo().FijarCirculo(200.5);
    }
    reloj->SleepFor(PERIODO);
    double hz = -1, v = -1;
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 1);
    EXPECT_NEAR(hz, 200.5, 0.000005);
    EXPECT_NEAR(v, esperado[1], 0.000005);
    EXPECT_EQ(Cable(), "");
}

// However the instrument ends its records, each is a reading.
TEST_F(Gravok, RecordsEndedByCrLfOrCrLfAreReadings)
{
    Conectar();
    Emitir(1);
    double lectura = 100;
    for (const char* fin : {"\r", "\n", "\r\n"}) {
        {
            auto bloqueo = simulador.Bloquear();
            familia->finLinea = fin;
            // Each ending gets its own angle, 110, 120 and 130, so a record left from the ending
            // before cannot pass for the new one.
            simulador.Modelo().FijarCirculo(lectura += 10);
        }
        // Two periods leave room for a whole record with the new ending after whatever was under
        // way at the change.
        reloj->SleepFor(2 * PERIODO);
        const std::vector<double> esperado = LecturaDelInstrumento();
        ComprobarLectura(esperado[0], esperado[1], 50.0);
    }
}

TEST_F(Gravok, ANewLinkStartsTheOutputAgain)
{
    Conectar();
    EXPECT_EQ(driver.EjecutaLectura(), 0);
    ASSERT_EQ(driver.CierraCom(), 1);
    Conectar();
    // 0 again, with the start frame on the wire: what the driver knows about a running output must
    // not outlive the link, or a reopened one would stay silent.
    EXPECT_EQ(driver.EjecutaLectura(), 0);
    EXPECT_EQ(Cable(), INICIO);
}

TEST_F(Gravok, NoReadingIsReportedFromARecordThatIsNotRecent)
{
    Conectar();
    double hz = -1, v = -1, d = -1;
    // Nothing has streamed yet: no reading, not one of zeros.
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    // The outputs keep their -1, which shows that a refused reading writes nothing.
    EXPECT_EQ(hz, -1);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(d, -1);

    Emitir(1);
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_GT(d, 10.0);
    // The instrument goes quiet: two seconds later the reading is gone.
    {
        auto bloqueo = simulador.Bloquear();
        familia->silencio = true;
    }
    // Twice the second for which a record counts, so the refusal does not hang on the exact limit.
    reloj->SleepFor(2000);
    hz = v = d = -1;
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_EQ(hz, -1);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
}

// Half a record and then a dead line: the last whole record came at a whole
// second of the calendar, and the line died 100 ms later. Its values are a
// reading for a second after it came, whether or not a reading saw it while
// the line lived, and never again while the line stays dead.
TEST_F(Gravok, HalfARecordThenADeadLineGivesNoReadingOnceTheLastRecordIsASecondOld)
{
    struct Lectura {
        // Within a case the ages must rise and the first be at least PERIODO: the pause worked out
        // from them is unsigned and would wrap round to a huge value.
        std::uint32_t edad;  // ms since the last whole record came
        int resultado;
    };
    struct Caso {
        const char* que;
        std::vector<Lectura> lecturas;
    };
    // The limit is inclusive: at 1000 ms the record still counts, at 1100 ms it does not. The
    // second case has no earlier reading, so age must run from the record's arrival and not from
    // the first time it was looked at.
    const std::vector<Caso> casos = {
        {"read while new, then while the line stays dead", {{900, 1}, {1000, 1}, {1100, 0}, {1500, 0}, {1900, 0}}},
        {"first read after the line died", {{1500, 0}, {1900, 0}}},
        {"first read after the line died, the record still new", {{600, 1}, {1200, 0}}},
    };
    for (const Caso& c : casos) {
        // The first case uses the simulator that SetUp started. Each later one finds the line hung
        // by the case before and needs a fresh start and link.
        if (&c != &casos.front()) {
            ASSERT_EQ(driver.CierraCom(), 1);
            simulador.Detener();
            ASSERT_TRUE(simulador.Iniciar());
        }
        Conectar();
        Emitir(1);
        // Moves to the next whole second: at 1100 it sleeps 900 ms, and at a time already whole it
        // sleeps a full 1000. Records come every 100 ms, so one falls there.
        reloj->SleepFor(1000 - reloj->TickCount() % 1000);
        const std::uint32_t llegada = reloj->TickCount();
        const std::vector<double> ultimo = LecturaDelInstrumento();
        // Set after that record has come, so the one cut short is the next, due a period later.
        simulador.Inyectar(Fallo::Colgar, 1, 30);
        reloj->SleepFor(PERIODO);
        for (const Lectura& l : c.lecturas) {
            SCOPED_TRACE(std::string(c.que) + ", " + std::to_string(l.edad) + " ms");
            // Sleeps up to the age wanted, not by it: for 900 ms, 100 have already passed, so 800
            // are left.
            reloj->SleepFor(llegada + l.edad - reloj->TickCount());
            double hz = -1, v = -1, d = -1;
            EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), l.resultado);
            // With no reading the expected value is the -1 set just above, so this also checks
            // that the output was not touched.
            EXPECT_NEAR(hz, l.resultado ? ultimo[0] : -1, 0.000005);
            hz = v = -1;
            EXPECT_EQ(driver.LecturaAngular(&hz, &v), l.resultado);
            EXPECT_NEAR(v, l.resultado ? ultimo[1] : -1, 0.000005);
        }
    }
}

TEST_F(Gravok, AfterStoppingTheOutputTheLastRecordIsNoLongerAReading)
{
    Conectar();
    Emitir(1);
    double hz = -1, v = -1, d = -1;
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_GT(d, 10.0);
    Reposo();
    EXPECT_EQ(driver.DetieneLectura(), 0);
    EXPECT_EQ(Cable(), PARADA);
    // The manual clock has not moved since the good reading, so the record is still new; the stop
    // alone makes it invalid.
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);

    // Started again, the records that come afterwards are readings again.
    Emitir(1);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 1);
}

TEST_F(Gravok, ARecordCutShortIsSkippedAndTheWholeOneAfterItIsTheReading)
{
    Conectar();
    Apuntar(10, 90);
    simulador.Inyectar(Fallo::BytesPerdidos, 1, 20, 25);
    Emitir(1);
    // Both angles differ from those of the damaged record, so a reading pieced together from it
    // could not match.
    Apuntar(250.125, 105.5);
    reloj->SleepFor(PERIODO);
    // Pointed away from the prism: angles only.
    ComprobarLectura(250.125, 105.5, 0);
}

TEST_F(Gravok, ARecordStillArrivingWaitsForItsEnd)
{
    Conectar();
    // The slope distance comes first: 42.1234 m at 99.5 gon is about 42.1221 m on the ground. The
    // 1.3 mm between them is far above the tolerance, so an unreduced distance fails.
    const std::string registro = FamiliaRc2::Registro(42.1234, 99.5, 12.25);
    // The first 40 characters already hold the start of a record, but the reading must wait, with
    // its outputs untouched, for the rest.
    EnviarDesdeInstrumento(registro.substr(0, 40));
    double hz = -1, v = -1, d = -1;
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_EQ(d, -1);
    EnviarDesdeInstrumento(registro.substr(40));
    // The record's distance is the slope distance: the program gets it reduced.
    ComprobarLectura(12.25, 99.5, std::sin(99.5 * std::numbers::pi / 200) * 42.1234);
}

TEST_F(Gravok, AFullReceiveTextStartsAfreshWithTheNewestCharacters)
{
    Conectar();
    // Nearly fills the driver's text: 2030 characters and a record of at least 60 pass 2048. The
    // record must survive whole, at the cost of the older characters.
    EnviarDesdeInstrumento(std::string(2030, 'x'));
    EnviarDesdeInstrumento(FamiliaRc2::Registro(7.5, 100, 300));
    ComprobarLectura(300, 100, 7.5);
}

TEST_F(Gravok, TheTerminalGetsWhatCameOnceAndNeverMoreThanItsBuffer)
{
    Conectar();
    EnviarDesdeInstrumento("hola\r\n");
    // The last 64 bytes lie beyond the 2048 that the driver may use and serve to catch an overrun.
    char texto[2048 + 64];
    EXPECT_EQ(driver.Recibir(texto), 1);
    EXPECT_STREQ(texto, "hola\r\n");
    EXPECT_EQ(driver.Recibir(texto), 1);
    // The text was handed over by the call before, so this one gives an empty string and still
    // answers 1.
    EXPECT_STREQ(texto, "");

    std::string enviado;
    for (int i = 0; i < 3000; ++i)
        enviado += static_cast<char>('a' + i % 26);
    EnviarDesdeInstrumento(enviado);
    // The fill is no lower-case letter, so it cannot be mistaken for a character that was sent.
    std::fill(std::begin(texto), std::end(texto), '\x55');
    EXPECT_EQ(driver.Recibir(texto), 1);
    const std::size_t n = std::strlen(texto);
    // With its closing zero the text takes at most 2047 bytes, within the buffer.
    EXPECT_LE(n, 2046u);
    EXPECT_GT(n, 0u);
    // What is handed over must be the tail of the 3000 letters: the newest are kept, without a
    // gap.
    EXPECT_EQ(enviado.substr(enviado.size() - n), std::string(texto));
    EXPECT_TRUE(std::all_of(texto + 2048, std::end(texto), [](char c) { return c == '\x55'; }));
}

TEST_F(Gravok, SendingATextStopsTheOutputThenFramesItWithStartAndEnd)
{
    Conectar();
    struct Caso {
        const char* que;
        std::function<int(DriverEstacion&)> llamar;
        std::string trama;
    };
    // Sent as typed: no check digits are worked out for a terminal text, which is why the frame
    // expected below has none.
    char texto[] = "Kt93";
    for (const Caso& c : {Caso{"terminal", [&](DriverEstacion& d) { return d.Enviar(texto); }, ConStx("Kt93")},
                          Caso{"locate prism", [](DriverEstacion& d) { return d.LocalizarPrisma(); },
                               ConStx("Kt063")},
                          Caso{"sleep", [](DriverEstacion& d) { return d.SleepConexion(); }, ConStx("Ki034")}}) {
        EXPECT_EQ(c.llamar(driver), 1) << c.que;
        EXPECT_EQ(Cable(), PARADA + c.trama) << c.que;
        // One pause of 2000 ms and no looks of ACUSE ms: these calls wait for no acknowledgement,
        // so their 1 does not say that the instrument took the text.
        EXPECT_EQ(reloj->Pausas(), std::vector<std::uint32_t>{2000}) << c.que;
        Reposo();
    }
}

TEST_F(Gravok, WithoutALinkEntriesAnswerTheirOwnValuesAndSendNothing)
{
    Conectar();
    ASSERT_EQ(driver.CierraCom(), 1);
    Reposo();
    double hz = -1, v = -1;
    char texto[2048] = "sin tocar";
    struct Caso {
        const char* que;
        std::function<int()> llamar;
        // The answers are not uniform: without a link OrientaAparato gives 0 but DirectReflect,
        // Enviar and LocalizarPrisma give 1. The program sees these values, so they are held as
        // they are.
        int resultado;
    };
    const std::vector<Caso> casos = {
        {"LecturaAngular", [&] { return driver.LecturaAngular(&hz, &v); }, 0},
        {"LecturaCompleta", [&] { return driver.LecturaCompleta(&hz, &v, &v); }, 0},
        {"OrientaAparato", [&] { return driver.OrientaAparato(10); }, 0},
        {"EstadoEstacion", [&] { return driver.EstadoEstacion(1); }, 0},
        {"CirculoInverso", [&] { return driver.CirculoInverso(); }, 0},
        {"EjecutaLectura", [&] { return driver.EjecutaLectura(); }, 0},
        {"DetieneLectura", [&] { return driver.DetieneLectura(); }, 0},
        {"DirectReflect", [&] { return driver.DirectReflect(1); }, 1},
        {"Enviar", [&] { return driver.Enviar(texto); }, 1},
        {"Recibir", [&] { return driver.Recibir(texto); }, 1},
        {"LocalizarPrisma", [&] { return driver.LocalizarPrisma(); }, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.llamar(), c.resultado) << c.que;
    // Recibir answered 1 but left the caller's buffer as it was, not even emptied.
    EXPECT_STREQ(texto, "sin tocar");
    EXPECT_EQ(Cable(), "");
    EXPECT_TRUE(reloj->Pausas().empty());
}

TEST_F(Gravok, UnloadingWithTheLinkOpenStopsTheListenerAndFreesThePort)
{
    // On port 3 the program unloads the library without closing its link.
    const int puerto = ConfiguracionActual.Puerto;
    ConfiguracionActual.Puerto = 3;
    Conectar();
    Emitir(3);
    EXPECT_EQ(driver.Descargar(), 1);
    // The setting is global to the program, so it is put back for the tests that follow.
    ConfiguracionActual.Puerto = puerto;
    // Long enough for a listener left running to touch the unloaded code.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    platform::SerialPort puertoLibre;
    EXPECT_TRUE(puertoLibre.Open(simulador.Dispositivo())) << puertoLibre.ErrorText();
}

// The stand-in radio library beside the test program, kept loaded here so
// that its record of calls survives the driver's unloading of it.
class RadioFC200 {
public:
    RadioFC200() : libreria(platform::LoadLibrary("FC200Lib.DLL"))
    {
        if (libreria)
            registro = reinterpret_cast<Registro>(platform::GetProcAddress(libreria, "FC200_Registro"));
    }
    ~RadioFC200()
    {
        if (libreria)
            platform::FreeLibrary(libreria);
    }
    // Call it only when Cargada is true, as the pointer is not checked here. Reading also empties
    // the record: after the switch-off, the text holds that one call and not the four before it.
    std::string Llamadas(int* activa)
    {
        char texto[512] = {};
        registro(texto, sizeof texto, activa);
        return texto;
    }
    // True only if the library was loaded and its record function found, since the pointer is set
    // in no other case.
    bool Cargada() const { return registro != nullptr; }

private:
    using Registro = int (*)(char*, int, int*);
    platform::LibraryHandle libreria;
    Registro registro = nullptr;
};

TEST_F(Gravok, TheRadioSwitchPowersAndStartsTheControllersModemInOrder)
{
    RadioFC200 radio;
    ASSERT_TRUE(radio.Cargada()) << platform::LibraryError();
    int activa = -1;
    // Throws away calls recorded earlier, so that the comparison below starts from an empty
    // record.
    radio.Llamadas(&activa);
    EXPECT_EQ(driver.ActivaRadioFC200(1), 1);
    EXPECT_EQ(radio.Llamadas(&activa),
              "FC200_SetSSPowerState(1)\nFC200_SetSSPower_ON(1)\nFC200_SetSSStandby(0)\nFC200_SetSSInit(1)\n");
    EXPECT_EQ(activa, 1);
    EXPECT_EQ(driver.ActivaRadioFC200(0), 1);
    EXPECT_EQ(radio.Llamadas(&activa), "FC200_SetSSPowerState(0)\n");
    EXPECT_EQ(activa, 0);
}

// A probe program that loads the driver and switches the radio on, run from
// a folder without the radio library and from one whose library lacks a call.
TEST_F(Gravok, TheRadioSwitchFailsWhenTheLibraryOrOneOfItsCallsIsMissing)
{
    for (const char* carpetaSonda : {"sin-fc200", "fc200-incompleta"}) {
        // This needs a process of its own: beside this test program a complete radio library would
        // be found.
        const std::string orden = BuiltProgramFolder() + "/../tests/" + carpetaSonda + "/sonda-radio " + BuiltProgramFolder()
            + "/ET_Gravok.dll";
        FILE* salida = ::popen(orden.c_str(), "r");
        ASSERT_NE(salida, nullptr);
        char linea[64] = {};
        ASSERT_NE(std::fgets(linea, sizeof linea, salida), nullptr) << carpetaSonda;
        // The probe must end normally; the failure has to show as the 0 it prints, not as a crash
        // on the missing call.
        EXPECT_EQ(::pclose(salida), 0) << carpetaSonda;
        EXPECT_STREQ(linea, "ActivaRadioFC200=0\n") << carpetaSonda;
    }
}

TEST_F(Gravok, SettingsDialogShowsConfeqSendsTheSearchSettingsAndWritesThemBack)
{
    // One value to a line. The first is the channel, the fourth the precision, the fifth the
    // vertical range and the sixth the horizontal one.
    ASSERT_TRUE(platform::ReplaceFileContents("confeq.dat", "1\n0\n0\n1\n20\n20\n"));
    Conectar();
    // The library's template is in force only while its dialog shows.
    EXPECT_EQ(platform::FindDialogTemplate(129), nullptr);
    ScriptedDialogs dialogos;
    dialogos.Expect(129, [](DialogDriver& d) {
        EXPECT_NE(platform::FindDialogTemplate(129), nullptr);
        EXPECT_EQ(d.Items(1000), (std::vector<std::string> {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        ComprobarAjustes(d, {0, 1001, 1004, 0, "20", "20"});
        EXPECT_FALSE(d.Checked(1002));
        // Chosen by its text: channel 3 is at position 2, which the second opening of the dialog
        // checks.
        d.Select(1000, "3");
        d.Click(1002);
        d.Click(1005);
        d.Select(1006, "2");
        d.SetText(1007, "30");
        d.SetText(1008, "10");
        d.SaveScreen("gravok_configuracion");
        d.Click(IDOK);
    });
    EXPECT_EQ(driver.ConfEquipo(), 1);
    EXPECT_EQ(dialogos.Opened(), std::vector<int> {129});
    EXPECT_EQ(platform::FindDialogTemplate(129), nullptr);
    EXPECT_EQ(Leer("confeq.dat"), "3\n1\n1\n2\n10\n30\n");
    // The ranges go as four digits, vertical first, and the pair is sent twice: 10 and 30 become
    // 0010 and 0030. The digit before the g is the precision, 2.
    EXPECT_EQ(Cable(), PARADA + PARADA + Tr("ZSE*4-21*100101100100030001000302g"));

    dialogos.Expect(129, [](DialogDriver& d) {
        ComprobarAjustes(d, {2, 1002, 1005, 1, "30", "10"});
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(driver.ConfEquipo(), 1);
    // Cancelling leaves the file as the first OK wrote it.
    EXPECT_EQ(Leer("confeq.dat"), "3\n1\n1\n2\n10\n30\n");
}

TEST_F(Gravok, SettingsDialogReadsTheFileAsTheProgramWritesIt)
{
    // The program hands the horizontal range before the vertical one.
    ASSERT_EQ(::EscribirFicheroConfeqRadio(7, 1, 1, 0, 30, 10), 1);
    ScriptedDialogs dialogos;
    dialogos.Expect(129, [](DialogDriver& d) {
        ComprobarAjustes(d, {6, 1002, 1003, 1, "30", "10"});
        d.Click(IDOK);
    });
    driver.ConfEquipo();
    int v[6] = {};
    // The reader gives the vertical range before the horizontal, so what was written as 30, 10
    // comes back as 10, 30. Mixing up the two orders would swap the ranges.
    ASSERT_EQ(::LeerFicheroConfeqRadio(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 1);
    EXPECT_EQ(std::vector<int>(v, v + 6), (std::vector<int> {7, 1, 1, 0, 10, 30}));
}

// A search range is a whole number the instrument takes in four digits.
// Every key typed stays in its field, and a text that is no such number is
// refused with the warning the program's own settings give, the cursor back
// in the field: nothing reaches the instrument and the file stays as it was.
TEST_F(Gravok, SettingsDialogRefusesARangeThatIsNoFourDigitNumber)
{
    const std::string fichero = "1\n0\n0\n1\n20\n20\n";
    ASSERT_TRUE(platform::ReplaceFileContents("confeq.dat", fichero));
    Conectar();
    ScriptedDialogs dialogos;
    // Field 1007 is the horizontal range and 1008 the vertical. The texts cover an empty field, a
    // fraction, a leading blank, a sign, an exponent and a number above 9999.
    const struct {
        int campo;
        const char* texto;
        const char* aviso;
    } casos[] = {
        {1007, "", "Debe introducir un valor"}, {1008, "", "Debe introducir un valor"},
        {1007, "1.5", "Número inválido"},      {1008, " 5", "Número inválido"},
        {1008, "+5", "Número inválido"},       {1007, "1e20", "Número inválido"},
        {1007, "123456", "Máximo 9999"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo == 1007 ? "horizontal " : "vertical ") + "\"" + c.texto + "\"");
        cajas.shown.clear();
        dialogos.Expect(129, [&](DialogDriver& d) {
            d.SetText(c.campo, "");
            d.Focus(c.campo);
            // Typed key by key instead of set at once, so a field that filtered its keys would be
            // noticed on the next line.
            d.Type(c.texto);
            EXPECT_EQ(d.Text(c.campo), c.texto) << "every key typed stays";
            d.Click(IDOK);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays";
            EXPECT_TRUE(EsperarFoco(d, c.campo)) << "the cursor is back in the field";
            // The refused OK left the dialog running, so the script has to close it itself before
            // ConfEquipo can return.
            d.End(IDCANCEL);
        });
        EXPECT_EQ(driver.ConfEquipo(), 1);
        EXPECT_THAT(cajas.Texts(), ::testing::ElementsAre(c.aviso));
        EXPECT_EQ(Cable(), "") << "nothing sent";
        EXPECT_EQ(Leer("confeq.dat"), fichero);
        EXPECT_EQ(platform::WaitCursorDepth(), 0);
    }

    // Mended, the ranges go.
    cajas.shown.clear();
    dialogos.Expect(129, [](DialogDriver& d) {
        // The empty vertical range is refused once, and the same dialog then takes the mended
        // values, so just one warning is expected.
        d.SetText(1008, "");
        d.Click(IDOK);
        d.SetText(1007, "9999");
        d.SetText(1008, "7");
        d.Click(IDOK);
        EXPECT_FALSE(platform::IsModalRunning(d.Dialog()));
    });
    driver.ConfEquipo();
    EXPECT_THAT(cajas.Texts(), ::testing::ElementsAre("Debe introducir un valor"));
    EXPECT_EQ(Leer("confeq.dat"), "1\n0\n0\n1\n7\n9999\n");
    // 7 is padded to 0007 and 9999, the largest range allowed, fills its four digits; the two
    // follow each other without a separator.
    EXPECT_EQ(Cable(), PARADA + PARADA + Tr("ZSE*4+21*100101000079999000799991g"));
}

// The read of the file fails half way through.
bool FallaLecturaConfeq(const char* paso, const std::string&)
{
    // True lets a step go on and false makes it fail, here the read alone.
    return std::strcmp(paso, "read") != 0;
}

// Its six values are read whole, whatever ends the last line. A file it
// cannot take whole closes the dialog as cancelled, saying why, with the file
// byte for byte; one it cannot write keeps it open with nothing sent to the
// instrument, which would otherwise hold a range the file does not; either
// way the surveyor is told.
TEST_F(Gravok, SettingsDialogClosesOnAConfeqItCannotTakeWholeAndStaysOpenWhenItCannotBeWritten)
{
    {
        ScriptedDialogs sinSalto;
        sinSalto.Expect(129, [](DialogDriver& d) {
            ComprobarAjustes(d, {2, 1002, 1005, 1, "30", "10"});
            d.Click(IDCANCEL);
        });
        // The last line has no line end. After cancelling, the file must still lack it, which
        // shows that opening the dialog does not rewrite it.
        ASSERT_TRUE(platform::ReplaceFileContents("confeq.dat", "3\n1\n1\n2\n10\n30"));
        EXPECT_EQ(driver.ConfEquipo(), 1);
        EXPECT_EQ(sinSalto.Opened(), std::vector<int> {129}) << "no line end after the last line";
        EXPECT_EQ(Leer("confeq.dat"), "3\n1\n1\n2\n10\n30");
    }

    const std::string inicio = "No se pueden mostrar los ajustes del equipo: ";
    const std::string intacto = " El fichero no ha cambiado.";
    const struct {
        const char* contenido;  // nullptr: no file
        bool fallaLectura;
        std::string aviso;
    } casos[] = {
        {nullptr, false, inicio + "no está el fichero confeq.dat."},
        {"1\n0\n0\n1\n20\n", false, inicio + "el fichero confeq.dat acaba antes de la línea 6." + intacto},
        {"1\n0\n0\n1\n20abc\n20\n", false, inicio + "la línea 5 del fichero confeq.dat no es válida." + intacto},
        {"1\n0\n0\n1\n20\n99999999999", false, inicio + "la línea 6 del fichero confeq.dat no es válida." + intacto},
        {"1\n0\n0\n5\n20\n20\n", false, inicio + "la línea 4 del fichero confeq.dat no es válida." + intacto},
        {"1\n1\n", false, inicio + "el fichero confeq.dat tiene los ajustes de otro equipo." + intacto},
        {"1\n0\n0\n1\n20\n20\n", true, inicio + "no se puede leer el fichero confeq.dat." + intacto},
    };
    // Of the bad lines, 99999999999 is too big for a 32-bit int, 5 is not among the precisions 0
    // to 2, and 20abc must not pass as 20.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido ? c.contenido : "no file");
        std::remove("confeq.dat");
        if (c.contenido) {
            ASSERT_TRUE(platform::ReplaceFileContents("confeq.dat", c.contenido));
        }
        cajas.shown.clear();
        ScriptedDialogs ninguno;
        // The hook stays in place for this one call only; left on, it would also reach the file
        // work of later cases.
        platform::SetFileFaultHook(c.fallaLectura ? FallaLecturaConfeq : nullptr);
        // 1 even though no dialog opened: the warning box is the only sign of the failure.
        EXPECT_EQ(driver.ConfEquipo(), 1);
        platform::SetFileFaultHook(nullptr);
        EXPECT_TRUE(ninguno.Opened().empty());
        EXPECT_THAT(cajas.Texts(), ::testing::ElementsAre(c.aviso));
        if (c.contenido) {
            EXPECT_EQ(Leer("confeq.dat"), c.contenido);
        } else {
            EXPECT_FALSE(platform::FileExists("confeq.dat"));
        }
    }

    ScriptedDialogs dialogos;
    ASSERT_TRUE(platform::ReplaceFileContents("confeq.dat", "1\n0\n0\n1\n20\n20\n"));
    Conectar();
    // The hook is a plain function: the switch it reads is static, so it is
    // set afresh here for every run of the test.
    static bool fallar;
    fallar = true;
    // Here the read goes through, so the dialog opens, while the other steps of file work fail
    // until the switch is turned off.
    platform::SetFileFaultHook(
        [](const char* paso, const std::string&) { return !fallar || std::strcmp(paso, "read") == 0; });
    cajas.shown.clear();
    dialogos.Expect(129, [this](DialogDriver& d) {
        d.SetText(1007, "55");
        d.Click(IDOK);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_THAT(cajas.Texts(),
                    ::testing::ElementsAre("No se pueden guardar los ajustes de la radio en el fichero confeq.dat"));
        // The file has to be written before the instrument is told; in the other order a failed
        // write would leave the two with different ranges.
        EXPECT_EQ(Cable(), "") << "nothing sent, not even the stop";
        EXPECT_EQ(Leer("confeq.dat"), "1\n0\n0\n1\n20\n20\n");
        EXPECT_EQ(platform::WaitCursorDepth(), 0);
        // From here the write works, and a second OK in the same dialog must save and send without
        // the values being typed again.
        fallar = false;
        d.Click(IDOK);
        EXPECT_FALSE(platform::IsModalRunning(d.Dialog()));
    });
    driver.ConfEquipo();
    platform::SetFileFaultHook(nullptr);
    // Still the one warning of the failed attempt: the second OK adds none.
    EXPECT_EQ(cajas.Texts().size(), 1u);
    EXPECT_EQ(Leer("confeq.dat"), "1\n0\n0\n1\n20\n55\n");
    EXPECT_EQ(Cable(), PARADA + PARADA + Tr("ZSE*4+21*100101000200055002000551g"));
    EXPECT_EQ(platform::WaitCursorDepth(), 0);
}

// The scan of the received text on its own: which records are readings and
// how much of the text is done with.
TEST(RegistrosQ, ScanTakesWholeSoundRecordsAndLeavesTheRest)
{
    const std::string a = FamiliaRc2::Registro(12.3456, 98.76543, 321.5);
    const std::string b = FamiliaRc2::Registro(50.0001, 100.00001, 0.5);
    const int la = static_cast<int>(a.size());
    struct Caso {
        const char* que;
        std::string texto;
        bool lectura;
        double distancia;
        // How many characters the caller may drop, whether they gave a reading or not. What lies
        // beyond stays for the next scan.
        int consumidos;
        int finUltima;  // where the newest sound record ends (its age runs from there)
    };
    std::string corrupto = b;
    // Position 12 lies inside the record's fields, so its length stays right and only a value is
    // spoilt.
    corrupto[12] = 'x';
    // A record is 60 characters and counts only once something follows it. The noise case drops 7
    // + 60: one mark, three digits, one mark, CR and LF, then the record. After a sound record a
    // corrupt one is also dropped, yet finUltima stays at 60, so the age still runs from the sound
    // one.
    const std::vector<Caso> casos = {
        {"two records, the second wins", a + b, true, 50.0001, la + 60, la + 60},
        {"the second still arriving", a + b.substr(0, 30), true, 12.3456, 60, 60},
        {"60 characters with nothing after wait", a.substr(0, 60), false, 0, 0, 0},
        {"noise before a record goes with it", "\x06" "006\x03\r\n" + a, true, 12.3456, 7 + 60, 7 + 60},
        {"cut record, then a whole one", a.substr(0, 25) + b, true, 50.0001, 25 + 60, 25 + 60},
        {"a sound record, then a corrupt one", a + corrupto + "\r\n", true, 12.3456, la + 60, 60},
        {"a corrupt field is no reading", corrupto + "\r\n", false, 0, 60, 0},
        {"no record at all", std::string(100, 'z'), false, 0, 0, 0},
        {"fields running past the record", "Q+" + std::string(70, '1') + "m1+1g\r\n", false, 0, 60, 0},
    };
    for (const Caso& c : casos) {
        const auto r = ExplorarRegistrosQ(c.texto.c_str(), static_cast<int>(c.texto.size()));
        EXPECT_EQ(r.hayLectura, c.lectura) << c.que;
        EXPECT_EQ(r.consumidos, c.consumidos) << c.que;
        // The values of the newest record mean something only when there is a reading, so they are
        // not compared otherwise.
        if (c.lectura) {
            EXPECT_NEAR(r.ultima.distancia, c.distancia, 1e-9) << c.que;
            EXPECT_EQ(r.finUltima, c.finUltima) << c.que;
        }
    }
    const auto r = ExplorarRegistrosQ(a.c_str(), la);
    // The loop compares distances only; this checks that the two angles are not swapped.
    EXPECT_NEAR(r.ultima.vertical, 98.76543, 1e-9);
    EXPECT_NEAR(r.ultima.horizontal, 321.5, 1e-9);
}

} // namespace
} // namespace ostrel::testing
