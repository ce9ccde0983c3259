// The light base dialog's caption OK button, and the bitmap's transparent
// drawing.
#include <gtest/gtest.h>

#include "BitmapsPrueba.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/DialogTemplate.h"
#include "platform/testing/ScriptedDialogs.h"

constexpr int IDD_PRUEBA_ZUVEX = 9502;

OSTREL_DIALOG_TEMPLATE(9502) = {IDD_PRUEBA_ZUVEX, 120, 60, "Aviso", "MS Sans Serif", 8,
                                WS_POPUP | WS_CAPTION, {}};

namespace {

TEST(CDialogoZUVEX, CaptionOkButtonEndsTheDialogWithOk)
{
    ostrel::testing::ScriptedDialogs dialogos;
    CDialogoZUVEX dlg(IDD_PRUEBA_ZUVEX);
    // The script is queued before DoModal, which does not return until the dialog ends; its steps
    // run while the dialog is open and use dlg by reference.
    dialogos.Expect(IDD_PRUEBA_ZUVEX, [&](ostrel::testing::DialogDriver& d) {
        // The wait can also run out, so the expectation after it tells a dialog that never
        // initialised from one that did.
        d.WaitUntil([&] { return dlg.Inicializado; }, 1000);
        EXPECT_TRUE(dlg.Inicializado) << "the posted notification came back";
        d.SaveScreen("dialogo_ligero", 2);
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST(CXBitmap, TransparentColourLeavesTheTargetShowing)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap destino;
    destino.CreateBitmap(20, 20, 1, 32, nullptr);
    dc.SelectObject(&destino);
    dc.FillSolidRect(0, 0, 20, 20, RGB(200, 0, 0));
    // An unusual background colour, so that the last check can tell a restored colour from a
    // default one.
    dc.SetBkColor(RGB(1, 2, 3));
    CXBitmap ok;
    ASSERT_TRUE(ok.LoadBitmap(BmpBotonAceptarTitulo));
    EXPECT_EQ(ok.Ancho(), 12);
    EXPECT_EQ(ok.Alto(), 12);
    ok.DibujarTransparente(&dc, 4, 4, RGB(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(200, 0, 0)) << "grey of the picture is transparent";
    EXPECT_EQ(dc.GetPixel(4 + 1, 4 + 4), RGB(0, 0, 0)) << "the letters are drawn";
    // A 12 by 12 picture drawn at (4, 4) covers pixels 4 to 15, so (16, 16) lies just past its
    // corner.
    EXPECT_EQ(dc.GetPixel(16, 16), RGB(200, 0, 0)) << "nothing outside the picture";
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3)) << "the target's colours are restored";
}

} // namespace
