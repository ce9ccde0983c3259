// The remote-control mode's connection dialog and the two motorised settings
// dialogs, run headless against the recording test drivers: what each shows,
// what it stores in the configuration record, in Puerto and PuertoRadio, and
// what it refuses.
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "EntornoEquipo.h"
#include "app/Unidades.h"
#include "instrument/AjustesRemotos.h"
#include "instrument/CConfig9000ADlg.h"
#include "instrument/CConfigRobotizada.h"
#include "instrument/CInicioRobotizadaDlg.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/SerialPort.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/NumerosTecleados.h"
#include "tests/TextoUtf8.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The harness speaks UTF-8; this file's literals are the system's Windows-1252.

const std::vector<std::string> PuertosCom = {"COM1", "COM2", "COM3", "COM4", "COM5",
                                             "COM6", "COM7", "COM8", "COM9"};

// ---- Ports of the remote-control mode, without a window

TEST(PuertosRemotos, ChoiceGivesTheDriversPortAndTheRadioPort)
{
    // One choice and its outcome. `eleccion` holds the station's link, the RC3's link, then the
    // list positions of the radio, Bluetooth and cable ports, counted from 0 with -1 for none
    // chosen.
    struct Caso {
        const char* por;
        EleccionPuertosRemotos eleccion;
        int resultado, puerto, puertoRadio;
    };
    // A port number is its list position plus one: radio position 2 gives port 3, cable position 0
    // gives port 1. When the station is reached through the RC3, the RC3's port becomes the
    // driver's and the radio port is -1. Only the lists in use are checked, so an unchosen radio
    // port fails the first kind of link but not the second. Position 9 would be COM10 and is
    // refused, as the lists end at COM9.
    const Caso casos[] = {
        {"radio on COM3, RC3 by cable on COM1", {ENLACE_ESTACION_RADIO, ENLACE_RC3_CABLE, 2, 7, 0}, 1, 3, 1},
        {"radio on COM3, RC3 by Bluetooth on COM8", {ENLACE_ESTACION_RADIO, ENLACE_RC3_BLUETOOTH, 2, 7, 0}, 1, 3, 8},
        {"RC3 by Bluetooth on COM8: the driver searches", {ENLACE_ESTACION_RC3, ENLACE_RC3_BLUETOOTH, 2, 7, 0}, 1, 8, -1},
        {"RC3 by cable on COM9", {ENLACE_ESTACION_RC3, ENLACE_RC3_CABLE, -1, 7, 8}, 1, 9, -1},
        {"RC3 ignores an unchosen radio port", {ENLACE_ESTACION_RC3, ENLACE_RC3_CABLE, -1, -1, 0}, 1, 1, -1},
        {"no radio port chosen", {ENLACE_ESTACION_RADIO, ENLACE_RC3_CABLE, -1, 7, 0}, 0, 77, 77},
        {"no Bluetooth port chosen", {ENLACE_ESTACION_RC3, ENLACE_RC3_BLUETOOTH, 2, -1, 0}, 0, 77, 77},
        {"a tenth port", {ENLACE_ESTACION_RADIO, ENLACE_RC3_CABLE, 9, 7, 0}, 0, 77, 77},
    };
    for (const Caso& c : casos) {
        // No valid row yields 77, so finding it again proves that a refused choice leaves both
        // outputs untouched.
        int puerto = 77, puertoRadio = 77;
        EXPECT_EQ(PuertosRemotos(c.eleccion, &puerto, &puertoRadio), c.resultado) << c.por;
        EXPECT_EQ(puerto, c.puerto) << c.por;
        EXPECT_EQ(puertoRadio, c.puertoRadio) << c.por;
    }
}

// Shared by the dialog tests below, which differ in where an OK may write: the connection dialog
// changes memory only, the motorised settings change memory and file, and the robotised form
// changes the file only. Tests therefore compare ConfiguracionActual and ConfiguracionGuardada()
// separately.
class DialogosRemotosTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        // The status line stays off by default, so its polling does not mix with the driver calls
        // being counted; StatusLineRunsWhileTheSettingsAreOpen switches it on again.
        ConfiguracionActual.mostrarBarraEstado = 0;
        GuardarConfiguracion(ConfiguracionActual);
    }

    void TearDown() override
    {
        // The hook is a global that ConectarEquipo goes through; left set, a later connection
        // would open a dialog nobody scripted.
        FijarDialogoInicioRobotizada(nullptr);
        UnidadAngulos = 1;
        EntornoEquipo::TearDown();
    }

    ScriptedDialogs dialogos;
};

// ---- "Comunicación...": CInicioRobotizadaDlg

TEST_F(DialogosRemotosTest, ConnectionDialogOpensOnRadioAndBluetoothWithItsUsualPorts)
{
    dialogos.Expect(IDD_INICIO_ROBOTIZADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U("Comunicación..."));
        EXPECT_TRUE(d.Checked(IDC_IR_RADIO));
        EXPECT_FALSE(d.Checked(IDC_IR_RC3));
        EXPECT_TRUE(d.Checked(IDC_IR_BLUETOOTH));
        EXPECT_FALSE(d.Checked(IDC_IR_CABLE));
        // All three lists offer the same nine ports, including those of the links not selected.
        for (int id : {IDC_IR_PUERTO_RADIO, IDC_IR_PUERTO_BLUETOOTH, IDC_IR_PUERTO_CABLE})
            EXPECT_EQ(d.Items(id), PuertosCom) << id;
        // Selections count from 0, so position 2 is COM3 and position 7 is COM8.
        EXPECT_EQ(d.Selected(IDC_IR_PUERTO_RADIO), 2) << "COM3";
        EXPECT_EQ(d.Selected(IDC_IR_PUERTO_BLUETOOTH), 7) << "COM8";
        EXPECT_EQ(d.Selected(IDC_IR_PUERTO_CABLE), 0) << "COM1";
        d.SaveScreen("instrument_inicio_robotizada");
        d.PressKey(VK_ESCAPE);
    });
    // 0 is neither a port nor the -1 that stands for the RC3 search, so any write by the dialog
    // would show.
    PuertoRadio = 0;
    EXPECT_EQ(MostrarInicioRobotizada(), IDCANCEL);
    EXPECT_EQ(PuertoRadio, 0) << "cancel changes nothing";
    EXPECT_EQ(ConfiguracionActual.Puerto, 1);
}

TEST_F(DialogosRemotosTest, ConnectionDialogSetsThePortsInMemoryOnly)
{
    struct Caso {
        const char* por;
        std::function<void(DialogDriver&)> eleccion;
        int puerto, puertoRadio;
    };
    // The dialog opens on radio COM3, Bluetooth COM8 and cable COM1, so each script touches only
    // what differs. In the first case one click on the cable option is enough: the driver gets 3
    // from the radio list and PuertoRadio gets 1 from the cable list.
    const Caso casos[] = {
        {"radio on COM3, RC3 by cable on COM1", [](DialogDriver& d) { d.Click(IDC_IR_CABLE); }, 3, 1},
        {"RC3 by Bluetooth on COM8", [](DialogDriver& d) { d.Click(IDC_IR_RC3); }, 8, -1},
        {"RC3 by cable on COM5",
         [](DialogDriver& d) {
             d.Click(IDC_IR_RC3);
             d.Click(IDC_IR_CABLE);
             d.Select(IDC_IR_PUERTO_CABLE, "COM5");
         },
         5, -1},
        {"radio on COM2, RC3 by Bluetooth on COM6",
         [](DialogDriver& d) {
             d.Select(IDC_IR_PUERTO_RADIO, "COM2");
             d.Select(IDC_IR_PUERTO_BLUETOOTH, "COM6");
         },
         2, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        // Each OK overwrites both values, so they are set back before every case; otherwise a
        // dialog that wrote nothing could pass on the previous result.
        PuertoRadio = 0;
        ConfiguracionActual.Puerto = 1;
        dialogos.Expect(IDD_INICIO_ROBOTIZADA, [&](DialogDriver& d) {
            c.eleccion(d);
            d.ClickCaptionButton(0);
        });
        EXPECT_EQ(MostrarInicioRobotizada(), IDOK);
        EXPECT_EQ(ConfiguracionActual.Puerto, c.puerto);
        EXPECT_EQ(PuertoRadio, c.puertoRadio);
        // Puerto has already changed in memory here, while the file still holds the 1 from the
        // fixture. Saving is left to the connection, as the next test shows.
        EXPECT_EQ(ConfiguracionGuardada().Puerto, 1) << "nothing is written to the file";
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(DialogosRemotosTest, RemoteConnectionAsksForThePortsBeforeOpeningTheLink)
{
    // ConectarEquipo reaches the dialog through this hook, so it has to be set before connecting.
    FijarDialogoInicioRobotizada(MostrarInicioRobotizada);
    ConfigurarDriver("ET_PruebaRC2.dll");
    dialogos.Expect(IDD_INICIO_ROBOTIZADA, [this](DialogDriver& d) {
        EXPECT_THAT(guion.Entradas(), IsEmpty()) << "shown before the port is opened";
        // Bluetooth is already selected with COM8, so choosing the RC3 alone gives driver port 8
        // and PuertoRadio -1.
        d.Click(IDC_IR_RC3);
        d.ClickCaptionButton(0);
    });
    ASSERT_EQ(ConectarEquipo((std::string(CarpetaPrograma) + "ET_PruebaRC2.dll").c_str()), 1);
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_INICIO_ROBOTIZADA));
    // The driver's port is opened once, with the number just chosen, and the name carries a
    // trailing colon.
    ASSERT_EQ(Argumentos("AbreCom").size(), 1u);
    EXPECT_EQ(Argumentos("AbreCom")[0][0], "COM8:");
    EXPECT_EQ(PuertoRadio, -1);
    EXPECT_FALSE(PuertoSerieAbierto()) << "the RC3 unit needs no port of the program's own";
    EXPECT_EQ(ConfiguracionGuardada().Puerto, 8) << "the connection saves the record";
}

// The radio beside the RC3 cable: the driver's port 3 waits for the first
// measuring dialog, the program opens its own port for the radio frames.
TEST_F(DialogosRemotosTest, RadioLinkOpensTheProgramsOwnPortOnTheRC3Port)
{
    // The pseudo-terminal stands in for a serial device: the program opens the slave by name. Both
    // descriptors stay open until the end of the test, because closing the master would hang up
    // the line under the program.
    int maestro = -1, esclavo = -1;
    char nombre[256];
    ASSERT_EQ(openpty(&maestro, &esclavo, nombre, nullptr, nullptr), 0);
    const std::string mapa = carpeta + "ports.ini";
    // COM5 leads to the pseudo-terminal and COM6 to a path that does not exist, which gives one
    // port that opens and one that fails. The stream is a temporary, so the file is flushed and
    // closed at the end of this statement, before the map is put to use.
    std::ofstream(mapa) << "COM5=" << nombre << "\nCOM6=" << carpeta << "no_existe\n";
    platform::SetSerialPortMapFile(mapa);
    FijarDialogoInicioRobotizada(MostrarInicioRobotizada);
    ConfigurarDriver("ET_PruebaRC2.dll");
    const std::string ruta = std::string(CarpetaPrograma) + "ET_PruebaRC2.dll";
    struct Caso {
        const char* puertoCable;
        int conectado;
    };
    // The failing port comes first on purpose: it shows that a failed attempt does not block the
    // next one, and the checks after the loop rely on COM5 having been the last choice.
    for (const Caso c : {Caso{"COM6", 0}, Caso{"COM5", 1}}) {
        SCOPED_TRACE(c.puertoCable);
        dialogos.Expect(IDD_INICIO_ROBOTIZADA, [&](DialogDriver& d) {
            d.Click(IDC_IR_CABLE);
            d.Select(IDC_IR_PUERTO_CABLE, c.puertoCable);
            d.ClickCaptionButton(0);
        });
        EXPECT_EQ(ConectarEquipo(ruta.c_str()), c.conectado);
        // The driver's port is 3 in both cases, since the radio list keeps COM3; only the
        // program's own port decides whether the connection succeeds.
        EXPECT_EQ(ConfiguracionActual.Puerto, 3);
        EXPECT_EQ(PuertoSerieAbierto(), c.conectado);
    }
    EXPECT_EQ(PuertoRadio, 5);
    EXPECT_THAT(Argumentos("AbreCom"), IsEmpty()) << "port 3 opens with the measuring dialogs";
    EXPECT_THAT(cuadros.Texts(), IsEmpty()) << "the own port fails without a box";
    // The program's port goes first, while the pseudo-terminal behind it still exists; the
    // descriptors are closed last.
    CerrarPuertoSerie();
    platform::SetSerialPortMapFile("");
    close(esclavo);
    close(maestro);
}

TEST_F(DialogosRemotosTest, RemoteConnectionFailsWhenTheUserCancelsThePorts)
{
    FijarDialogoInicioRobotizada(MostrarInicioRobotizada);
    ConfigurarDriver("ET_PruebaRC2.dll");
    dialogos.Expect(IDD_INICIO_ROBOTIZADA, [](DialogDriver& d) { d.PressKey(VK_ESCAPE); });
    // Cancelling the ports makes the whole connection fail, with no port opened and the driver
    // left unconnected.
    EXPECT_EQ(ConectarEquipo((std::string(CarpetaPrograma) + "ET_PruebaRC2.dll").c_str()), 0);
    EXPECT_THAT(Argumentos("AbreCom"), IsEmpty());
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 0);
}

// ---- "Configuración": CConfig9000ADlg

class Config9000ATest : public DialogosRemotosTest {
protected:
    void SetUp() override
    {
        DialogosRemotosTest::SetUp();
        // Each value differs from what the OK test enters, so a setting that was not stored is
        // noticed. Turning sense 1 is anticlockwise, sensitivity 2 the third option and pattern 1
        // the second list entry.
        ConfiguracionActual.rVelGiro = 1;
        ConfiguracionActual.rSensibilidad = 2;
        ConfiguracionActual.rPatron = 1;
        // The fraction is deliberate: the dialog shows 25, which tells cutting off from rounding,
        // as rounding would give 26.
        ConfiguracionActual.ventanaHorizontal = 25.7;
        ConfiguracionActual.ventanaVertical = 10;
        ConfiguracionActual.modoAltaPrecision = 1;
        // No script sets the mode in this dialog; the value is here to show that an OK carries it
        // through unchanged.
        ConfiguracionActual.rModo = 1;
        GuardarConfiguracion(ConfiguracionActual);
        Conectar("ET_PruebaRC2.dll");
    }

    // Builds a new dialog on every call, so each opening shows the current record. Tests whose
    // script asks whether the dialog is still running declare their own object instead, because
    // the script needs to refer to it.
    INT_PTR Abrir()
    {
        CConfig9000ADlg dialogo;
        return dialogo.DoModal();
    }
};

TEST_F(Config9000ATest, ShowsTheMotorisedSettingsOfTheRecord)
{
    dialogos.Expect(IDD_CONFIG_9000A, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U("Configuración"));
        EXPECT_FALSE(d.Checked(IDC_9A_HORARIO));
        EXPECT_TRUE(d.Checked(IDC_9A_ANTIHORARIO));
        EXPECT_FALSE(d.Checked(IDC_9A_ALTO));
        // The precision options have consecutive ids, and the stored value is the offset from the
        // first: 2 selects IDC_9A_ALTO + 2.
        EXPECT_TRUE(d.Checked(IDC_9A_ALTO + 2)) << "low tracking precision";
        EXPECT_EQ(d.Items(IDC_9A_MODELO_BUSQUEDA), (std::vector<std::string>{"1", "2"}));
        // The record holds the list position, not the label: position 1 is the entry "2".
        EXPECT_EQ(d.Selected(IDC_9A_MODELO_BUSQUEDA), 1);
        EXPECT_EQ(d.Text(IDC_9A_RANGO_HORIZONTAL), "25") << "whole numbers";
        EXPECT_EQ(d.Text(IDC_9A_RANGO_VERTICAL), "10");
        EXPECT_TRUE(d.Checked(IDC_9A_ALTA_PRECISION));
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(Abrir(), IDCANCEL);
    EXPECT_THAT(Argumentos("EstadoEstacion"), IsEmpty()) << "cancel sends nothing";
}

// A range that is no whole number is refused where it was typed: nothing is
// sent to the instrument and the record keeps its range.
TEST_F(Config9000ATest, ARangeThatIsNoWholeNumberIsRefusedAndNothingSent)
{
    // Sums up one opening as text: the range now in the file and the number of station states sent
    // meanwhile. The log keeps growing over several openings, so the earlier count is subtracted.
    // A refused entry that is then cancelled gives "10.0, 0 sent"; an accepted 12 gives "12.0, 1
    // sent".
    const auto abrir = [this] {
        const std::size_t antes = Argumentos("EstadoEstacion").size();
        Abrir();
        // Read back from the file and not from memory, so the text shows what was really saved.
        Configuracion_t leida{};
        CargarConfiguracion(&leida);
        return FormatearTexto("%0.1lf, %d sent", leida.ventanaVertical,
                              static_cast<int>(Argumentos("EstadoEstacion").size() - antes));
    };
    const std::vector<CampoNumerico> campos = {
        {"vertical range", IDD_CONFIG_9000A, IDC_9A_RANGO_VERTICAL, abrir, nullptr,
         [](DialogDriver& d) { d.ClickCaptionButton(0); }, "12", "10.0, 0 sent", "12.0, 1 sent", "Número inválido",
         {{"", "Debe introducir un valor"}, {"2.5", "Número inválido"}}},
    };
    ComprobarCamposNumericos(dialogos, cuadros, campos);
}

TEST_F(Config9000ATest, OkSendsTheStationStateAndStoresTheSettings)
{
    struct Caso {
        const char* por;
        bool altaPrecision;
        const char* estadoEnviado;
    };
    // The state sent is the inverse of the tick box: fine measurement on goes out as 0, off as 1.
    const Caso casos[] = {{"fine measurement off: station state 1", false, "1"},
                          {"fine measurement on: station state 0", true, "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        // Empties the call log, so the exact match below sees this case's call alone.
        guion.Reiniciar();
        dialogos.Expect(IDD_CONFIG_9000A, [&](DialogDriver& d) {
            d.Click(IDC_9A_HORARIO);
            d.Click(IDC_9A_ALTO + 1);
            d.Select(IDC_9A_MODELO_BUSQUEDA, "1");
            d.SetText(IDC_9A_RANGO_HORIZONTAL, "30");
            d.SetText(IDC_9A_RANGO_VERTICAL, "5");
            // The second case opens on what the first one saved, so the box is clicked only when
            // it differs: from on to off in the first case, from off to on in the second. An
            // unconditional click would depend on the order of the cases.
            if (d.Checked(IDC_9A_ALTA_PRECISION) != c.altaPrecision)
                d.Click(IDC_9A_ALTA_PRECISION);
            d.ClickCaptionButton(0);
        });
        EXPECT_EQ(Abrir(), IDOK);
        EXPECT_THAT(Argumentos("EstadoEstacion"), ElementsAre(ElementsAre(c.estadoEnviado)));
        // An OK here must reach both the running configuration and the file, so the same checks
        // run on each. Option ALTO + 1 is stored as 1 and the list entry "1" as position 0.
        for (const Configuracion_t& r : {ConfiguracionActual, ConfiguracionGuardada()}) {
            EXPECT_EQ(r.modoAltaPrecision, c.altaPrecision ? 1 : 0);
            EXPECT_EQ(r.rVelGiro, 0.0) << "clockwise";
            EXPECT_EQ(r.rSensibilidad, 1);
            EXPECT_EQ(r.rPatron, 0);
            EXPECT_EQ(r.ventanaHorizontal, 30.0);
            EXPECT_EQ(r.ventanaVertical, 5.0);
            EXPECT_EQ(r.rModo, 1) << "the mode stays";
        }
    }
    dialogos.Expect(IDD_CONFIG_9000A, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_9A_RANGO_HORIZONTAL), "30") << "reopened";
        d.PressKey(VK_ESCAPE);
    });
    Abrir();
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// The ranges are whole numbers the instrument takes in its four digits.
TEST_F(Config9000ATest, RangeThatIsNoWholeNumberKeepsTheDialogOpenAndStoresNothing)
{
    struct Caso {
        int campo;
        const char* texto;
        const char* aviso;
    };
    // The checks build on each other: a blank field, then a text that is no whole number, then the
    // limits. "1O" ends in the letter O, and a lone "-" has no digits. "-5" does parse and so
    // fails on the minimum instead, while 10000 lies one above the maximum.
    const Caso casos[] = {
        {IDC_9A_RANGO_HORIZONTAL, "", "Debe introducir un valor"},
        {IDC_9A_RANGO_HORIZONTAL, "12.5", "Número inválido"},
        {IDC_9A_RANGO_VERTICAL, "1O", "Número inválido"},
        {IDC_9A_RANGO_VERTICAL, "-", "Número inválido"},
        {IDC_9A_RANGO_VERTICAL, "-5", "Mínimo 0"},
        {IDC_9A_RANGO_HORIZONTAL, "10000", "Máximo 9999"},
    };
    const Configuracion_t antes = ConfiguracionGuardada();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        cuadros.shown.clear();
        // Declared before the script, which refers to it to ask whether its modal loop is still
        // running.
        CConfig9000ADlg dialogo;
        dialogos.Expect(IDD_CONFIG_9000A, [&](DialogDriver& d) {
            // Two valid changes are made beside the bad one, so a dialog that stored field by
            // field before checking would be caught by the comparisons below.
            d.Click(IDC_9A_HORARIO);
            d.Click(IDC_9A_ALTA_PRECISION);
            d.SetText(c.campo, c.texto);
            d.ClickCaptionButton(0);
            EXPECT_TRUE(platform::IsModalRunning(dialogo)) << "stays open";
            // The refused OK leaves the modal loop running; without this call DoModal would not
            // return.
            d.End(IDCANCEL);
        });
        EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.aviso));
        EXPECT_THAT(Argumentos("EstadoEstacion"), IsEmpty()) << "nothing reached the instrument";
        const Configuracion_t despues = ConfiguracionGuardada();
        // Compares the whole record, so a change in a field the test does not name is noticed too.
        EXPECT_EQ(std::memcmp(&antes, &despues, sizeof antes), 0) << "the file is unchanged";
        // Memory keeps the fixture's values as well: storing the two clicks would have made both
        // of these 0.
        EXPECT_EQ(ConfiguracionActual.modoAltaPrecision, 1);
        EXPECT_EQ(ConfiguracionActual.rVelGiro, 1.0);
    }
}

// A speed of the older form shows no turning sense and survives an OK; a
// tracking precision and a search model no list offers were set back to
// their defaults when the record was read.
TEST_F(Config9000ATest, TurningSpeedOfTheOlderFormSurvivesAnOk)
{
    // 30 is neither 0 nor 1, the two values with an option, so neither sense is ticked. The 7 and
    // the 5 lie outside their lists and come back as 1 and 0.
    ConfiguracionActual.rVelGiro = 30;
    ConfiguracionActual.rSensibilidad = 7;
    ConfiguracionActual.rPatron = 5;
    GuardarConfiguracion(ConfiguracionActual);
    dialogos.Expect(IDD_CONFIG_9000A, [](DialogDriver& d) {
        EXPECT_FALSE(d.Checked(IDC_9A_HORARIO));
        EXPECT_FALSE(d.Checked(IDC_9A_ANTIHORARIO));
        EXPECT_TRUE(d.Checked(IDC_9A_ALTO + 1));
        EXPECT_EQ(d.Selected(IDC_9A_MODELO_BUSQUEDA), 0);
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(Abrir(), IDOK);
    const Configuracion_t guardada = ConfiguracionGuardada();
    EXPECT_EQ(guardada.rVelGiro, 30.0) << "no sense chosen keeps the value";
    EXPECT_EQ(guardada.rSensibilidad, 1);
    EXPECT_EQ(guardada.rPatron, 0);
}

TEST_F(Config9000ATest, FailedWriteIsToldAndTheDialogStaysOpen)
{
    CConfig9000ADlg dialogo;
    dialogos.Expect(IDD_CONFIG_9000A, [&](DialogDriver& d) {
        // The path is switched only once the dialog is open, so it loads normally and just the
        // save fails: the folder "falta" does not exist.
        std::strcpy(RutaConfiguracion, (carpeta + "falta/config.ini").c_str());
        d.ClickCaptionButton(0);
        EXPECT_TRUE(platform::IsModalRunning(dialogo));
        d.End(IDCANCEL);
    });
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No se puede guardar la configuración del equipo"));
}

TEST_F(Config9000ATest, RadioChannelButtonCallsTheDriversEntry)
{
    dialogos.Expect(IDD_CONFIG_9000A, [](DialogDriver& d) {
        d.Click(IDC_9A_CANAL_RADIO);
        d.PressKey(VK_ESCAPE);
    });
    Abrir();
    // The button calls the driver at once, without waiting for an OK, so the call counts although
    // the dialog is then cancelled.
    EXPECT_EQ(Argumentos("CambioCanalRadioFC200").size(), 1u);
}

// The status line running as on the device: real time, the remote poller.
TEST_F(Config9000ATest, StatusLineRunsWhileTheSettingsAreOpen)
{
    // The waits below need time that really passes, or the status line would not get its turn.
    platform::InstallClock(nullptr);
    ConfiguracionActual.mostrarBarraEstado = 1;
    GuardarConfiguracion(ConfiguracionActual);
    // The poller asks an unknown number of times, so the reply is a standing one and not a single
    // queued one.
    guion.ResponderSiempre("LecturaCompleta", Lectura(123.4567, 98.7654, 35.214));
    // Leaves room for both 8000 ms waits in the script, 16000 ms together.
    dialogos.SetTimeout(20000);
    CConfig9000ADlg dialogo;
    // Taken before the dialog runs and kept, so the test can still wait for the line to finish
    // after the dialog has closed.
    const auto linea = dialogo.Linea();
    dialogos.Expect(IDD_CONFIG_9000A, [&](DialogDriver& d) {
        // A non-empty line shows that it was filled while the dialog was open; only then are the
        // settings changed, so OK is tested beside a running poller.
        EXPECT_TRUE(d.WaitUntil([&] { return !d.Text(IdLineaEstadoLigera).empty(); }, 8000));
        d.SaveScreen("instrument_config_9000a");
        d.Click(IDC_9A_ALTA_PRECISION);
        d.ClickCaptionButton(0);
        // Closing may take a while with the poller active, so the script stays until the modal
        // loop has ended. Success itself is judged by the IDOK below.
        d.WaitUntil([&] { return !platform::IsModalRunning(dialogo); }, 8000);
    });
    EXPECT_EQ(dialogo.DoModal(), IDOK);
    // Let the poller leave the driver before it is unloaded.
    EsperarFinLinea(linea);
    const auto estados = Argumentos("EstadoEstacion");
    ASSERT_FALSE(estados.empty());
    // Looks at the last state sent, as the one from the OK is what the instrument is left with.
    EXPECT_THAT(estados.back(), ElementsAre("1"));
    EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, 0);
}

// ---- "Configuración Robotizada": CConfigRobotizada

class ConfigRobotizadaTest : public DialogosRemotosTest {
protected:
    // Fills every field of the form; `cambio` then alters some.
    static void Rellenar(DialogDriver& d)
    {
        // The tracking speed and light lists are left unselected. A form filled only by this
        // helper passes the field checks, as UnreadableConfigurationKeepsTheDialogOpen shows, so
        // those two are optional.
        d.Select(IDC_CR_MODO, "Robotizada");
        d.SetText(IDC_CR_VELOCIDAD_GIRO, "12.5");
        d.SetText(IDC_CR_BUSQUEDA_SEGUIMIENTO, "45");
        d.SetText(IDC_CR_RANGO_HORIZONTAL, "18");
        d.SetText(IDC_CR_RANGO_VERTICAL, "9");
        // A click toggles the box, so it ends ticked because the form opens unticked; a second
        // call on the same form would clear it.
        d.Click(IDC_CR_BUSQUEDA_PRISMA);
        d.Select(IDC_CR_PATRON, U("Patrón 2"));
    }
};

TEST_F(ConfigRobotizadaTest, OpensEmptyWithTheListsFilled)
{
    dialogos.Expect(IDD_CONFIG_ROBOTIZADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U("Configuración Robotizada"));
        EXPECT_EQ(d.Items(IDC_CR_MODO), (std::vector<std::string>{"Convencional", "Robotizada"}));
        EXPECT_EQ(d.Items(IDC_CR_PATRON), (std::vector<std::string>{U("Patrón 1"), U("Patrón 2")}));
        EXPECT_EQ(d.Items(IDC_CR_VELOCIDAD_SEGUIMIENTO), (std::vector<std::string>{"Alta", "Baja", ""}));
        EXPECT_EQ(d.Items(IDC_CR_LUZ_SEGUIMIENTO), (std::vector<std::string>{"On", "Dsplz", ""}));
        // -1 means nothing is selected, which differs from choosing the blank third entry of the
        // last two lists. Unlike the 9000A dialog, this form does not show the stored settings.
        for (int id : {IDC_CR_MODO, IDC_CR_PATRON, IDC_CR_VELOCIDAD_SEGUIMIENTO, IDC_CR_LUZ_SEGUIMIENTO})
            EXPECT_EQ(d.Selected(id), -1) << id;
        for (int id : {IDC_CR_VELOCIDAD_GIRO, IDC_CR_BUSQUEDA_SEGUIMIENTO, IDC_CR_RANGO_HORIZONTAL,
                       IDC_CR_RANGO_VERTICAL})
            EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_FALSE(d.Checked(IDC_CR_BUSQUEDA_PRISMA));
        d.SaveScreen("instrument_config_robotizada");
        d.PressKey(VK_ESCAPE);
    });
    CConfigRobotizada dialogo;
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
}

TEST_F(ConfigRobotizadaTest, OkWritesTheFormToTheFileWithRangesInGon)
{
    struct Caso {
        const char* por;
        std::function<void(DialogDriver&)> cambio;
        int rModo, rPatron;
    };
    // Mode and pattern are stored as list positions: "Convencional" and the first pattern are 0,
    // "Robotizada" and the second pattern 1.
    const Caso casos[] = {
        {"robotised, second pattern", [](DialogDriver&) {}, 1, 1},
        {"conventional, first pattern",
         [](DialogDriver& d) {
             d.Select(IDC_CR_MODO, "Convencional");
             d.Select(IDC_CR_PATRON, U("Patrón 1"));
         },
         0, 0},
    };
    UnidadAngulos = 0;  // sexagesimal: 18 degrees are 20 gon
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        // Copied anew for each case, to show that the OK writes the file without touching the
        // running configuration.
        const Configuracion_t enMemoria = ConfiguracionActual;
        dialogos.Expect(IDD_CONFIG_ROBOTIZADA, [&](DialogDriver& d) {
            Rellenar(d);
            c.cambio(d);
            d.Select(IDC_CR_VELOCIDAD_SEGUIMIENTO, "Baja");
            if (c.rModo == 0)
                d.SaveScreen("instrument_config_robotizada_rellena");
            d.ClickCaptionButton(0);
        });
        CConfigRobotizada dialogo;
        EXPECT_EQ(dialogo.DoModal(), IDOK);
        const Configuracion_t g = ConfiguracionGuardada();
        EXPECT_EQ(g.rModo, c.rModo);
        // Speed and tracking search are stored as typed although the display unit is degrees; only
        // the two ranges are converted.
        EXPECT_EQ(g.rVelGiro, 12.5);
        EXPECT_EQ(g.rBusqSeg, 45.0);
        EXPECT_EQ(g.busquedaPrisma, 1);
        EXPECT_EQ(g.rPatron, c.rPatron);
        EXPECT_NEAR(g.ventanaHorizontal, 20.0, 1e-9);
        // 9 x 10 / 9 = 10 gon. The tolerance allows for rounding in the conversion.
        EXPECT_NEAR(g.ventanaVertical, 10.0, 1e-9);
        EXPECT_EQ(std::memcmp(&ConfiguracionActual, &enMemoria, sizeof enMemoria), 0)
            << "the running configuration is left alone";
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(ConfigRobotizadaTest, IncompleteFormIsRefusedAndTheFileStaysAsItWas)
{
    struct Caso {
        const char* por;
        std::function<void(DialogDriver&)> formulario;
        const char* aviso;
    };
    // Lists are checked before texts: the second case also has blank ranges, yet the message is
    // about the lists. With both lists chosen, a blank speed is reported as a missing value, and
    // "9,5" is refused because a comma is not taken as the decimal point.
    const Caso casos[] = {
        {"OK at once", [](DialogDriver&) {}, "Elija una opción en cada lista"},
        {"no pattern",
         [](DialogDriver& d) {
             d.Select(IDC_CR_MODO, "Robotizada");
             d.SetText(IDC_CR_VELOCIDAD_GIRO, "10");
         },
         "Elija una opción en cada lista"},
        {"no turning speed",
         [](DialogDriver& d) {
             Rellenar(d);
             d.SetText(IDC_CR_VELOCIDAD_GIRO, "");
         },
         "Debe introducir un valor"},
        {"a range that is no number",
         [](DialogDriver& d) {
             Rellenar(d);
             d.SetText(IDC_CR_RANGO_VERTICAL, "9,5");
         },
         "El valor introducido no es un número válido"},
    };
    const Configuracion_t antes = ConfiguracionGuardada();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        CConfigRobotizada dialogo;
        dialogos.Expect(IDD_CONFIG_ROBOTIZADA, [&](DialogDriver& d) {
            c.formulario(d);
            d.ClickCaptionButton(0);
            EXPECT_TRUE(platform::IsModalRunning(dialogo)) << "stays open";
            // Ends the dialog that the refused OK kept open, so that DoModal can return.
            d.End(IDCANCEL);
        });
        EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.aviso));
        const Configuracion_t despues = ConfiguracionGuardada();
        EXPECT_EQ(std::memcmp(&antes, &despues, sizeof antes), 0);
    }
}

TEST_F(ConfigRobotizadaTest, UnreadableConfigurationKeepsTheDialogOpen)
{
    // Set before the dialog opens, which still works because the form does not need the file until
    // OK. The OK then reads the existing record before writing, so the message is about reading
    // and not about saving.
    std::strcpy(RutaConfiguracion, (carpeta + "no_existe.ini").c_str());
    CConfigRobotizada dialogo;
    dialogos.Expect(IDD_CONFIG_ROBOTIZADA, [&](DialogDriver& d) {
        Rellenar(d);
        d.ClickCaptionButton(0);
        EXPECT_TRUE(platform::IsModalRunning(dialogo));
        d.End(IDCANCEL);
    });
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No se puede leer el fichero de configuración"));
    // A failed read must not leave a new file behind holding only this form's values.
    EXPECT_FALSE(platform::FileExists(carpeta + "no_existe.ini"));
}

} // namespace
} // namespace ostrel::testing
