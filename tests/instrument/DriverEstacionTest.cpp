// The holder of the driver library: loading, binding by plain name, guarded
// calls, the connected flag and unloading.
#include <string>

#include "EntornoEquipo.h"
#include "instrument/Equipo.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

class DriverEstacionTest : public EntornoEquipo {
protected:
    int Cargar(const char* fichero) { return DriverEstacionActual.Cargar((std::string(CarpetaPrograma) + fichero).c_str()); }
};

TEST_F(DriverEstacionTest, BindsEveryExportedEntryByItsPlainName)
{
    ASSERT_EQ(Cargar("ET_Prueba.dll"), 1);
    EXPECT_EQ(DriverEstacionActual.EstaCargado(), 1);
    for (int i = 0; i < NUMERO_ENTRADAS_DRIVER; i++) {
        const std::string nombre = TablaNombresDriver[i];
        const int esperado = nombre == "SoportaRC2" || nombre == "ConfEquipo" ? 0 : 1;
        EXPECT_EQ(DriverEstacionActual.Tiene(static_cast<EntradaDriver>(i)), esperado) << nombre;
    }
    EXPECT_EQ(guion.Cargas(), 1);
    EXPECT_TRUE(guion.Entradas().empty()) << "binding calls nothing";
}

TEST_F(DriverEstacionTest, MissingLibraryShowsItsMessageAndBindsNothing)
{
    ASSERT_EQ(Cargar("ET_Prueba.dll"), 1);
    EXPECT_EQ(Cargar("ET_NoExiste.dll"), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("No se carga la DLL"));
    EXPECT_EQ(cuadros.shown[0].type & MB_YESNO, 0u);
    EXPECT_EQ(DriverEstacionActual.EstaCargado(), 0);
    EXPECT_EQ(guion.Descargas(), 1) << "the library held before is unloaded first";
}

TEST_F(DriverEstacionTest, LibraryWithFourEntriesAnswersZeroForTheRest)
{
    ASSERT_EQ(Cargar("ET_PruebaMinima.dll"), 1);
    EXPECT_EQ(DriverEstacionActual.EstaCargado(), 1);
    for (int i = 0; i < NUMERO_ENTRADAS_DRIVER; i++) {
        const std::string nombre = TablaNombresDriver[i];
        const bool ligada = nombre == "AbreCom" || nombre == "CierraCom" || nombre == "LecturaAngular" ||
                            nombre == "LecturaCompleta";
        EXPECT_EQ(DriverEstacionActual.Tiene(static_cast<EntradaDriver>(i)), ligada ? 1 : 0) << nombre;
    }
    char texto[] = "Z10";
    double h = 0.0;
    double v = 0.0;
    int nivel = 0;
    EXPECT_EQ(DriverEstacionActual.Enviar(texto), 0) << "decorated export is not bound";
    EXPECT_EQ(DriverEstacionActual.Posicionar(1.0, 2.0, 1, 1), 0) << "decorated export is not bound";
    EXPECT_EQ(DriverEstacionActual.OrientaAparato(100.0), 0);
    EXPECT_EQ(DriverEstacionActual.Bateria(&nivel), 0);
    EXPECT_EQ(DriverEstacionActual.NivelElectronico(&h, &v, &h, &v, 1), 0);
    EXPECT_EQ(EquipoTieneSoportaRC2(), 0);
    EXPECT_EQ(EquipoTieneBateria(), 0);
    EXPECT_TRUE(guion.Entradas().empty());
}

TEST_F(DriverEstacionTest, PrismModeOfADriverThatCannotBeAskedIsTheConfiguredOne)
{
    ASSERT_EQ(Cargar("ET_PruebaMinima.dll"), 1);
    ConfiguracionActual.lecturaConPrisma = 1;
    EXPECT_EQ(EquipoConsultaModoPrisma(), 1);
    ConfiguracionActual.lecturaConPrisma = 0;
    EXPECT_EQ(EquipoConsultaModoPrisma(), 0);
}

TEST_F(DriverEstacionTest, PresenceAloneSwitchesOnTheRemoteMode)
{
    RespuestaDriver cero;
    cero.resultado = 0;
    guion.ResponderSiempre("SoportaRC2", cero);
    ASSERT_EQ(Cargar("ET_PruebaRC2.dll"), 1);
    EXPECT_EQ(EquipoTieneSoportaRC2(), 1);
    EXPECT_EQ(EsEquipoLocal(), 0);
    EXPECT_TRUE(guion.Entradas().empty()) << "a presence test never calls the entry";
}

TEST_F(DriverEstacionTest, OpeningAndClosingCallTheDriverOnlyWhenTheFlagChanges)
{
    ASSERT_EQ(Cargar("ET_Prueba.dll"), 1);
    EXPECT_EQ(DriverEstacionActual.CierraCom(), 1) << "closed link";
    EXPECT_EQ(DriverEstacionActual.AbreCom(u"COM4:", 19200, 7, 2, 2, 1), 1);
    EXPECT_EQ(DriverEstacionActual.AbreCom(u"COM4:", 19200, 7, 2, 2, 1), 1);
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 1);
    const auto llamadas = guion.Llamadas();
    ASSERT_EQ(guion.Entradas(), std::vector<std::string>{"AbreCom"});
    EXPECT_THAT(llamadas.back().argumentos, ElementsAre("COM4:", "19200", "7", "2", "2", "1"));

    guion.Responder("CierraCom", Fallo());
    EXPECT_EQ(DriverEstacionActual.CierraCom(), 0);
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 1) << "a refused close keeps the link";
    EXPECT_EQ(DriverEstacionActual.CierraCom(), 1);
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 0);
}

// A driver that opened its port and then failed must let it go: the link
// counts as shut, so nothing would close it later.
TEST_F(DriverEstacionTest, ARefusedOpeningIsFollowedByTheDriversClose)
{
    ASSERT_EQ(Cargar("ET_Prueba.dll"), 1);
    guion.Responder("AbreCom", Fallo());
    EXPECT_EQ(DriverEstacionActual.AbreCom(u"COM4:", 19200, 7, 2, 2, 1), 0);
    EXPECT_EQ(guion.Entradas(), (std::vector<std::string>{"AbreCom", "CierraCom"}));
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 0);
}

TEST_F(DriverEstacionTest, UnloadingClosesTheLinkFirst)
{
    Conectar();
    EXPECT_EQ(DriverEstacionActual.Descargar(), 1);
    std::vector<std::string> secuencia;
    for (const auto& llamada : guion.Llamadas())
        secuencia.push_back(llamada.entrada);
    EXPECT_THAT(secuencia, ElementsAre("CierraCom", "(descarga)"));
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 0);
    EXPECT_EQ(DriverEstacionActual.EstaCargado(), 0);
}

TEST_F(DriverEstacionTest, PortThreeStaysOpenWhenUnloading)
{
    ConfiguracionActual.Puerto = 3;
    GuardarConfiguracion(ConfiguracionActual);
    Conectar();
    EXPECT_EQ(DriverEstacionActual.Descargar(), 1);
    EXPECT_TRUE(guion.Entradas().empty());
    EXPECT_EQ(guion.Descargas(), 1);
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 1) << "only a successful close clears the flag";

    // A library loaded afresh has no port open, whatever the flag said.
    ASSERT_EQ(ConectarEquipo((std::string(CarpetaPrograma) + "ET_Prueba.dll").c_str()), 1);
    EXPECT_EQ(guion.Entradas().front(), "AbreCom");
}

TEST_F(DriverEstacionTest, DisconnectingUnloadsAndTheNextConnectionLoadsAgain)
{
    Conectar();
    DesconectarEquipo();
    EXPECT_EQ(guion.Descargas(), 1);
    EXPECT_EQ(DriverEstacionActual.EstaCargado(), 0);
    Conectar();
    EXPECT_EQ(DriverEstacionActual.EstaConectado(), 1);
}

} // namespace
} // namespace ostrel::testing
