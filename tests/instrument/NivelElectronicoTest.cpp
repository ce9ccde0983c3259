// The electronic level: the tilts as numbers and as the bubble, the angles
// hidden when the instrument does not send them, and the level switched on
// and off around the readings, with or without a driver that answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <thread>

#include "EntornoEquipo.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CNivelElectronicoDlg.h"

namespace ostrel::testing {
namespace {

TEST(NivelElectronico, TheBubbleIsDrawnAgainstBothTilts)
{
    const Punto3D p = PosicionBurbuja(0.2, -0.1);
    EXPECT_DOUBLE_EQ(p.x, 0.1);
    EXPECT_DOUBLE_EQ(p.y, -0.2);
    EXPECT_EQ(TextoInclinacion(-2.0), "Out of Range");
    EXPECT_EQ(TextoInclinacion(0.0125), "0.013");
    EXPECT_EQ(TextoInclinacion(-1.0), "-1.000") << "-1 marks only an angle as not sent";
}

class NivelElectronicoDlgTest : public EntornoEquipo {
protected:
    // A driver whose every reading is a bubble at (0.2, -0.1) without angles.
    void ConectarSinAngulos()
    {
        Conectar();
        RespuestaDriver lectura;
        lectura.reales = {0.2, -0.1, -1.0, -1.0};
        guion.ResponderSiempre("NivelElectronico", lectura);
    }

    ScriptedDialogs dialogos;
};

TEST_F(NivelElectronicoDlgTest, ReadingsShowTheTiltsAndHideAnglesNotSent)
{
    ConectarSinAngulos();
    CNivelElectronicoDlg nivel;
    dialogos.Expect(IDD_NIVEL_ELECTRONICO, [&](DialogDriver& d) {
        EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_NE_Y) == "-0.100" && !d.Visible(IDC_NE_ETIQUETA_AV); }));
        EXPECT_EQ(d.Text(IDC_NE_X), "0.200");
        EXPECT_FALSE(d.Visible(IDC_NE_GRUPO_ANGULOS));
        EXPECT_FALSE(d.Visible(IDC_NE_ETIQUETA_AH));
        d.SaveScreen("nivel_electronico", 2);
        d.ClickCaptionButton(0);
        EXPECT_TRUE(d.WaitUntil([&] { return !platform::IsModalRunning(d.Dialog()); }));
    });
    EXPECT_EQ(nivel.DoModal(), 1);
    const std::vector<LlamadaDriver> llamadas = guion.Llamadas();
    ASSERT_GE(llamadas.size(), 3u);
    EXPECT_EQ(llamadas.front().argumentos.back(), "0") << "switched on first";
    EXPECT_EQ(llamadas.back().argumentos.back(), "2") << "switched off last, after the last reading";
}

// The dialog ended from outside (its owner closing, a time-out) while the
// reader waits on a window call that only the closing thread can run.
TEST_F(NivelElectronicoDlgTest, EndingWhileTheReaderWaitsOnAWindowCallDoesNotHang)
{
    ConectarSinAngulos();
    CNivelElectronicoDlg nivel;
    dialogos.Expect(IDD_NIVEL_ELECTRONICO, [&](DialogDriver& d) {
        // This thread serves no window calls here, so the reader, which reads
        // without pause, soon stops on one: its calls to the driver stop.
        for (std::size_t antes = 0, ahora = guion.Llamadas().size(); ahora != antes;
             antes = ahora, ahora = guion.Llamadas().size())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        d.Dialog().EndDialog(IDCANCEL);
    });
    EXPECT_EQ(nivel.DoModal(), IDCANCEL);
    const std::vector<LlamadaDriver> llamadas = guion.Llamadas();
    ASSERT_FALSE(llamadas.empty());
    EXPECT_EQ(llamadas.back().argumentos.back(), "2") << "switched off after the last reading";
}

TEST_F(NivelElectronicoDlgTest, WithoutADriverTheTextsStayEmptyAndOkStillCloses)
{
    CNivelElectronicoDlg nivel;
    dialogos.Expect(IDD_NIVEL_ELECTRONICO, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NE_X), "");
        d.ClickCaptionButton(0);
        EXPECT_TRUE(d.WaitUntil([&] { return !platform::IsModalRunning(d.Dialog()); }, 5000));
    });
    EXPECT_EQ(nivel.DoModal(), 1);
}

} // namespace
} // namespace ostrel::testing
