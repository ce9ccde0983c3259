// The serial terminal: the list keeps ten received lines, and closing it
// while it receives stops the polling.
#include <gtest/gtest.h>

#include "instrument/CTerminalDlg.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {
namespace {

TEST(CTerminalDlg, TheEleventhLineStartsTheListAgainAndClosingStopsReceiving)
{
    ScriptedDialogs dialogos;
    CTerminalDlg terminal;
    dialogos.Expect(IDD_TERMINAL, [&](DialogDriver& d) {
        auto& dialogo = static_cast<CTerminalDlg&>(d.Dialog());
        for (int i = 0; i < 10; ++i)
            dialogo.RecibirLinea();
        EXPECT_EQ(d.Items(IDC_TE_LISTA).size(), 10u);
        dialogo.RecibirLinea();
        EXPECT_EQ(d.Items(IDC_TE_LISTA).size(), 1u) << "the eleventh poll empties the list first";
        d.Click(IDC_TE_RECIBIR);
        EXPECT_TRUE(dialogo.Recibiendo());
        d.SetText(IDC_TE_TEXTO, "GET/M/WI11");
        d.Click(IDC_TE_ENVIAR);
        d.SaveScreen("terminal");
        d.Click(IDOK);
    });
    EXPECT_EQ(terminal.DoModal(), IDOK);
    EXPECT_FALSE(terminal.Recibiendo());
}

} // namespace
} // namespace ostrel::testing
