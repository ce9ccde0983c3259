// The full on-screen keyboard: the grid its keys take, where the wide
// screen's keys sit, and typing, shifting and deleting with the stylus.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/CTecladoVirtualDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/app/Catalogos.h"

namespace ostrel::testing {
namespace {

// Columns are the whole keys that fit, 320 / 27 = 11, but no more than there are keys. What is
// left over is shared among the gaps, including those at both edges: (320 - 11 * 27) / 12 = 1
// across, and for 7 rows (220 - 7 * 27) / 8 = 3 down. Five keys in one row get (320 - 5 * 27) / 6
// = 30 and (220 - 27) / 2 = 96.
TEST(TecladoVirtual, KeysFillTheGridOfTheWindow)
{
    struct Caso {
        const char* por;
        int n;
        int columnas, filas, huecoX, huecoY;
    };
    const Caso casos[] = {
        {"the wide sequence", 77, 11, 7, 1, 3},
        {"the tall sequence flows in 11 columns", 64, 11, 6, 1, 8},
        {"fewer keys than a row", 5, 5, 1, 30, 96},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        const RejillaTeclas r = CalcularRejilla(320, 220, c.n, 27, 27);
        EXPECT_EQ(r.columnas, c.columnas);
        EXPECT_EQ(r.filas, c.filas);
        EXPECT_EQ(r.huecoX, c.huecoX);
        EXPECT_EQ(r.huecoY, c.huecoY);
    }
}

class CTecladoVirtualTest : public ::testing::Test {
protected:
    // The shift state outlives a dialog, so it is cleared on both sides of a test to keep one test
    // from changing the next.
    void SetUp() override { MayusculasTeclado = false; }
    void TearDown() override { MayusculasTeclado = false; }

    // The centre of key `i`, where a user taps it.
    static CPoint Centro(const CTecladoVirtualDlg& t, int i)
    {
        const CRect& r = t.Teclas[i]->rectangulo;
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static void Tocar(DialogDriver& d, const CTecladoVirtualDlg& t, int i)
    {
        const CPoint p = Centro(t, i);
        d.ClickAt(p.x, p.y);
    }

    CatalogosDelPrograma catalogos;
    ScriptedDialogs dialogos;
};

TEST_F(CTecladoVirtualTest, KeysTypeTheirLabelAndShiftTypesTheSecond)
{
    CTecladoVirtualDlg teclado;
    dialogos.Expect(IDD_TECLADO_VIRTUAL, [&](DialogDriver& d) {
        // Keys are read and tapped once the dialog reports itself ready, because their rectangles
        // are needed to aim the taps.
        ASSERT_TRUE(d.WaitUntil([&] { return teclado.TecladoListo.load(); }));
        // Wide screen: OK at the right end of the first row, the digits in a
        // block at the right of rows 5 to 7.
        ASSERT_EQ(teclado.NumTeclas, 77);
        // A key's index is row * 11 + column, both from 0: 4 * 11 + 7 is the eighth place of the
        // fifth row, and 6 * 11 + 10 = 76 is the last of the 77.
        EXPECT_STREQ(teclado.Teclas[10]->etiqueta1, "OK");
        EXPECT_STREQ(teclado.Teclas[4 * 11 + 7]->etiqueta1, "1");
        EXPECT_STREQ(teclado.Teclas[6 * 11 + 10]->etiqueta1, "-");
        EXPECT_GT(teclado.Teclas[10]->rectangulo.left, teclado.Teclas[9]->rectangulo.left);
        d.SaveScreen("teclado_virtual");
        Tocar(d, teclado, 11 + 1);  // b
        Tocar(d, teclado, 1);       // an empty place: nothing
        Tocar(d, teclado, 8);       // shift
        EXPECT_STREQ(teclado.Teclas[4 * 11]->etiqueta2, ";");
        Tocar(d, teclado, 4 * 11 + 3);  // "(" shifted is the inverted question mark
        Tocar(d, teclado, 11 + 0);      // A
        d.SaveScreen("teclado_virtual_mayusculas");
        // Removes the A typed just before, so b and the inverted question mark, byte BF in
        // Windows-1252, are what remains.
        Tocar(d, teclado, 6);  // backspace
        Tocar(d, teclado, 10);
    });
    // The keys are added before DoModal, so the window opens with its layout known.
    teclado.AnadirTeclasApaisado();
    EXPECT_EQ(teclado.DoModal(), IDOK);
    EXPECT_EQ(std::string(teclado.TextoEditado), "b\xBF");
    EXPECT_TRUE(MayusculasTeclado) << "the shift lasts to the next keyboard";
}

TEST_F(CTecladoVirtualTest, TheTallSequenceFlowsInElevenColumnsAndCancelKeepsTheText)
{
    CTecladoVirtualDlg teclado;
    teclado.TextoEditado = "B1";
    dialogos.Expect(IDD_TECLADO_VIRTUAL, [&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return teclado.TecladoListo.load(); }));
        ASSERT_EQ(teclado.NumTeclas, 64);
        // Key 11 starts the second row: one key height of 27 plus the gap of 8 that 64 keys leave.
        EXPECT_EQ(teclado.Teclas[11]->rectangulo.top, teclado.Teclas[0]->rectangulo.top + 27 + 8);
        d.SaveScreen("teclado_virtual_vertical");
        Tocar(d, teclado, 8 + 4);
        // Key 0 closes this layout with IDCANCEL, and the text set beforehand survives the tap on
        // key 12.
        Tocar(d, teclado, 0);
    });
    teclado.AnadirTeclasVertical();
    EXPECT_EQ(teclado.DoModal(), IDCANCEL);
    EXPECT_EQ(std::string(teclado.TextoEditado), "B1");
}

TEST_F(CTecladoVirtualTest, TheHundredAndFirstKeyAndLongLabelsAreCut)
{
    CTecladoVirtualDlg teclado;
    // The window is never opened here; adding keys and cutting their labels to three characters
    // needs no dialog.
    for (int i = 0; i < 101; ++i)
        teclado.AnadirTecla(0, 0, 27, 27, CTecladoVirtualDlg::EscribirTecla, &teclado, 0, "abcd", "x", 0, 0);
    EXPECT_EQ(teclado.NumTeclas, MAX_TECLAS);
    EXPECT_STREQ(teclado.Teclas[0]->etiqueta1, "abc");
}

} // namespace
} // namespace ostrel::testing
