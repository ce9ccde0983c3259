// The instrument options pop-up against the recording drivers: which options
// each driver lets the user change, what OK stores and sends, and the target
// height that a reflectorless choice clears at once.
#include <cstring>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/FocoTeclado.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Starts each test from known stored options, chosen so that the value a test expects afterwards
// differs from the stored one wherever a change has to be seen.
class OpcionesEquipoTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        ConfiguracionActual.lecturaConPrisma = 1;
        // Stored as on although a prism is chosen too. The box is disabled in that state, and the
        // choice shows up again when a test goes reflectorless.
        ConfiguracionActual.lecturaConLaser = 1;
        ConfiguracionActual.habRobotizada = 1;
        ConfiguracionActual.robMovHor = 1;
        // Differs from the horizontal movement, so a mix-up of the two boxes would show.
        ConfiguracionActual.robMovVer = 0;
        ConfiguracionActual.actLocPrisma = 1;
        ConfiguracionActual.tiempoEsperaLocPrisma = 30;
        ConfiguracionActual.PrecisionGiro = 10;
        // Stored as on so that a tracking box shown unchecked, and a 0 saved after OK, cannot come
        // from the stored value.
        ConfiguracionActual.TrabModoTracking = 1;
        // The pop-up depends on the file and not just on the global: with the file removed it
        // refuses to open, as the last test shows.
        GuardarConfiguracion(ConfiguracionActual);
    }

    // The pop-up run with `guionDialogo`; its result.
    INT_PTR Ejecutar(const DialogScript& guionDialogo)
    {
        // The script must be in place before DoModal, which blocks until the script has ended the
        // pop-up.
        dialogos.Expect(IDD_CONFIG_EQUIPO, guionDialogo);
        ConfigEquipoEstacion dlg;
        return dlg.DoModal();
    }

    ScriptedDialogs dialogos;
};

TEST_F(OpcionesEquipoTest, FullDriverShowsTheStoredOptionsAndSendsThemOnOK)
{
    Conectar();
    const INT_PTR fin = Ejecutar([](DialogDriver& d) {
        // The message comes in code page 1252 and the caption in UTF-8, so they compare equal only
        // after the conversion.
        EXPECT_EQ(d.Caption(), platform::Cp1252ToUtf8(LeeMensaje(2, 1, 40)));
        EXPECT_TRUE(d.Checked(IDC_CQ_CON_PRISMA));
        EXPECT_FALSE(d.Enabled(IDC_CQ_LASER)) << "no laser with a prism";
        EXPECT_TRUE(d.Checked(IDC_CQ_SERVO));
        EXPECT_TRUE(d.Checked(IDC_CQ_HORIZONTAL));
        EXPECT_FALSE(d.Checked(IDC_CQ_VERTICAL));
        EXPECT_FALSE(d.Checked(IDC_CQ_TRACKING)) << "always starts unchecked";
        EXPECT_TRUE(d.Checked(IDC_CQ_BUSQUEDA));
        EXPECT_EQ(d.Text(IDC_CQ_TIEMPO_BUSQUEDA), "30");
        EXPECT_EQ(d.Text(IDC_CQ_PRECISION_GIRO), "10");
        d.SaveScreen("opciones_equipo_scale1", 1);
        d.SaveScreen("opciones_equipo_scale2", 2);
        d.Click(IDC_CQ_SIN_PRISMA);
        EXPECT_TRUE(d.Enabled(IDC_CQ_LASER));
        EXPECT_TRUE(d.Checked(IDC_CQ_LASER)) << "the stored laser choice";
        // The stored value is 0, so this click turns the vertical movement on, and 1 is expected
        // in the file.
        d.Click(IDC_CQ_VERTICAL);
        d.SetText(IDC_CQ_TIEMPO_BUSQUEDA, "45");
        d.SetText(IDC_CQ_PRECISION_GIRO, "40");
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(fin, IDOK);
    const Configuracion_t c = ConfiguracionGuardada();
    EXPECT_EQ(c.lecturaConPrisma, 0);
    EXPECT_EQ(c.tipoLecturaSinPrisma, 0);
    EXPECT_EQ(c.lecturaConLaser, 1);
    EXPECT_EQ(c.habRobotizada, 1);
    EXPECT_EQ(c.robMovVer, 1);
    EXPECT_EQ(c.tiempoEsperaLocPrisma, 45);
    EXPECT_EQ(c.PrecisionGiro, 40);
    // Nobody touched the tracking box. It opened unchecked, so accepting replaces the stored 1
    // with 0.
    EXPECT_EQ(c.TrabModoTracking, 0);
    EXPECT_EQ(ConfiguracionActual.tiempoEsperaLocPrisma, 45) << "read back after saving";
    // The nested matcher asks for exactly one call with exactly one argument. Across these tests
    // the argument is "0" for a prism, "1" for reflectorless and "2" for long range.
    EXPECT_THAT(Argumentos("DirectReflect"), ElementsAre(ElementsAre("1")));
    EXPECT_THAT(Argumentos("PunteroLaser"), ElementsAre(ElementsAre("1")));
    // The search switch and its time travel in one call: "1" from the stored option, "45" as
    // typed.
    EXPECT_THAT(Argumentos("BusquedaAutomatica"), ElementsAre(ElementsAre("1", "45")));
    EXPECT_THAT(Argumentos("PrecisionGiro"), ElementsAre(ElementsAre("40")));
}

// The turning precision takes 1 to 40 minutes and the search time 1 to
// 32767 seconds, as every number field: a text past them, or no whole
// number, is refused in its field with the limit, the pop-up stays and the
// configuration file is left byte for byte; at the limits the value is stored.
TEST_F(OpcionesEquipoTest, TurningPrecisionAndSearchTimeAreRefusedPastTheirLimits)
{
    Conectar();
    const std::string noNumero = LeeMensaje(2, 9, 20);
    // The limits are whole numbers here and are written without decimals: the warning for 41 ends
    // in "40", not in "40.000".
    const auto minimo = [](int v) { return FormatearTexto("%s%d", LeeMensaje(2, 9, 16), v); };
    const auto maximo = [](int v) { return FormatearTexto("%s%d", LeeMensaje(2, 9, 18), v); };
    // Two kinds of refusal meet in this table. 41 is read as a number and gets the limit warning,
    // while 99999999999, and 32768 for the search time, get the one for a text that is no number.
    // An empty field has a message of its own.
    const struct {
        int campo;
        const char* texto;
        std::string aviso;  // "": taken and stored
    } casos[] = {
        {IDC_CQ_PRECISION_GIRO, "0", minimo(1)},
        {IDC_CQ_PRECISION_GIRO, "-5", minimo(1)},
        {IDC_CQ_PRECISION_GIRO, "41", maximo(40)},
        {IDC_CQ_PRECISION_GIRO, "99", maximo(40)},
        {IDC_CQ_PRECISION_GIRO, "99999999999", noNumero},
        {IDC_CQ_PRECISION_GIRO, "rapido", noNumero},
        {IDC_CQ_PRECISION_GIRO, "", LeeMensaje(2, 9, 19)},
        {IDC_CQ_TIEMPO_BUSQUEDA, "0", minimo(1)},
        {IDC_CQ_TIEMPO_BUSQUEDA, "-5", minimo(1)},
        {IDC_CQ_TIEMPO_BUSQUEDA, "32768", noNumero},
        {IDC_CQ_TIEMPO_BUSQUEDA, "1.5", noNumero},
        {IDC_CQ_PRECISION_GIRO, "1", ""},
        {IDC_CQ_PRECISION_GIRO, "40", ""},
        {IDC_CQ_TIEMPO_BUSQUEDA, "1", ""},
        {IDC_CQ_TIEMPO_BUSQUEDA, "32767", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo == IDC_CQ_PRECISION_GIRO ? "precision " : "search time ") + "\"" +
                     c.texto + "\"");
        cuadros.shown.clear();
        std::string antes;
        // Read again in each round, because an accepted case rewrites the file and the next
        // comparison needs the new contents.
        ASSERT_TRUE(platform::ReadFileContents(RutaConfiguracion, antes));
        const bool rechazado = !c.aviso.empty();
        const INT_PTR fin = Ejecutar([&](DialogDriver& d) {
            d.SetText(c.campo, c.texto);
            d.ClickCaptionButton(0);
            // An accepted value has already ended the pop-up, so there is nothing left to check or
            // close in it.
            if (!rechazado)
                return;
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the pop-up stays";
            EXPECT_TRUE(EsperarFoco(d, c.campo)) << "the cursor is back in the field";
            EXPECT_THAT(cuadros.Texts(), ElementsAre(c.aviso));
            // Ends the pop-up that the refusal kept open; this is where the IDCANCEL expected
            // below comes from.
            d.PressKey(VK_ESCAPE);
        });
        std::string despues;
        ASSERT_TRUE(platform::ReadFileContents(RutaConfiguracion, despues));
        if (rechazado) {
            EXPECT_EQ(fin, IDCANCEL);
            EXPECT_EQ(despues, antes) << "the configuration file byte for byte";
            EXPECT_THAT(Argumentos("PrecisionGiro"), IsEmpty()) << "nothing sent";
            continue;
        }
        EXPECT_EQ(fin, IDOK);
        EXPECT_THAT(cuadros.Texts(), IsEmpty());
        const Configuracion_t guardada = ConfiguracionGuardada();
        // Compares just the field that the case typed in. The text is converted back to a number,
        // so "32767" must be stored as 32767.
        EXPECT_EQ(c.campo == IDC_CQ_PRECISION_GIRO ? guardada.PrecisionGiro : guardada.tiempoEsperaLocPrisma,
                  std::stoi(c.texto));
        // Drops the calls recorded for the accepted case, so that a refused case added after it
        // can still expect that nothing was sent.
        guion.Reiniciar();
    }
}

TEST_F(OpcionesEquipoTest, DriverWithoutTargetChoiceStoresPrismAndNoLaser)
{
    // This driver offers neither the choice of target nor the motorised options, which is why all
    // those controls are expected disabled.
    Conectar("ET_PruebaMinima.dll");
    Ejecutar([](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_CQ_CON_PRISMA));
        for (int id : {IDC_CQ_SIN_PRISMA, IDC_CQ_LARGO_ALCANCE, IDC_CQ_LASER, IDC_CQ_SERVO, IDC_CQ_HORIZONTAL,
                       IDC_CQ_VERTICAL, IDC_CQ_PRECISION_GIRO, IDC_CQ_BUSQUEDA, IDC_CQ_TIEMPO_BUSQUEDA,
                       IDC_CQ_TRACKING})
            EXPECT_FALSE(d.Enabled(id)) << id;
        EXPECT_EQ(d.Text(IDC_CQ_TIEMPO_BUSQUEDA), "");
        d.ClickCaptionButton(0);
    });
    const Configuracion_t c = ConfiguracionGuardada();
    EXPECT_EQ(c.lecturaConPrisma, 1);
    // The stored laser option was 1. Accepting turns it off here even though the user could not
    // reach the box.
    EXPECT_EQ(c.lecturaConLaser, 0);
    EXPECT_EQ(c.habRobotizada, 0) << "not a motorised instrument";
    // The search this driver does not offer showed no time: accepting keeps
    // the stored one, not the empty field's 0.
    EXPECT_EQ(c.actLocPrisma, 1);
    EXPECT_EQ(c.tiempoEsperaLocPrisma, 30);
    EXPECT_EQ(c.PrecisionGiro, 10);
    EXPECT_THAT(guion.Entradas(), Not(Contains("DirectReflect")));
}

TEST_F(OpcionesEquipoTest, InstrumentsOwnPrismModeAndLongRangeTarget)
{
    Conectar();
    // The stored option says prism, but the driver fails this query and the pop-up opens as
    // reflectorless: the instrument's answer outweighs the file.
    guion.ResponderSiempre("ConsultaModoPrisma", Fallo());
    // With the prism ruled out, this stored value picks between the two reflectorless targets: 1
    // checks long range, and OK sends it as "2".
    ConfiguracionActual.tipoLecturaSinPrisma = 1;
    GuardarConfiguracion(ConfiguracionActual);
    Ejecutar([](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_CQ_LARGO_ALCANCE)) << "the instrument measures without prism";
        EXPECT_TRUE(d.Checked(IDC_CQ_LASER));
        d.ClickCaptionButton(0);
    });
    const Configuracion_t c = ConfiguracionGuardada();
    EXPECT_EQ(c.lecturaConPrisma, 0);
    EXPECT_EQ(c.tipoLecturaSinPrisma, 1);
    EXPECT_THAT(Argumentos("DirectReflect"), ElementsAre(ElementsAre("2")));
}

TEST_F(OpcionesEquipoTest, ReflectorlessThenBackClearsOnlyTheTargetHeight)
{
    Conectar();
    AlturaPrisma = 1.6;
    const INT_PTR fin = Ejecutar([](DialogDriver& d) {
        // The height goes to 0 on this click, before any OK. Escape then leaves the stored options
        // alone but does not bring the 1.6 back.
        d.Click(IDC_CQ_SIN_PRISMA);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(fin, IDCANCEL);
    EXPECT_DOUBLE_EQ(AlturaPrisma, 0.0);
    EXPECT_EQ(ConfiguracionGuardada().lecturaConPrisma, 1);
    EXPECT_THAT(guion.Entradas(), Not(Contains("DirectReflect")));
}

TEST_F(OpcionesEquipoTest, TrackingModeStoresOnlyTargetLaserAndTrackingSettings)
{
    Conectar();
    ConfiguracionActual.mostrarBarraEstado = 0;
    GuardarConfiguracion(ConfiguracionActual);
    Ejecutar([](DialogDriver& d) {
        d.Click(IDC_CQ_TRACKING);
        // Both this and the precision are changed on purpose: the stored 0 and 10 must survive,
        // which shows that tracking mode skips them and does not merely save what was there.
        d.Click(IDC_CQ_VERTICAL);
        d.SetText(IDC_CQ_PRECISION_GIRO, "25");
        d.ClickCaptionButton(0);
    });
    const Configuracion_t c = ConfiguracionGuardada();
    EXPECT_EQ(c.TrabModoTracking, 1);
    // Goes from 0 to 1 without a click of its own: choosing tracking also turns on the status bar,
    // and the next line shows the motorised option going from 1 to 0.
    EXPECT_EQ(c.mostrarBarraEstado, 1);
    EXPECT_EQ(c.habRobotizada, 0);
    EXPECT_EQ(c.robMovVer, 0) << "not stored in tracking mode";
    EXPECT_EQ(c.PrecisionGiro, 10);
    EXPECT_THAT(Argumentos("DirectReflect"), ElementsAre(ElementsAre("0")));
    EXPECT_THAT(guion.Entradas(), Not(Contains("PrecisionGiro")));
}

TEST_F(OpcionesEquipoTest, UnreadableConfigurationClosesThePopUpAsCancelled)
{
    Conectar();
    // Removed after connecting, so the missing file is met by the pop-up itself.
    std::remove(RutaConfiguracion);
    ConfigEquipoEstacion dlg;
    // Called without Ejecutar, since no script is due: DoModal returns before there is a pop-up to
    // drive.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 8, 97)));
}

} // namespace
} // namespace ostrel::testing
