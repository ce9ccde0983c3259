// The program's start-up, end to end: the real application object from a
// fresh program folder through the splash, the device selection, the project
// choice and the main window to its way out, with the harness answering the
// dialogs, boxes and file dialogs as a user would. Each screen is saved under
// build/screens/arranque_*.png.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SimuladorInstrumento.h"
#include "app/CInicioDlg.h"
#include "app/CVardockApp.h"
#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/RegistrosBinarios.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/ConexionesArranque.h"
#include "data/Proyecto.h"
#include "datamgmt/CProVerDLG.h"
#include "datamgmt/CProyectoDlg.h"
#include "instrument/CConfigEstacion.h"
#include "instrument/DriverEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/ModelosEquipo.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestEnvironment.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "tests/CarpetaLarga.h"
#include "tests/TestFolders.h"
#include "tests/TextoUtf8.h"
#include "tests/app/Catalogos.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

// The exit helper asks for this question twice, first answered "No" and then "Yes", so a run that
// leaves through the main window lists it two times among its boxes.
const char* const PREGUNTA_SALIR = "¿Desea salir del programa?";

// InitInstance runs the dialogs modally and comes back after the program has ended. A test
// therefore queues its dialog scripts and box answers before the call, and reads the results
// afterwards from Opened(), Shown() and the config.ini on disk. Scripts may queue further answers
// while they run. Paths, project and station state are process-wide globals, which is why SetUp
// and TearDown both reset them.
class ArranqueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LiberaMensajes();
        // The message files are copied into a folder private to the test, because the program
        // looks for its files beside its own path and writes config.ini and dlg.ini there.
        carpeta = PrivateFolder();
        const std::string msg = SourceFolder() + "/resources/msg/";
        for (const std::string& nombre : platform::ListFolder(msg, "*.MSG"))
            platform::CopyFileTo(msg + nombre, carpeta + nombre, true);
        // The last part stands for the executable's name; what precedes it becomes the program
        // folder. It has to be set before InitInstance runs.
        platform::SetProgramPath(carpeta + "Ostrel");
        ConectarServiciosPrograma();
        // Project and station are globals that outlive a test, so a project opened by an earlier
        // one must not look like the current one here.
        OlvidarProyectoYEstacion();
    }

    void TearDown() override
    {
        DesconectarEquipo();
        platform::SetProgramPath("");
        LiberaMensajes();
        // The folder named here belongs to the finished test, so the global must not go on
        // pointing at it.
        CarpetaMensajes[0] = '\0';
        OlvidarProyectoYEstacion();
    }

    static void OlvidarProyectoYEstacion()
    {
        // A zero in the first character is enough to make these C strings empty.
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
        EstadoEstacion = EstadoEstacion_t{};
        // The neutral scale is 1, not 0, so it cannot come from zeroing like the station state
        // above.
        FactorEscala = 1.0;
    }

    // A configuration written before the program starts, from the defaults.
    void PrepararConfiguracion(const char* driver, int basadaEnMenus = 1, const std::string& ultimo = "")
    {
        // InitInstance has not run yet, so the two global paths are filled by hand; the record
        // below is written through the second one.
        std::strcpy(CarpetaMensajes, carpeta.c_str());
        std::strcpy(RutaConfiguracion, (carpeta + "config.ini").c_str());
        Configuracion_t c;
        InicializarConfiguracion(&c);
        std::strcpy(c.Estacion, driver);
        c.BasadaEnMenus = basadaEnMenus;
        // The bounded copy cuts a path longer than the field instead of writing past it, and the
        // fixed format keeps a percent sign in a folder name from being interpreted.
        std::snprintf(c.UltimoProyecto, sizeof c.UltimoProyecto, "%s", ultimo.c_str());
        // The whole structure goes out as one record of its own size, the same size with which
        // Guardada reads it back.
        AnadirRegistroBinario(RutaConfiguracion, sizeof c, &c);
        // Messages that may have been loaded while the defaults were filled in are dropped, so
        // that InitInstance starts from the state SetUp left.
        LiberaMensajes();
    }

    // Reads the file again at each call, so it shows what has reached the disk and not what the
    // program holds in memory; this also works while a dialog is still running. The structure is
    // zeroed first, so its text fields are empty if nothing can be read.
    Configuracion_t Guardada()
    {
        Configuracion_t c{};
        LeerRegistroBinario((carpeta + "config.ini").c_str(), sizeof c, &c, 0);
        return c;
    }

    // Presses the grid button number k, counted from 0 among the elements of type 1 in the order
    // they were added. It clicks at the centre of the painted rectangle, so the press goes through
    // the dialog's own hit test.
    static void PulsarBotonRejilla(DialogDriver& d, int k)
    {
        auto& menu = dynamic_cast<CDialogoBRENZO&>(d.Dialog());
        for (int i = 0, n = 0; i < menu.NumElementos(); ++i) {
            // The count advances just on grid buttons, because the type test comes first and cuts
            // the expression short. With types 0, 0, 1, 1 and k = 1, the third element compares 0
            // with 1 and is passed over, and the fourth compares 1 with 1 and is clicked.
            if (menu.Elemento(i).Tipo() != 1 || n++ != k)
                continue;
            const CRect r = menu.Elemento(i).Rectangulo();
            d.ClickAt(r.CenterPoint().x, r.CenterPoint().y);
            return;
        }
        ADD_FAILURE() << "no picture button " << k;
    }

    // Leaves the main window: "No" to the question keeps it, with the project
    // already stored as the last one; "Yes" the second time ends it.
    void SalirTrasUnNo(DialogDriver& d, const std::string& proyecto)
    {
        // The answer must be queued before the click, since the question appears while the click
        // is being handled.
        cuadros.Answer(IDNO);
        CancelarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_EQ(std::string(Guardada().UltimoProyecto), proyecto);
        cuadros.Answer(IDYES);
        CancelarTitulo(d);
    }

    // This is the title painted by the dialog, which differs from the window caption: in the main
    // window one reads "Ostrel - ronda" and the other "Menú principal".
    static std::string Titulo(DialogDriver& d) { return dynamic_cast<CDialogoBRENZO&>(d.Dialog()).Titulo(); }

    // Keeps the order of showing, so a comparison with ElementsAre checks the number and the
    // sequence of the boxes as well as their texts. The parameter hides the member of the same
    // name.
    std::vector<std::string> Textos(const MessageBoxQueue& cuadros)
    {
        std::vector<std::string> textos;
        for (const ShownMessageBox& c : cuadros.Shown())
            textos.push_back(c.text);
        return textos;
    }

    // Ends in a slash, as file names are appended to it directly. The test of long folders points
    // it at another folder for each case.
    std::string carpeta;
    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
    FileDialogQueue ficheros;
};

TEST_F(ArranqueTest, FromAFreshFolderThroughDeviceAndNewProjectToTheMainWindowAndOut)
{
    // Plays the instrument at the other end of the line. It has to live until InitInstance
    // returns, because the program talks to it during the start.
    SimuladorInstrumento simulador("gts");
    ASSERT_FALSE(simulador.dispositivo.empty());
    // Maps the port name the program uses to the simulator's device, whose name is known just at
    // run time.
    EscribirFichero(carpeta + "ports.ini", "COM1=" + simulador.dispositivo + "\n");
    platform::CopyFileTo(BuiltProgramFolder() + "/ET_Pelmar.so", carpeta + "ET_Pelmar.so", true);
    // The parent folder alone is made here; the project's own subfolder is left for the program to
    // create.
    platform::CreateFolder(carpeta + "obras");
    const std::string proyecto = carpeta + "obras/ronda/ronda.prj";

    // The scripts run later, inside InitInstance. Ending the splash by hand saves the wait until
    // it closes by itself.
    dialogos.Expect(IDD_INICIO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_INICIO_VERSION), U("Versión ET 3.0.0"));
        d.SaveScreen("arranque_1_presentacion");
        d.End(IDOK);
    });
    dialogos.Expect(IDD_CONFIG_ESTACION, [](DialogDriver& d) {
        EXPECT_EQ(d.Selected(IDC_CE_MARCAS), -1) << "no instrument is configured in a fresh folder";
        EXPECT_FALSE(d.Enabled(IDC_CE_DISPOSITIVO));
        d.Select(IDC_CE_MARCAS, "Topcon");
        d.Select(IDC_CE_MODELOS, "GTS-230N");
        d.SaveScreen("arranque_2_dispositivos");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_PROYECTO, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_PRO_ULTIMO)) << "a fresh folder has no last project";
        d.SaveScreen("arranque_3_proyecto");
        d.Click(IDC_PRO_NUEVO);
    });
    // The user picks obras/ronda.prj, and the "Yes" to a folder of its own turns that into
    // obras/ronda/ronda.prj, the path the checks expect.
    ficheros.Choose(carpeta + "obras/ronda.prj");
    cuadros.Answer(IDYES);  // a folder of its own for the project
    cuadros.Answer(IDOK);   // created
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        EXPECT_EQ(Titulo(d), "Ostrel - ronda");
        EXPECT_EQ(d.Caption(), U("Menú principal"));
        d.SaveScreen("arranque_4_menu");
        // The choice is queued before the press, because the button opens a pop-up menu that takes
        // its answer from the queue.
        dialogos.ChooseMenu("Componentes");
        PulsarBotonRejilla(d, 0);
        // The chosen entry may run after the click has returned, so the script waits until the
        // components dialog is the last one opened before it leaves the main window.
        EXPECT_TRUE(d.WaitUntil([&] { return dialogos.Opened().back() == IDD_COMPONENTES; }));
        SalirTrasUnNo(d, proyecto);
    });
    dialogos.Expect(IDD_COMPONENTES, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CMP_NOMBRE), "ronda");
        d.SaveScreen("arranque_5_componentes");
        CancelarTitulo(d);
    });

    // False tells the MFC framework not to enter a message loop. The whole session has already
    // taken place inside this call, so the tests expect false both after a normal exit and after a
    // refused start.
    EXPECT_FALSE(ProgramaPrincipal.InitInstance());

    EXPECT_EQ(dialogos.Opened(),
              (std::vector<int>{IDD_INICIO, IDD_CONFIG_ESTACION, IDD_PROYECTO, IDD_MENU_INICIO, IDD_COMPONENTES}))
        << "the instrument started at the first try after its choice";
    EXPECT_THAT(Textos(cuadros), ElementsAre("Se creará una carpeta nueva para el proyecto. ¿Continuar?",
                                             "Proyecto creado", PREGUNTA_SALIR, PREGUNTA_SALIR));
    const Configuracion_t guardada = Guardada();
    // The configuration keeps the name with .dll, although the library copied above ends in .so.
    EXPECT_STREQ(guardada.Estacion, "ET_Pelmar.dll");
    EXPECT_STREQ(guardada.Modelo, "GTS-230N");
    EXPECT_EQ(std::string(guardada.UltimoProyecto), proyecto);
    EXPECT_TRUE(platform::FileExists(carpeta + "dlg.ini")) << "the dialog theme is written with its defaults";
    EXPECT_EQ(DriverEstacionActual.EstaCargado(), 0) << "leaving closes the instrument link";
    EXPECT_EQ(NumeroGrupos(2), 0) << "the catalogues are freed";
}

TEST_F(ArranqueTest, CancellingTheDeviceSelectionEndsWithoutTheProjectChoice)
{
    dialogos.Expect(IDD_INICIO, [](DialogDriver& d) { d.End(IDOK); });
    dialogos.Expect(IDD_CONFIG_ESTACION, [](DialogDriver& d) { CancelarTitulo(d); });

    EXPECT_FALSE(ProgramaPrincipal.InitInstance());
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_INICIO, IDD_CONFIG_ESTACION}));
    // Leaving at this point asks no question, unlike leaving the main window, and the stored
    // driver name stays empty.
    EXPECT_TRUE(cuadros.Shown().empty());
    EXPECT_STREQ(Guardada().Estacion, "");
}

TEST_F(ArranqueTest, TheManualInstrumentAndTheDemoProjectNeedNothingElse)
{
    // The demo in a checkout's build folder: a path of 70 characters.
    const std::string demo = SourceFolder() + "/resources/demo/";
    // The padding brings the project path to exactly 70 characters: 19 is "build" (5) plus
    // "/demo/" (6) plus "demo.prj" (8). A private folder of 30 characters gets 21 underscores. The
    // count is unsigned, so the private folder must not be longer than 51.
    const std::string destino = carpeta + "build" + std::string(70 - carpeta.size() - 19, '_') + "/demo/";
    // Dropping the six characters of "/demo/" gives the parent, which is created before the folder
    // inside it.
    platform::CreateFolder(destino.substr(0, destino.size() - 6));
    platform::CreateFolder(destino);
    for (const std::string& nombre : platform::ListFolder(demo, "*"))
        platform::CopyFileTo(demo + nombre, destino + nombre, true);
    const std::string proyecto = destino + "demo.prj";
    ASSERT_EQ(proyecto.size(), 70u);
    // The empty driver name brings up the device selection, and the last project is what the
    // project dialog then offers.
    PrepararConfiguracion("", 1, proyecto);

    dialogos.Expect(IDD_INICIO, [](DialogDriver& d) { d.End(IDOK); });
    dialogos.Expect(IDD_CONFIG_ESTACION, [](DialogDriver& d) {
        d.Select(IDC_CE_MARCAS, "Manual");
        d.Select(IDC_CE_MODELOS, "Manual");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_PROYECTO, [&](DialogDriver& d) {
        std::string ruta = d.Text(IDC_PRO_RUTA_ULTIMO);
        // The label breaks a long path over several lines, so the line breaks are taken out before
        // comparing. The next check makes sure that no part of the path falls outside the label.
        ruta.erase(std::remove(ruta.begin(), ruta.end(), '\n'), ruta.end());
        EXPECT_EQ(ruta, proyecto);
        EXPECT_EQ(d.TextNotShown(IDC_PRO_RUTA_ULTIMO), "");
        d.SaveScreen("arranque_3_ultimo_proyecto");
        d.Click(IDC_PRO_ULTIMO);
    });
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        EXPECT_EQ(Titulo(d), "Ostrel - demo  Base: B1") << "the project's last station comes back";
        d.SaveScreen("arranque_demo");
        // The station check passes on the demo's set-up: the point
        // stake-out asks how its targets are given, which the user does not say.
        dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& entrada) { entrada.End(IDCANCEL); });
        dialogos.ChooseMenu("Replanteo de puntos");
        PulsarBotonRejilla(d, 2);
        // Five counts the dialogs opened since the start, including those already closed: splash,
        // devices, project, main window and the stake-out entry.
        EXPECT_TRUE(d.WaitUntil([&] { return dialogos.Opened().size() == 5; }));
        SalirTrasUnNo(d, proyecto);
    });

    EXPECT_FALSE(ProgramaPrincipal.InitInstance());
    EXPECT_EQ(dialogos.Opened(),
              (std::vector<int>{IDD_INICIO, IDD_CONFIG_ESTACION, IDD_PROYECTO, IDD_MENU_INICIO,
                                IDD_REP_PUNTOS_ENTRADA}));
    EXPECT_THAT(Textos(cuadros), ElementsAre(PREGUNTA_SALIR, PREGUNTA_SALIR));
    EXPECT_STREQ(Guardada().Estacion, FICHERO_DRIVER_MANUAL);
    // The manual instrument works without a driver library in the program folder, which is why
    // this test copies none.
    EXPECT_FALSE(platform::FileExists(carpeta + "ET_Manual.so"));
}

TEST_F(ArranqueTest, AnInstrumentThatStartsSkipsTheDeviceSelection)
{
    // With a driver that starts at once, the device selection has no reason to appear and the
    // project choice follows the splash.
    PrepararConfiguracion(FICHERO_DRIVER_MANUAL);
    dialogos.Expect(IDD_INICIO, [](DialogDriver& d) { d.End(IDOK); });
    dialogos.Expect(IDD_PROYECTO, [](DialogDriver& d) { CancelarTitulo(d); });

    EXPECT_FALSE(ProgramaPrincipal.InitInstance());
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_INICIO, IDD_PROYECTO})) << "leaving the choice ends the program";
}

TEST_F(ArranqueTest, TheSplashClosesItselfAfterThreeSeconds)
{
    PrepararConfiguracion(FICHERO_DRIVER_MANUAL);
    // The harness limit must exceed the 4.5 seconds the script may wait, and that wait must exceed
    // the splash's 3 seconds.
    dialogos.SetTimeout(6000);
    dialogos.Expect(IDD_INICIO, [](DialogDriver& d) {
        // The script does not end the dialog; it just watches until the modal loop stops by
        // itself.
        EXPECT_TRUE(d.WaitUntil([&] { return !platform::IsModalRunning(d.Dialog()); }, 4500));
    });
    dialogos.Expect(IDD_PROYECTO, [](DialogDriver& d) { CancelarTitulo(d); });
    EXPECT_FALSE(ProgramaPrincipal.InitInstance());
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_INICIO, IDD_PROYECTO}));
}

TEST_F(ArranqueTest, AClosedStartGateShowsNoWindow)
{
    // The zero in BasadaEnMenus is what closes the gate, before even the splash is shown.
    PrepararConfiguracion("", 0);
    EXPECT_FALSE(ProgramaPrincipal.InitInstance());
    EXPECT_TRUE(dialogos.Opened().empty());
    EXPECT_EQ(std::string(CarpetaPrograma), carpeta);
    EXPECT_EQ(std::string(CarpetaMensajes), carpeta) << "the folders go back to the program folder";
    EXPECT_EQ(std::string(CarpetaMslIdioma), carpeta + "Msl/es/") << "but the default codes library's";
    EXPECT_EQ(RutaCodigosPorDefecto(), carpeta + "Msl/es/tesk.bdc");
}

// The program folder comes whole or the program does not start: a folder
// whose own paths the program could not keep stops the start at once with a
// fixed message (no catalogue is loaded yet) and writes nothing; one at the
// limit starts.
TEST_F(ArranqueTest, AProgramFolderTooLongStopsTheStartWithAMessage)
{
    // One folder length with its expected outcome; largo counts the characters of the folder path.
    struct Caso {
        const char* que;
        std::size_t largo;
        bool arranca;
    } casos[] = {
        {"at the limit", LARGO_MAXIMO_CARPETA_PROGRAMA, true},
        {"one past the limit", LARGO_MAXIMO_CARPETA_PROGRAMA + 1, false},
        {"past what a folder is kept in", 300, false},
    };
    // Keeps the folder that holds the message files, since carpeta is replaced inside the loop.
    const std::string msg = carpeta;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        carpeta = CarpetaLarga(caso.largo);
        for (const std::string& nombre : platform::ListFolder(msg, "*.MSG"))
            platform::CopyFileTo(msg + nombre, carpeta + nombre, true);
        platform::SetProgramPath(carpeta + "Ostrel");
        // The case that starts uses the closed gate to end without dialogs. The refused ones get
        // no configuration, so that a config.ini found later could come just from the program, and
        // need an answer for their message.
        if (caso.arranca)
            PrepararConfiguracion("", 0);
        else
            cuadros.Answer(IDOK);
        // The queue keeps the boxes of the earlier cases, so the number before the start marks
        // where this case's own begin.
        const std::size_t antes = cuadros.Shown().size();
        EXPECT_FALSE(ProgramaPrincipal.InitInstance());
        EXPECT_TRUE(dialogos.Opened().empty());
        std::vector<std::string> vistos = Textos(cuadros);
        vistos.erase(vistos.begin(), vistos.begin() + static_cast<long>(antes));
        if (caso.arranca) {
            EXPECT_TRUE(vistos.empty());
            EXPECT_EQ(std::string(CarpetaPrograma), carpeta);
            continue;
        }
        // The message names the folder in full even at 300 characters, together with its length
        // and the limit.
        EXPECT_THAT(vistos, ElementsAre("La carpeta del programa " + carpeta + " es demasiado larga (" +
                                        std::to_string(caso.largo) + " caracteres; como mucho " +
                                        std::to_string(LARGO_MAXIMO_CARPETA_PROGRAMA) +
                                        "). El programa no puede arrancar: instálelo en una carpeta de ruta más "
                                        "corta."));
        EXPECT_FALSE(platform::FileExists(carpeta + "config.ini")) << "nothing is written";
    }
}

} // namespace
} // namespace ostrel::testing
