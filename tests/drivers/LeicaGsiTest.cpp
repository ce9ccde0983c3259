// ET_Sorvel, ET_Dranel and ET_Corvik through the program's binding, against
// a scripted GSI online instrument on a pseudo-terminal.
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "InstrumentoPty.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/WaitCursor.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestEnvironment.h"

namespace ostrel::testing {
namespace {

// Checks three GSI driver libraries by the exact bytes they send and by what they make of the
// scripted answers. A test connects, which clears the record, then scripts replies, calls the
// driver and compares record, return value, outputs and message boxes. The later fixture adds the
// settings dialog of ET_Sorvel, where the file confeq.dat, the dialog and the instrument have to
// agree. Replies are queued per request and survive Olvidar, so cases that need different answers
// must call Reiniciar first.
const std::string Angulos = "21.322+12345678 22.322+09012345 \r";
const std::string Distancia = "32..00+00012345 \r";

class LeicaGsi : public PruebaDriverPty {
protected:
    // Answers every request of a full reading.
    void InstrumentoMidiendo()
    {
        // The measuring types, as the dialog cases below name them: 0 fine infrared, 1 coarse
        // infrared, 6 laser with prism, 7 laser without prism. The instrument acknowledges each
        // with a question mark.
        for (const char* tipo : {"SET/161/0\r", "SET/161/1\r", "SET/161/6\r", "SET/161/7\r"})
            instrumento.Responder(tipo, "?\r");
        instrumento.Responder("GET/M/WI32\r", Distancia);
        instrumento.Responder("GET/M/WI21/WI22\r", Angulos);
    }

    // No valid reading gives -1 here, so an output the driver left alone can be told from one it
    // wrote.
    double hz = -1, v = -1, d = -1;
};

// The distance request comes before the angles, and the type before both. The words 12345678,
// 09012345 and 00012345 are to come out as 123.45678 gon, 90.12345 gon and 12.345 m.
TEST_F(LeicaGsi, FullReadingSendsTheMeasuringTypeThenDistanceThenAngles)
{
    Conectar("ET_Sorvel");
    InstrumentoMidiendo();
    ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    // Nothing set the type: the one it starts with, fine infrared.
    EXPECT_EQ(instrumento.Recibido(), "SET/161/0\rGET/M/WI32\rGET/M/WI21/WI22\r");
    EXPECT_NEAR(hz, 123.45678, 1e-9);
    EXPECT_NEAR(v, 90.12345, 1e-9);
    EXPECT_NEAR(d, 12.345, 1e-9);
    EXPECT_TRUE(cajas.shown.empty());
}

TEST_F(LeicaGsi, SorvelMeasuringTypeIsSentAtOnceAndBeforeEveryReading)
{
    Conectar("ET_Sorvel");
    InstrumentoMidiendo();
    EXPECT_EQ(driver.AltaPrecision(3), 1);
    EXPECT_EQ(instrumento.Recibido(), "SET/161/7\r");
    // The record two lines below holds only types 7 and 6, which shows that the refused call sent
    // nothing.
    EXPECT_EQ(driver.DirectReflect(4), 1);  // no such type: nothing sent, type kept
    EXPECT_EQ(driver.DirectReflect(2), 1);
    EXPECT_EQ(instrumento.Recibido(), "SET/161/7\rSET/161/6\r");
    // Olvidar clears the record but not the script, so the reading still gets its answers and its
    // first command is at the start of the record.
    instrumento.Olvidar();
    ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    // Ten characters are exactly one type command with its line end, so the rest of the reading
    // does not matter here.
    EXPECT_EQ(instrumento.Recibido().substr(0, 10), "SET/161/6\r");
    instrumento.Olvidar();
    // The script has no answer for the pointer commands; they succeed without one.
    EXPECT_EQ(driver.PunteroLaser(1), 1);
    EXPECT_EQ(driver.PunteroLaser(0), 1);
    EXPECT_EQ(instrumento.Recibido(), "SET/36/1\rSET/36/0\r");
}

// The same flag has opposite effects: 1 gives fine infrared in ET_Dranel and coarse in ET_Corvik,
// and 0 the reverse. Without a call both measure with type 1.
TEST_F(LeicaGsi, DranelAndCorvikPickTheFineModeFromOppositeFlags)
{
    struct Caso {
        const char* libreria;
        int alta;
        const char* tipo;
    };
    // An alta of -1 means that AltaPrecision is not called, which shows the type the library
    // starts with.
    for (const Caso& c : {Caso {"ET_Dranel", -1, "SET/161/1\r"}, Caso {"ET_Dranel", 1, "SET/161/0\r"},
                          Caso {"ET_Dranel", 0, "SET/161/1\r"}, Caso {"ET_Corvik", -1, "SET/161/1\r"},
                          Caso {"ET_Corvik", 0, "SET/161/0\r"}, Caso {"ET_Corvik", 1, "SET/161/1\r"}}) {
        // The library is loaded afresh for each case and unloaded at its end, so a flag set in one
        // case does not decide the next.
        Conectar(c.libreria);
        InstrumentoMidiendo();
        if (c.alta >= 0) {
            EXPECT_EQ(driver.AltaPrecision(c.alta), 0) << c.libreria;  // stored, yet told as not set
        }
        ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1) << c.libreria;
        EXPECT_EQ(instrumento.Recibido(), std::string(c.tipo) + "GET/M/WI32\rGET/M/WI21/WI22\r")
            << c.libreria << " " << c.alta;
        EXPECT_NEAR(d, 12.345, 1e-9);
        driver.Descargar();
    }
}

// Nothing is scripted, so the driver waits out its time-out. The clock moves only when the driver
// sleeps, so the five seconds are counted, not really waited for.
TEST_F(LeicaGsi, SilentInstrumentFailsTheReadingAfterFiveSeconds)
{
    for (const char* libreria : {"ET_Sorvel", "ET_Dranel", "ET_Corvik"}) {
        Conectar(libreria);
        const std::int64_t antes = Ahora();
        EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0) << libreria;
        EXPECT_GT(Ahora() - antes, 4000) << libreria;
        // The upper bound covers the whole call: a second full wait after the first would go past
        // it.
        EXPECT_LE(Ahora() - antes, 5000) << libreria;
        driver.Descargar();
    }
}

TEST_F(LeicaGsi, DranelDirectReflectSendsItsCodeWithoutLineEnd)
{
    Conectar("ET_Dranel");
    EXPECT_EQ(driver.DirectReflect(1), 1);
    EXPECT_EQ(driver.DirectReflect(0), 1);
    // With no line end between them, the two commands stand joined in the record.
    EXPECT_EQ(instrumento.Recibido(), "SET/102/1SET/102/0");
}

TEST_F(LeicaGsi, SetUpCommandsCarryEightDigitWords)
{
    Conectar("ET_Sorvel");
    // The call is kept as a function so that it runs inside the loop, after the record has been
    // cleared.
    struct Caso {
        std::function<int()> orden;
        std::string bytes;
    };
    // Angles go out in units of 0.00001 gon and lengths in millimetres. -5 gon becomes 395, sent
    // as 39500000, and -20.2505 m is cut towards zero to 20250. Eight digits is the least width,
    // not the limit: 4478123.456 m takes ten.
    const std::vector<Caso> casos = {
        {[&] { return driver.OrientaAparato(5); }, "PUT/21...2+00500000 \r"},
        {[&] { return driver.OrientaAparato(-5); }, "PUT/21...2+39500000 \r"},
        // Digits beyond the word's unit are cut, not rounded.
        {[&] { return driver.OrientaAparato(123.456789); }, "PUT/21...2+12345678 \r"},
        {[&] { return driver.OrientaAparato(399.999999); }, "PUT/21...2+39999999 \r"},
        // Only binary noise short of a full circle: its zero.
        {[&] { return driver.OrientaAparato(399.9999999999999); }, "PUT/21...2+00000000 \r"},
        {[&] { return driver.OrientaAparato(-1e-14); }, "PUT/21...2+00000000 \r"},
        {[&] { return driver.OrientaAparato(400); }, "PUT/21...2+00000000 \r"},
        // 4.35 gon is 434999.99999999994 units in binary; the instrument gets 435000.
        {[&] { return driver.OrientaAparato(4.35); }, "PUT/21...2+00435000 \r"},
        {[&] { return driver.EnviaCoordsBase(1234.5, 4478123.456, 0); },
         "PUT/84...0+01234500 \rPUT/85...0+4478123456 \rPUT/86...0+00000000 \r"},
        {[&] { return driver.EnviaCoordsBase(1234.5678, 0.0009, 4.015); },
         "PUT/84...0+01234567 \rPUT/85...0+00000000 \rPUT/86...0+00004015 \r"},
        // A negative value carries its sign in the word, never a positive one.
        {[&] { return driver.EnviaCoordsBase(-20.2505, 1, 2); },
         "PUT/84...0-00020250 \rPUT/85...0+00001000 \rPUT/86...0+00002000 \r"},
        // 1.005 is 1004.999... mm in binary; the instrument gets 1005.
        {[&] { return driver.EnviaAlturaAparato(1.005); }, "PUT/88...0+00001005 \r"},
        {[&] { return driver.EnviaAlturaAparato(1.5559); }, "PUT/88...0+00001555 \r"},
    };
    for (const Caso& c : casos) {
        instrumento.Olvidar();
        // The set-up entries go on without replies.
        EXPECT_EQ(c.orden(), 1) << c.bytes;
        EXPECT_EQ(instrumento.Recibido(), c.bytes);
    }
}

TEST_F(LeicaGsi, PositioningAsksForAccessFirst)
{
    Conectar("ET_Dranel");
    instrumento.Responder("VULKINOR\r", "?\r");
    instrumento.Responder("POSIT/S/10/20\r", "@W127\r");
    // The search window is sent in whole numbers, cut and not rounded: 10.7 and 20.2 go out as 10
    // and 20.
    EXPECT_EQ(driver.BusquedaPrisma(10.7, 20.2), 1);
    EXPECT_EQ(instrumento.Recibido(), "VULKINOR\rPOSIT/S/10/20\r");
    instrumento.Olvidar();
    // The instrument does not answer the turn: no success.
    EXPECT_EQ(driver.Posicionar(100, 95.5, 0, 0), 0);
    // The access word goes out again before this second command, and its scripted answer still
    // holds. Only the turn itself meets silence. Its angles carry four decimals.
    EXPECT_EQ(instrumento.Recibido(), "VULKINOR\rPOSIT/A/100.0000/95.5000\r");
}

TEST_F(LeicaGsi, AccessWordComesFromTheSettings)
{
    ostrel::platform::RegistryKey clave;
    ASSERT_TRUE(clave.Create(ostrel::platform::RegistryHive::CurrentUser, "Software\\Quenor\\Gelvor\\Equipo"));
    // Stored before the library is loaded, so the setting is in place whenever the driver looks
    // for it.
    ASSERT_TRUE(clave.SetString("PalabraAcceso", "OTRAPALA"));
    Conectar("ET_Sorvel");
    instrumento.Responder("OTRAPALA\r", "?\r");
    instrumento.Responder("POSIT/S/10/20\r", "@W127\r");
    EXPECT_EQ(driver.BusquedaPrisma(10.7, 20.2), 1);
    EXPECT_EQ(instrumento.Recibido(), "OTRAPALA\rPOSIT/S/10/20\r");
    ASSERT_TRUE(clave.SetString("PalabraAcceso", ""));  // back to the usual word for the other cases
}

// The message box belongs to the angle step: it appears when the distance came through and the
// angles then failed, not when the distance itself was missing or refused.
TEST_F(LeicaGsi, ReadingFaults)
{
    struct Caso {
        const char* nombre;
        std::string distancia;  // answer to the distance request
        std::string angulos;    // answer to the angle request
        bool colgar;
        int resultado;
        bool caja;
    };
    // The case that hangs up has to be the last row, since the instrument opens its end of the
    // line only once, in its constructor.
    const std::vector<Caso> casos = {
        {"no distance", "", Angulos, false, 0, false},
        {"distance line too long", std::string(80, '1'), Angulos, false, 0, false},
        {"no angles", Distancia, "", false, 0, true},
        {"angles too long, then their line end", Distancia, std::string(100, '2') + "\r", false, 0, true},
        {"vertical angle missing", Distancia, "21.322+12345678\r", false, 0, true},
        {"error word for the angles", Distancia, "@W127\r", false, 0, true},
        {"error word for the distance", "@E139\r", Angulos, false, 0, false},
        {"garbled angle word", Distancia, "21.322+1234x678 22.322+09012345 \r", false, 0, true},
        {"the angles in an unknown unit", Distancia, "21.329+12345678 22.329+09012345 \r", false, 0, true},
        {"instrument gone", Distancia, Angulos, true, 0, false},
    };
    for (const Caso& c : casos) {
        Conectar("ET_Sorvel");
        // Responder adds to the queue of a request instead of replacing it, so without a fresh
        // script the first case's answers would still come first.
        instrumento.Reiniciar();
        instrumento.Responder("SET/161/0\r", "?\r");
        instrumento.Responder("GET/M/WI32\r", c.distancia);
        instrumento.Responder("GET/M/WI21/WI22\r", c.angulos);
        if (c.colgar)
            instrumento.Colgar();
        cajas.shown.clear();
        // Set again for each case, so that the checks below cannot pass or fail on values from an
        // earlier one.
        hz = v = d = -1;
        EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), c.resultado) << c.nombre;
        EXPECT_EQ(cajas.Texts(), c.caja ? std::vector<std::string> {"lectura angular"} : std::vector<std::string> {})
            << c.nombre;
        if (!c.resultado) {
            EXPECT_EQ(d, -1) << c.nombre;  // no reading leaves the outputs as they were
            EXPECT_EQ(v, -1) << c.nombre;
        }
        driver.Descargar();
    }
}

// The TC800 settings dialog, in a working folder of its own where the
// program keeps "confeq.dat".
class SorvelEquipo : public LeicaGsi {
protected:
    // The old folder is noted before the change, because confeq.dat is a relative name and the
    // process has a single working folder that later tests share.
    void SetUp() override
    {
        LeicaGsi::SetUp();
        ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
        ASSERT_EQ(chdir(PrivateFolder()), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(anterior), 0);
        LeicaGsi::TearDown();
    }
    static std::string Confeq()
    {
        std::ifstream f("confeq.dat");
        std::stringstream texto;
        texto << f.rdbuf();
        return texto.str();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the dialog opens.
    static void EscribirConfeq(const std::string& texto) { std::ofstream("confeq.dat") << texto; }

    static constexpr int EQUIPO = 129;
    char anterior[4096] = "";
};

// The first line of the file holds the choice, 0 to 3, for radios 1001, 1002, 1003 and 1005, and
// the second holds the pointer box, 1004. The choice is not the instrument's code: 0, 1, 2 and 3
// are sent as types 1, 0, 6 and 7.
TEST_F(SorvelEquipo, ChoicesGoToTheInstrumentAndTheFile)
{
    struct Caso {
        const char* nombre;
        std::string antes;        // confeq.dat when the dialog opens
        int marcadoAlAbrir;       // the radio checked at opening
        bool laserAlAbrir;
        std::vector<int> clics;   // what the user clicks before OK
        std::string bytes;        // sent to the instrument
        std::string despues;      // confeq.dat afterwards
    };
    // In the second row the file says 0 and 0, so radio 1001 is checked and the pointer is off.
    // Clicking 1002 and 1004 gives choice 1 with the pointer on: the pointer command goes first,
    // then type 0, and the file ends as 1 and 1.
    const std::vector<Caso> casos = {
        {"laser without prism and pointer kept", "3\n1\n", 1005, true, {}, "SET/36/1\rSET/161/7\r", "3\n1\n"},
        {"fine infrared, pointer on", "0\n0\n", 1001, false, {1002, 1004}, "SET/36/1\rSET/161/0\r", "1\n1\n"},
        {"laser with prism, pointer off", "1\n1\n", 1002, true, {1003, 1004}, "SET/36/0\rSET/161/6\r", "2\n0\n"},
        {"no line end after the last line", "3\n1", 1005, true, {}, "SET/36/1\rSET/161/7\r", "3\n1\n"},
        {"laser with prism to coarse infrared", "2\n0\n", 1003, false, {1001}, "SET/36/0\rSET/161/1\r", "0\n0\n"},
    };
    // One loaded library serves all the cases, so each opening has to follow the file just written
    // and not the choice of the case before.
    Conectar("ET_Sorvel");
    InstrumentoMidiendo();
    for (const Caso& c : casos) {
        EscribirConfeq(c.antes);
        instrumento.Olvidar();
        ScriptedDialogs dialogos;
        dialogos.Expect(EQUIPO, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Equipo. Leica TCR 800");
            // All four radios are looked at, so a second one left checked would fail too.
            for (int radio : {1001, 1002, 1003, 1005})
                EXPECT_EQ(d.Checked(radio), radio == c.marcadoAlAbrir) << c.nombre << " " << radio;
            EXPECT_EQ(d.Checked(1004), c.laserAlAbrir) << c.nombre;
            if (c.clics.empty())
                d.SaveScreen("sorvel_equipo");
            for (int id : c.clics)
                d.Click(id);
            d.Click(IDOK);
        });
        EXPECT_EQ(driver.ConfEquipo(), 1) << c.nombre;
        EXPECT_EQ(instrumento.Recibido(), c.bytes) << c.nombre;
        EXPECT_EQ(Confeq(), c.despues) << c.nombre;
    }
    // The type chosen last goes before the next full reading.
    instrumento.Olvidar();
    // The last case chose coarse infrared, type 1, so the dialog's choice has to outlast the
    // dialog and lead the reading.
    ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_EQ(instrumento.Recibido().substr(0, 10), "SET/161/1\r");
}

TEST_F(SorvelEquipo, CancelChangesNothing)
{
    Conectar("ET_Sorvel");
    EscribirConfeq("2\n1\n");
    ScriptedDialogs dialogos;
    dialogos.Expect(EQUIPO, [](DialogDriver& d) {
        // Had this click been accepted, the file would start with 3 and type 7 would go out.
        // ConfEquipo returns 1 for a cancelled dialog as well, so only the file and the record
        // show the difference.
        d.Click(1005);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(driver.ConfEquipo(), 1);
    EXPECT_EQ(Confeq(), "2\n1\n");
    EXPECT_EQ(instrumento.Recibido(), "");
}

// The read of the file fails half way through.
bool FallaLectura(const char* paso, const std::string&)
{
    // Returning false makes the named step fail; the other steps go through, so the file is found
    // and opened before its read breaks.
    return std::string(paso) != "read";
}

// A file it cannot take whole: the dialog says why and closes as cancelled,
// unseen, with nothing sent and the file byte for byte.
TEST_F(SorvelEquipo, FileThatDoesNotReadWholeIsToldAndKept)
{
    const std::string inicio = "No se pueden mostrar los ajustes del equipo: ";
    const std::string intacto = " El fichero no ha cambiado.";
    // Each row has its own message, and faults in the contents name the line. A value is refused
    // whole, as in 12abc, and six lines are recognised as another instrument's settings, although
    // their first two would be valid here.
    const struct {
        const char* que;
        const char* contenido;  // nullptr: no file
        bool fallaLectura;
        std::string aviso;
    } casos[] = {
        {"no file", nullptr, false, inicio + "no está el fichero confeq.dat."},
        {"empty", "", false, inicio + "el fichero confeq.dat acaba antes de la línea 1." + intacto},
        {"one line", "3\n", false, inicio + "el fichero confeq.dat acaba antes de la línea 2." + intacto},
        {"pointer flag past 1", "2\n5\n", false, inicio + "la línea 2 del fichero confeq.dat no es válida." + intacto},
        {"type with letters", "12abc\n1\n", false, inicio + "la línea 1 del fichero confeq.dat no es válida." + intacto},
        {"the radio driver's form", "1\n0\n0\n1\n20\n20\n", false,
         inicio + "el fichero confeq.dat tiene los ajustes de otro equipo." + intacto},
        {"unreadable", "3\n1\n", true, inicio + "no se puede leer el fichero confeq.dat." + intacto},
    };
    Conectar("ET_Sorvel");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // Removed for each case, so that the row without a file does not find one left by an
        // earlier run.
        std::remove("confeq.dat");
        if (c.contenido)
            EscribirConfeq(c.contenido);
        cajas.shown.clear();
        ScriptedDialogs dialogos;
        // The hook is set only around the call, so neither the checks below nor a later test meets
        // the fault.
        platform::SetFileFaultHook(c.fallaLectura ? FallaLectura : nullptr);
        EXPECT_EQ(driver.ConfEquipo(), 1);
        platform::SetFileFaultHook(nullptr);
        // No dialog is scripted: the file is judged before the window opens, and the message box
        // is all the user sees.
        EXPECT_TRUE(dialogos.Opened().empty());
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{c.aviso});
        if (c.contenido) {
            EXPECT_EQ(Confeq(), c.contenido);
        } else {
            EXPECT_FALSE(platform::FileExists("confeq.dat"));
        }
    }
    EXPECT_EQ(instrumento.Recibido(), "");
}

// Starts at a depth no cursor count can have, so the check of 1 also proves that the hook ran.
int CursorAlEscribir = -1;  // wait cursors shown while the file was being written

bool RehusarEscritura(const char* paso, const std::string&)
{
    // Noted at every step the hook is asked about, so the value left is that of the last step
    // tried.
    CursorAlEscribir = platform::WaitCursorDepth();
    return std::string(paso) != "write";
}

// A file that cannot be written is told, and nothing reaches the instrument:
// the dialog stays open for another try, the old file whole.
TEST_F(SorvelEquipo, UnwritableFileIsToldAndNothingIsSent)
{
    Conectar("ET_Sorvel");
    InstrumentoMidiendo();
    EscribirConfeq("0\n0\n");
    ScriptedDialogs dialogos;
    // Both attempts happen inside one dialog: the first OK fails with the hook in place, and the
    // second, without it, succeeds with the radio still on 1003.
    dialogos.Expect(EQUIPO, [this](DialogDriver& d) {
        d.Click(1003);
        platform::SetFileFaultHook(RehusarEscritura);
        d.Click(IDOK);
        platform::SetFileFaultHook(nullptr);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{"No se pueden guardar los ajustes del equipo en el fichero "
                                                          "confeq.dat. No se ha enviado nada al equipo."});
        // The file is written before anything is sent, so a failed write leaves instrument and
        // file both on the old settings.
        EXPECT_EQ(instrumento.Recibido(), "");
        EXPECT_EQ(Confeq(), "0\n0\n");  // the old file whole
        // The wait cursor was up while writing and is gone with the failure.
        EXPECT_EQ(CursorAlEscribir, 1);
        EXPECT_EQ(platform::WaitCursorDepth(), 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(driver.ConfEquipo(), 1);
    EXPECT_EQ(Confeq(), "2\n0\n");
    EXPECT_EQ(instrumento.Recibido(), "SET/36/0\rSET/161/6\r");
    // Still the one message of the failed attempt; the successful one adds none.
    EXPECT_EQ(cajas.Texts().size(), 1u);
    EXPECT_EQ(platform::WaitCursorDepth(), 0);
}

} // namespace
} // namespace ostrel::testing
