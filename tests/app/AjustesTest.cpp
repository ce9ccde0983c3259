// The settings and information dialogs and the configuration and tools
// pop-ups, run as a user runs them: from the main window, through the
// harness, against a private program folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/Unidades.h"
#include "app/dialogs/CAcercaDeDlg.h"
#include "app/dialogs/CAvisoDlg.h"
#include "app/dialogs/CConfigUnidadesDlg.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/dialogs/CTeClaRapidaDlg.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "data/Proyecto.h"
#include "instrument/CAvisoBateriaDlg.h"
#include "instrument/CConfigModoDLG.h"
#include "instrument/CInfoSisDlg.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CConfigTomarDatosDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests prepare two queues before opening a window: dialogos holds a script for each dialog
// expected, by its identifier, and cuadros the answers to the message boxes. Both must be ready
// first, because DoModal and Elegir return only when the dialog has ended.
class AjustesTest : public EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        // Written out so that the file and the live record start out equal. A difference found
        // later then comes from the dialog under test.
        GuardarConfiguracion(ConfiguracionActual);
        // The units in use are globals apart from the record. They are set from it here so that a
        // unit chosen in one test does not carry over to the next.
        UnidadAngulos = ConfiguracionActual.uAngulos;
        UnidadTaludes = ConfiguracionActual.uTaludes;
    }

    // Chooses `entrada` of a pop-up of the main window and lets it run.
    void Elegir(FuncionBoton constructor, const std::string& entrada)
    {
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel - inicio");
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            // The entry is chosen in advance, since the call that follows opens the pop-up and
            // needs the choice waiting. It runs inside the start menu's script so that the pop-up
            // has an open window as its parent.
            dialogos.ChooseMenu(entrada);
            constructor(static_cast<CDialogoBRENZO*>(&menu), 0);
            // Gives events left over from the choice a turn while the parent window is still open.
            platform::ProcessEventsUntil(nullptr, 50);
            d.End(IDOK);
        });
        menu.DoModal();
    }

    // Reads the file into a record of its own, so a test can tell what was saved from what
    // ConfiguracionActual merely holds in memory.
    Configuracion_t DelFichero()
    {
        Configuracion_t leida{};
        EXPECT_EQ(CargarConfiguracion(&leida), 1);
        return leida;
    }

    // Texts of the boxes shown since the test began, oldest first. The list is not emptied between
    // steps, so a test with several steps looks at its tail.
    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const ShownMessageBox& c : cuadros.Shown())
            textos.push_back(c.text);
        return textos;
    }

    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
};

TEST_F(AjustesTest, UnitsChosenTakeEffectAtOnceAndSurviveTheProjectOpening)
{
    const std::string proyecto = CrearProyectoActual("ronda", {});
    dialogos.Expect(IDD_CONFIG_UNIDADES, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_CU_CENTESIMAL)) << "the default record holds gon";
        EXPECT_EQ(d.Text(IDC_CU_GRUPO_ANGULOS), U("Ángulos"));
        d.Click(IDC_CU_SEXAGESIMAL);
        d.Click(IDC_CU_TALUD_PORCENTAJE);
        d.SaveScreen("unidades");
        AceptarTitulo(d);
    });
    Elegir(MenuConfiguracion, "Unidades");
    // The choice has to reach both the globals the program works with and the file. Sexagesimal
    // angles are kept as 0 and slopes in percent as 2.
    EXPECT_EQ(UnidadAngulos, 0);
    EXPECT_EQ(UnidadTaludes, 2);
    EXPECT_EQ(DelFichero().uAngulos, 0);
    EXPECT_EQ(DelFichero().uTaludes, 2);

    // Opening a project writes the live record whole; the units stay.
    ASSERT_EQ(AbrirProyecto(proyecto.c_str()), 1);
    // Had the dialog changed the file but not ConfiguracionActual, opening the project would have
    // put the old units back here.
    EXPECT_EQ(DelFichero().uAngulos, 0);
    EXPECT_EQ(DelFichero().uTaludes, 2);
    EXPECT_THAT(Textos(), IsEmpty());
}

TEST_F(AjustesTest, UnitsDialogWithoutAReadableFileWritesNothing)
{
    // Removed before the dialog is built, so it has no record to start from.
    platform::RemoveFile(RutaConfiguracion);
    cuadros.Answer(IDOK);
    CConfigUnidadesDlg dialogo;
    dialogos.Expect(IDD_CONFIG_UNIDADES, [&](DialogDriver& d) {
        d.Click(IDC_CU_RADIANES);
        AceptarTitulo(d);
    });
    dialogo.DoModal();
    // Accepting must not create the file: it would hold a configuration that was never read. The
    // single text expected below also means that accepting brings up no second box.
    EXPECT_FALSE(platform::FileExists(RutaConfiguracion));
    EXPECT_THAT(Textos(), ElementsAre("No se puede leer el fichero de configuración"));
}

TEST_F(AjustesTest, WorkingModeKeepsTheBubbleViewAndChecksTheTolerances)
{
    // The bubble view is set in the live record and saved, so the dialog opens on it. It must
    // still be there after a change to the other fields.
    ConfiguracionActual.ModoReplanteo = MODO_REPLANTEO_BURBUJA;
    ConfiguracionActual.TolLongitudinal = 0.05;
    GuardarConfiguracion(ConfiguracionActual);
    cuadros.Answer(IDOK);
    dialogos.Expect(IDD_CONFIG_MODO, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_CM_VISTA_BURBUJA));
        EXPECT_EQ(d.Text(IDC_CM_TOL_LONGITUDINAL), "0.050");
        d.Click(IDC_CM_ESFERICIDAD);
        d.SetText(IDC_CM_TOL_TRANSVERSAL, "-0.01");
        AceptarTitulo(d);
        // The script goes on within the same dialog: the first acceptance is refused with a box
        // and the window stays, so the value can be corrected. Zero is then accepted, being the
        // lowest tolerance allowed.
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "a negative tolerance keeps it open";
        d.SetText(IDC_CM_TOL_TRANSVERSAL, "0");
        d.SaveScreen("modo_trabajo");
        AceptarTitulo(d);
    });
    Elegir(MenuConfiguracion, "Modo de trabajo");
    const Configuracion_t leida = DelFichero();
    EXPECT_EQ(leida.ModoReplanteo, MODO_REPLANTEO_BURBUJA);
    EXPECT_EQ(leida.TolTransversal, 0.0);
    EXPECT_EQ(leida.CoefEsfericidad, ConfiguracionActual.CoefEsfericidad);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    // The text must show 0.000, which is not the value typed: -0.01 with three decimals would read
    // -0.010.
    EXPECT_NE(cuadros.Shown()[0].text.find("0.000"), std::string::npos) << cuadros.Shown()[0].text;
}

TEST_F(AjustesTest, AWorkingModeThatCannotBeWrittenIsSaidSo)
{
    cuadros.Answer(IDOK);
    CConfigModoDLG dialogo;
    dialogos.Expect(IDD_CONFIG_MODO, [&](DialogDriver& d) {
        // Removed only once the dialog is open, so that loading succeeds and saving is the step
        // that fails.
        platform::RemoveFile(RutaConfiguracion);
        AceptarTitulo(d);
        // A failed save leaves the dialog open with what the user entered. The script then has to
        // cancel it, or DoModal would not return.
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        CancelarTitulo(d);
    });
    dialogo.DoModal();
    EXPECT_THAT(Textos(), ElementsAre("No se puede guardar la configuración"));
}

TEST_F(AjustesTest, TheMeasureKeyIsTheFirstKeyPressedUnlessItIsRefused)
{
    struct Caso {
        const char* por;
        UINT tecla;
        int guardada;
        std::vector<std::string> textos;
    };
    // The order matters: the first case stores F1, whose code is 112, and the refused keys after
    // it must leave that 112 in place.
    const Caso casos[] = {
        {"F1 is taken", VK_F1, 112, {}},
        {"Escape is refused", VK_ESCAPE, 112, {"Esa tecla no puede usarse como tecla rápida"}},
        {"a key with no code is no key the record keeps", 0, 112, {"Esa tecla no puede usarse como tecla rápida"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        // The box queue lasts for the whole test, so each case remembers how many boxes came
        // before it and compares only the later ones.
        const std::size_t antes = cuadros.Shown().size();
        for (std::size_t i = 0; i < c.textos.size(); ++i)
            cuadros.Answer(IDOK);
        CTeClaRapidaDlg dialogo;
        dialogos.Expect(IDD_TECLA_RAPIDA, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_TR_TEXTO), "Pulse la tecla que mide...");
            d.PressKey(c.tecla);
            // No button is pressed: the dialog closes by itself after the first key, whether it
            // was taken or refused.
            d.WaitUntil([&] { return !platform::IsModalRunning(d.Dialog()); });
        });
        dialogo.DoModal();
        EXPECT_EQ(DelFichero().TeclaRapida, c.guardada);
        EXPECT_EQ(ConfiguracionActual.TeclaRapida, c.guardada) << "the live record follows the file";
        const std::vector<std::string> textos = Textos();
        EXPECT_EQ(std::vector<std::string>(textos.begin() + static_cast<long>(antes), textos.end()), c.textos);
    }
}

TEST_F(AjustesTest, TheDataCollectionSettingsCaptureTheMeasureKey)
{
    // The capture button of the settings reaches the key dialog: no entry of
    // the program answers "not available".
    dialogos.Expect(IDD_CONFIG_TOMAR_DATOS, [&](DialogDriver& d) {
        // Registered before the click, because the click opens the key dialog and its script must
        // already be waiting.
        dialogos.Expect(IDD_TECLA_RAPIDA, [&](DialogDriver& t) {
            t.PressKey(VK_F1 + 1);
            t.WaitUntil([&] { return !platform::IsModalRunning(t.Dialog()); });
        });
        d.Click(IDC_CT_CAPTURAR);
        // The settings are cancelled, yet the key is expected in the file: the key dialog saves it
        // by itself.
        d.End(IDCANCEL);
    });
    Elegir(MenuConfiguracion, "Toma de datos");
    EXPECT_EQ(DelFichero().TeclaRapida, static_cast<int>(VK_F1 + 1));
    EXPECT_TRUE(Textos().empty());
}

TEST_F(AjustesTest, AboutShowsTheBuildDateAndTheDriver)
{
    // Turns "month day year" into day/month/year. The month is found whatever its case and written
    // without a leading zero, the day keeps its digits, and an unknown month becomes 0.
    EXPECT_EQ(FechaCompilacionDMA("Dec 21 2011"), "21/12/2011");
    EXPECT_EQ(FechaCompilacionDMA("FEB 03 2024"), "03/2/2024");
    EXPECT_EQ(FechaCompilacionDMA("Xyz 03 2024"), "03/0/2024");

    // This build's own date: a real day, not after today.
    const std::string fecha = FechaCompilacionDMA(FECHA_COMPILACION);
    int dia = 0, mes = 0, anio = 0;
    ASSERT_EQ(std::sscanf(fecha.c_str(), "%d/%d/%d", &dia, &mes, &anio), 3) << fecha;
    // A month of 0 would mean that the name was not recognised, so the range check covers that as
    // well.
    EXPECT_TRUE(dia >= 1 && dia <= 31 && mes >= 1 && mes <= 12) << fecha;
    const std::time_t ahora = std::time(nullptr);
    const std::tm hoy = *std::gmtime(&ahora);
    EXPECT_GE(anio, 2024) << fecha;
    // Both dates are packed as year, month and day in one integer, so that they compare in order:
    // 21/12/2011 becomes 20111221. tm_year counts from 1900 and tm_mon from 0, hence the
    // additions.
    EXPECT_LE(anio * 10000 + mes * 100 + dia, (hoy.tm_year + 1900) * 10000 + (hoy.tm_mon + 1) * 100 + hoy.tm_mday)
        << fecha;

    std::strcpy(ConfiguracionActual.Estacion, "ET_Pelmar.dll");
    GuardarConfiguracion(ConfiguracionActual);
    dialogos.Expect(IDD_ACERCA_DE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_AD_FECHA), fecha);
        EXPECT_EQ(d.Text(IDC_AD_DRIVER), "ET_Pelmar.dll");
        EXPECT_EQ(d.Text(IDC_AD_VERSION), "Ostrel ET v.3.0.0");
        d.SaveScreen("acerca_de");
        CancelarTitulo(d);
    });
    Elegir(MenuUtilidades, "Acerca de");

    // The live record still names ET_Pelmar.dll at this point. The dash expected below therefore
    // shows that the dialog takes the driver from the file.
    platform::RemoveFile(RutaConfiguracion);
    cuadros.Answer(IDOK);
    CAcercaDeDlg sinConfiguracion;
    dialogos.Expect(IDD_ACERCA_DE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_AD_DRIVER), "-");
        CancelarTitulo(d);
    });
    sinConfiguracion.DoModal();
}

TEST_F(AjustesTest, SystemInformationShowsTheFreeSpaceOrSaysItCannot)
{
    // Kilobytes are rounded down, so 1023 bytes give 0. The last value is past 32 bits: 5 GB is
    // 5242880 KB, and the extra 1024 bytes make it 5242881.
    EXPECT_EQ(TextoEspacioLibre(0), "0 KB");
    EXPECT_EQ(TextoEspacioLibre(1023), "0 KB");
    EXPECT_EQ(TextoEspacioLibre(5ull * 1024 * 1024 * 1024 + 1024), "5242881 KB");

    CrearProyectoActual("ronda", {});
    dialogos.Expect(IDD_INFO_SISTEMA, [&](DialogDriver& d) {
        // The amount depends on the machine running the test, so only the unit and its not being
        // zero are checked.
        EXPECT_THAT(d.Text(IDC_IS_ESPACIO), ::testing::EndsWith(" KB"));
        EXPECT_NE(d.Text(IDC_IS_ESPACIO), "0 KB");
        d.SaveScreen("informacion_sistema");
        CancelarTitulo(d);
    });
    Elegir(MenuUtilidades, U("Información del sistema"));

    // The space is asked for the project's folder, so a path that does not exist makes the query
    // fail.
    std::strcpy(CarpetaProyecto, (carpeta + "no/existe/").c_str());
    cuadros.Answer(IDOK);
    CInfoSisDlg dialogo;
    // No script is registered for this one: after its message the dialog has to end by itself with
    // IDCANCEL.
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
    EXPECT_THAT(Textos(), ElementsAre("No se puede saber el espacio libre del disco del proyecto"));
}

TEST_F(AjustesTest, TheBatteryWaitClosesItselfAndAFailedQueryLeavesMinusOne)
{
    // The worker ends the wait by itself, sometimes before the script looks:
    // the script only waits for that.
    CAvisoBateriaDlg espera;
    dialogos.SetTimeout(5000);
    // Allowed and not expected, because the wait may be over before the script has seen the
    // window.
    dialogos.Allow(IDD_AVISO_BATERIA,
                    [](DialogDriver& d) { d.WaitUntil([&] { return !platform::IsModalRunning(d.Dialog()); }, 5000); });
    EXPECT_EQ(espera.DoModal(), 1);
    EXPECT_EQ(espera.NivelBateria, -1) << "no instrument answers";

    CAvisoDlg aviso;
    std::strcpy(aviso.Texto, "Cambie la batería");
    dialogos.Expect(IDD_AVISO, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_AV_TEXTO), U("Cambie la batería"));
        d.Click(IDC_AV_ACEPTAR);
    });
    EXPECT_EQ(aviso.DoModal(), IDOK);
}

class BaseCodigosTest : public AjustesTest {
protected:
    void SetUp() override
    {
        AjustesTest::SetUp();
        CrearProyectoActual("ronda", {});
        // The language folder is a global that outlives the test, so its value is kept for
        // TearDown.
        idiomaAntes = CarpetaMslIdioma;
        std::strcpy(CarpetaMslIdioma, carpeta.c_str());
        // The default library is a pair of files, .bdc and .smb, and a copy has to carry both.
        // Their short contents let the tests recognise the copy.
        EscribirFichero(carpeta + "tesk.bdc", "EJE 1 1 0 EJE\n");
        EscribirFichero(carpeta + "tesk.smb", "EJE 3\n");
    }

    void TearDown() override
    {
        std::strcpy(CarpetaMslIdioma, idiomaAntes.c_str());
        AjustesTest::TearDown();
    }

    // Runs the copy entry and types nombre, without extension, as the new name. The caller queues
    // the answer to the closing box beforehand, since the box appears before this returns.
    void Copiar(const char* nombre)
    {
        dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_DATO_VALOR), "ronda") << "the project's name is offered";
            d.SetText(IDC_DATO_VALOR, nombre);
            AceptarTitulo(d);
        });
        Elegir(MenuConfiguracion, U("Biblioteca de códigos >  Copiar"));
    }

    std::string idiomaAntes;
};

TEST_F(BaseCodigosTest, ACopyUnderANewNameBecomesTheProjectsLibrary)
{
    cuadros.Answer(IDOK);
    Copiar("ronda");
    const std::string copia = carpeta + "ronda/ronda.bdc";
    EXPECT_EQ(LeerFichero(copia), "EJE 1 1 0 EJE\n");
    EXPECT_EQ(LeerFichero(carpeta + "ronda/ronda.smb"), "EJE 3\n");
    // The project must now point to the copy and no longer to the default library.
    EXPECT_EQ(Ruta(TIPO_CODIGOS), copia);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, "Biblioteca de códigos copiada. El proyecto usa ahora la copia.");
    EXPECT_EQ(cuadros.Shown()[0].Kind(), "information");

    // Now the current library has that path: a copy onto it is refused.
    cuadros.Answer(IDOK);
    // Differs from the current library only in case, and is still taken as the same file. Copying
    // a library onto itself could destroy it.
    Copiar("RONDA");
    // Only the last text is compared, because the message of the first copy is still in the list.
    EXPECT_EQ(Textos().back(), "La copia no puede sustituir a la biblioteca de códigos actual");
    EXPECT_EQ(Ruta(TIPO_CODIGOS), copia);
}

TEST_F(BaseCodigosTest, AFailedCopyLeavesTheProjectOnItsLibraryAndNoHalfCopy)
{
    // A folder with the name of the target file makes the copy of the .bdc fail.
    platform::CreateFolder(carpeta + "ronda/obra.bdc");
    cuadros.Answer(IDOK);
    Copiar("obra");
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_NE(cuadros.Shown()[0].text.find("obra.bdc"), std::string::npos) << cuadros.Shown()[0].text;
    EXPECT_EQ(Ruta(TIPO_CODIGOS), "") << "the project still uses the default library";
    // The .smb must not be left behind: without its .bdc it would be half a library.
    EXPECT_FALSE(platform::FileExists(carpeta + "ronda/obra.smb"));
}

} // namespace
} // namespace ostrel::testing
