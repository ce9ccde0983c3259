// The instrument choice and the serial settings: the model table, what the
// dialogs store, and the dialogs themselves run headless.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "instrument/CComunicacionesDlg.h"
#include "instrument/CConfigCommDLG.h"
#include "instrument/CConfigEstacion.h"
#include "instrument/ConfiguracionEquipo.h"
#include "instrument/ModelosEquipo.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/FocoTeclado.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const DriversEntregados[] = {"Gravok", "Pelmar", "Pelmarv4", "Sorvel", "Dranel", "Corvik",
                                         "Quidan", "Tolvar", "Murvik",   "Brastel", "Fenwo"};

TEST(ModelosEquipo, TableGivesEachMakerItsModelsInOrder)
{
    struct {
        const char* marca;
        std::size_t modelos;
    } casos[] = {{"Topcon", 23}, {"Geodimeter", 4}, {"Leica", 11}, {"Sokkia", 11}, {"Trimble", 3},
                 {"Zeiss", 1},   {"Nikon", 1},      {"Pentax", 5}, {"Spectra", 1}, {"NTS-GTS", 1},
                 {"Geomax", 1},  {"Manual", 1}};
    std::size_t total = 0;
    for (const auto& caso : casos) {
        const int marca = BuscarMarcaEquipo(caso.marca);
        ASSERT_GE(marca, 0) << caso.marca;
        EXPECT_EQ(ModelosDeMarca(marca).size(), caso.modelos) << caso.marca;
        total += caso.modelos;
    }
    EXPECT_EQ(total, static_cast<std::size_t>(NUMERO_MODELOS_EQUIPO));
    EXPECT_EQ(BuscarMarcaEquipo("leica"), 2) << "maker compared without regard to case";
    EXPECT_EQ(BuscarMarcaEquipo("Leika"), -1);
}

TEST(ModelosEquipo, ModelIsFoundByTheFirstNameThatContainsIt)
{
    const int sokkia = BuscarMarcaEquipo("Sokkia");
    const int topcon = BuscarMarcaEquipo("Topcon");
    EXPECT_EQ(BuscarModeloEquipo(sokkia, "3100"), 2);
    const int gpt = BuscarModeloEquipo(topcon, "GPT-7000");
    ASSERT_GE(gpt, 0);
    EXPECT_STREQ(ModelosDeMarca(topcon)[gpt]->modelo, "GPT-7000");
    EXPECT_EQ(BuscarModeloEquipo(sokkia, "GTS"), -1);
}

TEST(ModelosEquipo, OnlyTheShippedRowsNameTheShippedLibraries)
{
    const std::set<std::string> entregados(std::begin(DriversEntregados), std::end(DriversEntregados));
    struct {
        const char* marca;
        const char* modelo;
        const char* driver;
    } filas[] = {
        {"Topcon", "GTS-220", "Pelmar"},    {"Topcon", "GTS-8200M", "Pelmar"}, {"Geodimeter", "Serie 412", "Tolvar"},
        {"Geodimeter", "Serie 600", "Quidan"}, {"Leica", "TC-300", "Corvik"}, {"Leica", "TC-700", "Dranel"},
        {"Leica", "TCR-800", "Sorvel"},     {"Sokkia", "3100", "Murvik"},     {"Sokkia", "1130R", "Brastel"},
        {"Trimble", "Serie 3300", "Fenwo"},
    };
    int filasEntregadas = 0;
    for (const ModeloEquipo_t& fila : TablaModelosEquipo) {
        if (!entregados.count(fila.driver))
            continue;
        filasEntregadas++;
        const bool esperada = std::any_of(std::begin(filas), std::end(filas), [&](const auto& f) {
            return std::strcmp(f.driver, fila.driver) == 0;
        });
        EXPECT_TRUE(esperada) << fila.modelo;
    }
    EXPECT_EQ(filasEntregadas, 18);
    for (const auto& f : filas) {
        const int marca = BuscarMarcaEquipo(f.marca);
        EXPECT_STREQ(ModelosDeMarca(marca)[BuscarModeloEquipo(marca, f.modelo)]->driver, f.driver) << f.modelo;
    }
    EXPECT_EQ(FicheroDriver("Manual"), FICHERO_DRIVER_MANUAL);
}

class ConfiguracionEquipoTest : public EntornoEquipo {
protected:
    // A program folder of its own, holding only the libraries a test puts there.
    void UsarCarpetaPrograma(std::initializer_list<const char*> ficheros)
    {
        std::strcpy(CarpetaPrograma, carpeta.c_str());
        for (const char* fichero : ficheros)
            std::ofstream(carpeta + fichero) << "x";
    }
};

TEST_F(ConfiguracionEquipoTest, ChoiceWithItsLibraryIsStoredAndConfirmedFromTheMenu)
{
    UsarCarpetaPrograma({"ET_Sorvel.so"});
    const int leica = BuscarMarcaEquipo("Leica");
    EXPECT_EQ(GuardarEleccionEquipo(leica, BuscarModeloEquipo(leica, "TCR-800"), 1), EQUIPO_GUARDADO);
    const Configuracion_t guardada = ConfiguracionGuardada();
    EXPECT_STREQ(guardada.Estacion, "ET_Sorvel.dll");
    EXPECT_STREQ(guardada.Marca, "Leica");
    EXPECT_STREQ(guardada.Modelo, "TCR-800");
    EXPECT_THAT(cuadros.Texts(),
                ElementsAre("Configuración guardada. Los cambios se aplicarán al reiniciar el programa"));

    cuadros.shown.clear();
    EXPECT_EQ(GuardarEleccionEquipo(leica, BuscarModeloEquipo(leica, "TPS-400"), 0), EQUIPO_GUARDADO);
    EXPECT_THAT(cuadros.Texts(), IsEmpty()) << "no confirmation at start-up";
}

TEST_F(ConfiguracionEquipoTest, ChoiceWithoutItsLibraryLeavesTheDriverAsItWas)
{
    UsarCarpetaPrograma({"ET_Sorvel.so"});
    ConfigurarDriver("ET_Sorvel.dll");
    const int topcon = BuscarMarcaEquipo("Topcon");
    EXPECT_EQ(GuardarEleccionEquipo(topcon, BuscarModeloEquipo(topcon, "GPT-9000A"), 1), EQUIPO_SIN_DRIVER);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No se encuentra el driver del equipo elegido"));
    EXPECT_STREQ(ConfiguracionActual.Estacion, "ET_Sorvel.dll");
    EXPECT_STREQ(ConfiguracionActual.Modelo, "GPT-9000A") << "maker and model change in memory only";
    EXPECT_STREQ(ConfiguracionGuardada().Modelo, "");
    EXPECT_STREQ(ConfiguracionGuardada().Estacion, "ET_Sorvel.dll");

    cuadros.shown.clear();
    EXPECT_EQ(GuardarEleccionEquipo(topcon, -1, 1), EQUIPO_NO_GUARDADO);
    EXPECT_EQ(cuadros.Texts().size(), 1u);
}

TEST_F(ConfiguracionEquipoTest, ManualEntryInstrumentNeedsNoLibrary)
{
    UsarCarpetaPrograma({});
    const int manual = BuscarMarcaEquipo("Manual");
    EXPECT_EQ(GuardarEleccionEquipo(manual, 0, 0), EQUIPO_GUARDADO);
    EXPECT_STREQ(ConfiguracionGuardada().Estacion, FICHERO_DRIVER_MANUAL);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    EXPECT_EQ(IniciarEquipo(), 1) << "and it starts without one";
    EXPECT_EQ(EquipoManual, 1);
}

TEST_F(ConfiguracionEquipoTest, SerialSettingsShowAsPositionsAndUnknownValuesStay)
{
    const std::vector<int> puertos = {0, 1, 3, 8};
    Configuracion_t c = ConfiguracionActual;
    c.Puerto = 3;
    c.BitsPorSegundo = 38400;
    c.BitsDeDatos = 7;
    c.Paridad = 2;
    c.BitsDeParo = 2;
    c.ControlDeFlujo = 1;
    const PosicionesComunicaciones p = PosicionesDesdeConfiguracion(c, puertos);
    EXPECT_EQ(p.puerto, 2);
    EXPECT_EQ(p.velocidad, -1) << "38400 is not offered";
    EXPECT_EQ(p.bitsDatos, 1);
    EXPECT_EQ(p.paridad, 2);
    EXPECT_EQ(p.bitsParo, 1);
    EXPECT_EQ(p.controlFlujo, 1);

    AplicarPosiciones(c, {0, -1, 2, 0, 1, -1}, puertos);
    EXPECT_EQ(c.Puerto, 0) << "COM 0 stores 0";
    EXPECT_EQ(c.BitsPorSegundo, 38400);
    EXPECT_EQ(c.BitsDeDatos, 8);
    EXPECT_EQ(c.Paridad, 0);
    EXPECT_EQ(c.BitsDeParo, 2) << "two stop bits keep the port's code 2";
    EXPECT_EQ(c.ControlDeFlujo, 1) << "no selection keeps the flow control";
    EXPECT_EQ(TextoPuertoEquipo(3), "COM 3");
    const auto disponibles = PuertosEquipoDisponibles(97);
    EXPECT_NE(std::find(disponibles.begin(), disponibles.end(), 97), disponibles.end())
        << "the configured port is offered even when absent";
}

TEST_F(ConfiguracionEquipoTest, DriverLibrariesPresentAreListedByName)
{
    UsarCarpetaPrograma({"ET_Pelmar.so", "ET_Sorvel.so", "notas.txt", "ET_.so"});
    int seleccion = -1;
    EXPECT_THAT(ListarDriversEquipo(CarpetaPrograma, "et_sorvel.DLL", &seleccion), ElementsAre("Pelmar", "Sorvel"));
    EXPECT_EQ(seleccion, 1);
    ListarDriversEquipo(CarpetaPrograma, "ET_Otro.dll", &seleccion);
    EXPECT_EQ(seleccion, 0);
}

// ---- The dialogs, headless

TEST_F(ConfiguracionEquipoTest, ConfigurationDialogSelectsTheConfiguredModelAndStoresANewChoice)
{
    UsarCarpetaPrograma({"ET_Sorvel.so", "ET_Pelmar.so"});
    std::strcpy(ConfiguracionActual.Marca, "leica");
    std::strcpy(ConfiguracionActual.Modelo, "TCR");
    GuardarConfiguracion(ConfiguracionActual);
    ScriptedDialogs dialogos;
    dialogos.Expect(IDD_CONFIG_ESTACION, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Dispositivos");
        EXPECT_EQ(d.Selected(IDC_CE_MARCAS), 2);
        EXPECT_EQ(d.Items(IDC_CE_MODELOS)[d.Selected(IDC_CE_MODELOS)], "TCR-800");
        EXPECT_TRUE(d.Checked(IDC_CE_CABLE));
        EXPECT_FALSE(d.Enabled(IDC_CE_BLUETOOTH));
        EXPECT_FALSE(d.Enabled(IDC_CE_DISPOSITIVO));
        EXPECT_FALSE(d.Visible(IDC_CE_CANCELAR_OCULTO));
        d.SaveScreen("instrument_config_estacion");
        d.Select(IDC_CE_MARCAS, "Topcon");
        EXPECT_EQ(d.Items(IDC_CE_MODELOS).size(), 23u);
        EXPECT_EQ(d.Selected(IDC_CE_MODELOS), -1);
        d.Select(IDC_CE_MODELOS, "GTS-600");
        AceptarTitulo(d);
    });
    CConfigEstacion dialogo;
    dialogo.FijarModoInicio(0);
    EXPECT_EQ(dialogo.DoModal(), IDOK);
    EXPECT_STREQ(ConfiguracionGuardada().Estacion, "ET_Pelmar.dll");
    EXPECT_STREQ(ConfiguracionGuardada().Modelo, "GTS-600");
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// By keys alone: the makers' list has the keys at once, a make typed there
// is chosen, Tab goes on to the models, where a model is typed the same way,
// and Return stores the choice.
TEST_F(ConfiguracionEquipoTest, TheInstrumentIsChosenByKeysAlone)
{
    UsarCarpetaPrograma({"ET_Murvik.so"});
    ScriptedDialogs dialogos;
    dialogos.Expect(IDD_CONFIG_ESTACION, [](DialogDriver& d) {
        d.WaitUntil([] { return false; }, 50);
        EXPECT_TRUE(EnfocadoEn(IDC_CE_MARCAS));
        d.Type("Sokkia");
        EXPECT_EQ(d.Items(IDC_CE_MARCAS)[d.Selected(IDC_CE_MARCAS)], "Sokkia");
        EXPECT_EQ(d.Items(IDC_CE_MODELOS).size(), 11u);
        d.PressKey(VK_TAB);
        EXPECT_TRUE(EsperarFoco(d, IDC_CE_MODELOS));
        d.Type("3100");
        EXPECT_EQ(d.Items(IDC_CE_MODELOS)[d.Selected(IDC_CE_MODELOS)], "3100");
        d.PressKey(VK_RETURN);
    });
    CConfigEstacion dialogo;
    dialogo.FijarModoInicio(0);
    EXPECT_EQ(dialogo.DoModal(), IDOK);
    EXPECT_STREQ(ConfiguracionGuardada().Marca, "Sokkia");
    EXPECT_STREQ(ConfiguracionGuardada().Modelo, "3100");
    EXPECT_STREQ(ConfiguracionGuardada().Estacion, "ET_Murvik.dll");
}

TEST_F(ConfiguracionEquipoTest, ParametersButtonOpensTheSerialSettings)
{
    ConfiguracionActual.BitsDeParo = 0;
    ConfiguracionActual.BitsPorSegundo = 38400;
    GuardarConfiguracion(ConfiguracionActual);
    ScriptedDialogs dialogos;
    dialogos.Expect(IDD_CONFIG_ESTACION, [](DialogDriver& d) {
        d.Click(IDC_CE_PARAMETROS);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_COMUNICACIONES, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Comunicaciones");
        EXPECT_EQ(d.Items(IDC_COM_PARIDAD), (std::vector<std::string>{"Ninguna", "Impar", "Par"}));
        // A configured speed the list does not offer is still shown.
        EXPECT_EQ(d.Items(IDC_COM_VELOCIDAD),
                  (std::vector<std::string>{"1200", "2400", "4800", "9600", "19200", "38400"}));
        EXPECT_EQ(d.Selected(IDC_COM_VELOCIDAD), 5);
        EXPECT_EQ(d.Text(IDC_COM_ETIQUETA_PUERTO), "Puerto");
        EXPECT_TRUE(d.Enabled(IDC_COM_PUERTO));
        d.SaveScreen("instrument_comunicaciones");
        d.Select(IDC_COM_BITS_PARO, "2");
        AceptarTitulo(d);
    });
    CConfigEstacion dialogo;
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
    EXPECT_EQ(ConfiguracionGuardada().BitsDeParo, 2);
    EXPECT_EQ(ConfiguracionGuardada().BitsPorSegundo, 38400) << "no baud chosen keeps it";
}

TEST_F(ConfiguracionEquipoTest, PortCannotBeChangedWithTheRemoteDriverLoaded)
{
    Conectar("ET_PruebaRC2.dll");
    ScriptedDialogs dialogos;
    dialogos.Expect(IDD_COMUNICACIONES, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_COM_PUERTO));
        d.End(IDCANCEL);
    });
    CComunicacionesDlg dialogo;
    EXPECT_EQ(dialogo.DoModal(), IDCANCEL);
}

} // namespace
} // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// The whole start-up over a program folder whose configured library is gone:
// the user is told, chooses another instrument and the program goes on.
TEST_F(ConfiguracionEquipoTest, StartUpWithAMissingLibraryFallsBackToTheConfigurationDialog)
{
    UsarCarpetaPrograma({});
    // The recording driver stands in for the library of the model chosen.
    ASSERT_TRUE(platform::CopyFileTo(ostrel::testing::TestModulesFolder() + "/ET_Prueba.so", carpeta + "ET_Pelmar.so", false));
    ConfigurarDriver("ET_Sorvel.dll");
    ScriptedDialogs dialogos;
    dialogos.Expect(IDD_CONFIG_ESTACION, [](DialogDriver& d) {
        d.Select(IDC_CE_MARCAS, "Topcon");
        d.Select(IDC_CE_MODELOS, "GTS-220");
        AceptarTitulo(d);
    });
    EXPECT_EQ(ArrancarEquipo(ConfigurarEstacionInicio), 1);
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_CONFIG_ESTACION));
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No se carga la DLL"));
    EXPECT_STREQ(ConfiguracionActual.Estacion, "ET_Pelmar.dll");
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 1);
    EXPECT_EQ(guion.Entradas().front(), "AbreCom");
}

TEST_F(ConfiguracionEquipoTest, StartUpEndsWhenTheUserCancelsTheConfiguration)
{
    UsarCarpetaPrograma({});
    ConfigurarDriver("ET_Sorvel.dll");
    ScriptedDialogs dialogos;
    dialogos.Expect(IDD_CONFIG_ESTACION, [](DialogDriver& d) { CancelarTitulo(d); });
    EXPECT_EQ(ArrancarEquipo(ConfigurarEstacionInicio), 0);
}

} // namespace
} // namespace ostrel::testing

namespace ostrel::testing {
namespace {

TEST_F(ConfiguracionEquipoTest, OlderSerialFormStoresNothing)
{
    const Configuracion_t antes = ConfiguracionGuardada();
    ScriptedDialogs dialogos;
    dialogos.Expect(IDD_CONFIG_COMM, [](DialogDriver& d) {
        EXPECT_FALSE(d.Checked(IDC_CC_VELOCIDAD));
        d.SaveScreen("instrument_config_comm");
        d.Click(IDC_CC_VELOCIDAD);
        d.ClickCaptionButton(0);
    });
    CConfigCommDLG dialogo;
    EXPECT_EQ(dialogo.DoModal(), IDOK);
    EXPECT_EQ(dialogo.velocidad, 0);
    EXPECT_EQ(dialogo.puerto, -1);
    EXPECT_EQ(ConfiguracionGuardada().BitsPorSegundo, antes.BitsPorSegundo);

    std::strcpy(RutaConfiguracion, (carpeta + "no_existe.ini").c_str());
    ScriptedDialogs sinConfiguracion;
    CConfigCommDLG sinDatos;
    EXPECT_EQ(sinDatos.DoModal(), -2000);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No se puede leer el fichero de configuración"));
}

} // namespace
} // namespace ostrel::testing
