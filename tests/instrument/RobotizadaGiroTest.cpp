// Turning a motorised instrument by hand: where the arrows turn it, the
// typed angles sent as they are, and what the dialog asks of the project and
// the status line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "EntornoEquipo.h"
#include "data/Proyecto.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CRobotizadaGiroDlg.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The full circle is 400 gon and the horizontal angle wraps at both ends: 2 - 5 gives 397, not -3,
// and 398 + 5 gives 3. No row takes the vertical angle past a limit.
TEST(RobotizadaGiro, ArrowsTurnFromTheCurrentDirection)
{
    struct Caso {
        const char* por;
        double h, v, dh, dv;
        double hEsperado, vEsperado;
    };
    const Caso casos[] = {
        {"right", 100.0, 95.0, 5.0, 0.0, 105.0, 95.0},
        {"left past north", 2.0, 95.0, -5.0, 0.0, 397.0, 95.0},
        {"right past north", 398.0, 95.0, 5.0, 0.0, 3.0, 95.0},
        {"up", 100.0, 95.0, 0.0, 5.0, 100.0, 100.0},
        {"down", 100.0, 95.0, 0.0, -2.5, 100.0, 92.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        double h = 0.0, v = 0.0;
        DireccionFlecha(c.h, c.v, c.dh, c.dv, &h, &v);
        EXPECT_NEAR(h, c.hEsperado, 1e-9);
        EXPECT_NEAR(v, c.vEsperado, 1e-9);
    }
    // A zero or negative step falls back to 5; a small positive one such as 0.25 is kept as it is.
    EXPECT_EQ(IncrementoGiro(0.0), 5.0);
    EXPECT_EQ(IncrementoGiro(-1.0), 5.0);
    EXPECT_EQ(IncrementoGiro(0.25), 0.25);
}

class RobotizadaGiroDlgTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        ConfiguracionActual.habRobotizada = 1;
        ConfiguracionActual.robMovHor = 1;
        ConfiguracionActual.robMovVer = 1;
        GuardarConfiguracion(ConfiguracionActual);
        // A blank station state is what the check on the disabled turn-to-point button relies on.
        EstadoEstacion = EstadoEstacion_t{};
    }
    void TearDown() override
    {
        // The project path is a global, so it is emptied here; the test without a project never
        // sets it and counts on finding it empty.
        ProyectoActual[0] = '\0';
        EntornoEquipo::TearDown();
    }

    ScriptedDialogs dialogos;
};

TEST_F(RobotizadaGiroDlgTest, WithoutAProjectItEndsAtOnce)
{
    CRobotizadaGiroDlg giro;
    // No dialog is scripted: the refusal comes as a single message box and the special result
    // -2000.
    EXPECT_EQ(giro.DoModal(), -2000);
    ASSERT_EQ(cuadros.shown.size(), 1u);
    EXPECT_EQ(cuadros.shown[0].text, LeeMensaje(2, 9, 14));
}

TEST_F(RobotizadaGiroDlgTest, TypedAnglesAreSentAndArrowsNeedACurrentDirection)
{
    Conectar();
    std::strcpy(ProyectoActual, (carpeta + "obra.prj").c_str());
    CRobotizadaGiroDlg giro;
    dialogos.Expect(IDD_ROBOTIZADA_GIRO, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_RG_GIRAR_PUNTO)) << "no station, no turning to a point";
        // The typed 120.5 and 98 must reach the driver as "120.5000" and "98.0000", four decimals
        // each.
        d.SetText(IDC_RG_HORIZONTAL, "120.5");
        d.SetText(IDC_RG_VERTICAL, "98");
        d.Click(IDC_RG_GIRAR);
        d.SaveScreen("robotizada_giro", 2);
        // Clicked after the typed turn on purpose: having sent angles does not count as knowing
        // the current direction, so the arrow sends nothing and ends in the error message.
        d.Click(IDC_RG_DERECHA);
        d.ClickCaptionButton(0);
    });
    giro.DoModal();
    std::vector<std::vector<std::string>> giros;
    // Other driver calls may be in the log, so only the positioning ones are compared; exactly one
    // is expected.
    for (const LlamadaDriver& l : guion.Llamadas())
        if (l.entrada == "Posicionar")
            giros.push_back(l.argumentos);
    EXPECT_THAT(giros, ElementsAre(ElementsAre("120.5000", "98.0000", "1", "1")))
        << "the arrow did not turn without a direction to turn from";
    EXPECT_THAT(cuadros.shown.back().text, "Error al girar la  estación");
}

} // namespace
} // namespace ostrel::testing
