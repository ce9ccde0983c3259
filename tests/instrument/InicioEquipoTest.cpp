// Start-up of the configured instrument, the fallback to the station
// configuration, and the orientation sent and read back.
#include <string>
#include <vector>

#include "EntornoEquipo.h"
#include "app/EstadoEstacion.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InicioEquipoTest : public EntornoEquipo {};

TEST_F(InicioEquipoTest, NoDriverConfiguredStartsNothing)
{
    ConfigurarDriver("");
    EXPECT_EQ(IniciarEquipo(), 0);
    EXPECT_EQ(guion.Cargas(), 0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(InicioEquipoTest, ManualEntryInstrumentLoadsNoLibrary)
{
    // Both flags start at 1 so that the zeros checked below can only come from start-up clearing
    // them.
    ConfiguracionActual.mostrarBarraEstado = 1;
    ConfiguracionActual.habRobotizada = 1;
    ConfigurarDriver("et_manual.dll");
    EXPECT_EQ(IniciarEquipo(), 1);
    EXPECT_EQ(EquipoManual, 1);
    EXPECT_EQ(EsEquipoManual(), 1);
    EXPECT_EQ(EsEquipoLocal(), 0);
    EXPECT_EQ(DriverEstacionActual.EstaCargado(), 0);
    // Checks the stored configuration rather than ConfiguracionActual, so a change made only in
    // memory would not pass.
    const Configuracion_t guardada = ConfiguracionGuardada();
    EXPECT_EQ(guardada.mostrarBarraEstado, 0);
    EXPECT_EQ(guardada.habRobotizada, 0);
    // With no library loaded for manual entry, disconnecting must not record an unload either.
    DesconectarEquipo();
    EXPECT_EQ(guion.Descargas(), 0);
}

TEST_F(InicioEquipoTest, ShippedDriverIsEnabledForTurningBeforeItConnects)
{
    // The scripted failure answers one AbreCom only: the first start returns 0 and the second,
    // with nothing rescripted, connects.
    guion.Responder("AbreCom", Fallo());
    ConfigurarDriver("ET_Prueba.dll");
    EXPECT_EQ(IniciarEquipo(), 0);
    // The turning flag is already saved although the connection failed, which shows it is written
    // before AbreCom is called.
    EXPECT_EQ(ConfiguracionGuardada().habRobotizada, 1);
    EXPECT_EQ(ConfiguracionGuardada().mostrarBarraEstado, 0);
    EXPECT_EQ(guion.Entradas().front(), "AbreCom");

    EXPECT_EQ(IniciarEquipo(), 1);
    EXPECT_EQ(EquipoManual, 0);
    EXPECT_EQ(EsEquipoLocal(), 1);
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 1);
}

TEST_F(InicioEquipoTest, RemoteControlledInstrumentKeepsItsStatusLineAndPrism)
{
    // Starts at 0 so that the 1 expected in both the stored and the live configuration proves
    // start-up switched the prism on.
    ConfiguracionActual.lecturaConPrisma = 0;
    ConfigurarDriver("ET_PruebaRC2.dll");
    ASSERT_EQ(IniciarEquipo(), 1);
    const Configuracion_t guardada = ConfiguracionGuardada();
    EXPECT_EQ(guardada.mostrarBarraEstado, 1);
    EXPECT_EQ(guardada.habRobotizada, 0);
    EXPECT_EQ(guardada.lecturaConPrisma, 1);
    EXPECT_EQ(ConfiguracionActual.lecturaConPrisma, 1);
}

int dialogosConfiguracion = 0;

// Plays a user who picks a working driver: the new name goes into the live configuration and is
// saved before IDOK lets ArrancarEquipo try again.
int ConfiguracionQueEligeElDriverDePrueba()
{
    dialogosConfiguracion++;
    std::strcpy(ConfiguracionActual.Estacion, "ET_Prueba.dll");
    GuardarConfiguracion(ConfiguracionActual);
    return IDOK;
}

// Leaves the configuration as it was; the IDCANCEL result alone makes ArrancarEquipo give up and
// return 0.
int ConfiguracionCancelada()
{
    dialogosConfiguracion++;
    return IDCANCEL;
}

TEST_F(InicioEquipoTest, MissingLibraryFallsBackToTheStationConfiguration)
{
    dialogosConfiguracion = 0;
    ConfigurarDriver("ET_Desaparecido.dll");
    EXPECT_EQ(ArrancarEquipo(ConfiguracionQueEligeElDriverDePrueba), 1);
    EXPECT_EQ(dialogosConfiguracion, 1);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No se carga la DLL"));
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 1);

    // The first half ends connected, so the driver is released and the counter zeroed before the
    // missing library is configured again.
    dialogosConfiguracion = 0;
    DesconectarEquipo();
    ConfigurarDriver("ET_Desaparecido.dll");
    EXPECT_EQ(ArrancarEquipo(ConfiguracionCancelada), 0) << "anything but OK ends the program";
    EXPECT_EQ(dialogosConfiguracion, 1);
}

TEST_F(InicioEquipoTest, FailedConnectionIsClosedBeforeTheConfigurationIsShown)
{
    dialogosConfiguracion = 0;
    guion.Responder("AbreCom", Fallo());
    ConfigurarDriver("ET_Prueba.dll");
    EXPECT_EQ(ArrancarEquipo(ConfiguracionQueEligeElDriverDePrueba), 1);
    EXPECT_EQ(guion.Descargas(), 1) << "the library is unloaded before the dialog";
    // One load belongs to the failed start and one to the start after the dialog; the single
    // unload matches the first, so the second library stays loaded.
    EXPECT_EQ(guion.Cargas(), 2);
}

struct CasoOrientacion {
    const char* caso;
    double leido;
    double correccion;
    std::vector<std::string> cuadros;
};

// The correction is the angle sent minus the angle read. Sending 100.0 and reading 99.9950 gives
// 0.0050, above 0.001, so it is kept and shown; reading 100.0005 differs by only 0.0005 and yields
// 0.0 with no message.
TEST_F(InicioEquipoTest, OrientationDifferenceBeyondAMilligonIsKeptAndShown)
{
    const CasoOrientacion casos[] = {
        {"read-back just past the angle", 100.0005, 0.0, {}},
        {"read-back short of the angle", 99.9950, 0.0050, {"Corrección de orientación: 0.0050"}},
        {"read-back exact", 100.0, 0.0, {}},
    };
    Conectar();
    for (const auto& caso : casos) {
        // Messages and recorded calls are cleared for each case, otherwise those of the previous
        // case would break the exact comparisons below.
        cuadros.shown.clear();
        guion.Reiniciar();
        RespuestaDriver angulos;
        angulos.reales = {caso.leido, 100.0};
        guion.Responder("LecturaAngular", angulos);
        // An impossible starting value shows that 0.0 was really written, not just left in place.
        double correccion = -1.0;
        EXPECT_EQ(OrientarEquipoYComprobar(&correccion, 1.55, 100.0), 1);
        EXPECT_NEAR(correccion, caso.correccion, 1e-9) << caso.caso;
        EXPECT_EQ(cuadros.Texts(), caso.cuadros) << caso.caso;
        EXPECT_THAT(guion.Entradas(), ElementsAre("OrientaAparato", "LecturaAngular")) << caso.caso;
    }
}

TEST_F(InicioEquipoTest, RemoteInstrumentIsNotReadBackAfterOrienting)
{
    Conectar("ET_PruebaRC2.dll");
    double correccion = -1.0;
    EXPECT_EQ(OrientarEquipoYComprobar(&correccion, 1.55, 100.0), 1);
    EXPECT_EQ(correccion, 0.0);
    EXPECT_THAT(guion.Entradas(), ElementsAre("OrientaAparato"));
}

TEST_F(InicioEquipoTest, ResetClearsTheStationAndTheScaleFactor)
{
    std::strcpy(BaseActual, "B1");
    CorreccionOrientacion = 12.0;
    EstacionX = 5.0;
    FactorEscala = 1.0;
    EstacionOrientada = 1;
    ReiniciarEstadoEstacion();
    EXPECT_STREQ(BaseActual, "");
    EXPECT_EQ(CorreccionOrientacion, 0.0);
    EXPECT_EQ(EstacionX, 0.0);
    EXPECT_EQ(FactorEscala, 0.0);
    EXPECT_EQ(EstacionOrientada, 0);
    // The reset leaves the scale factor at 0.0, so it is put back to 1.0 to keep that zero out of
    // later tests.
    FactorEscala = 1.0;
}

} // namespace
} // namespace ostrel::testing
