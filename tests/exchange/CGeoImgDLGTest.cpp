// The point-pair dialog: the GPS side preset by the opener, the local side
// picked with the point input, and the checks before it closes.
#include <gtest/gtest.h>

#include <string>

#include "app/Mensajes.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "exchange/CGeoImgDLG.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::DialogDriver;

namespace {

// Message texts come in code page 1252, so they are converted before being compared with what the
// driver reads from a control.
std::string Utf8(const char* texto)
{
    return ostrel::platform::Cp1252ToUtf8(texto);
}

class ParPuntos : public ::testing::Test {
protected:
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    ostrel::testing::ScriptedDialogs dialogos;
};

TEST_F(ParPuntos, AnEditedPairNeedsItsLocalPointBeforeItCloses)
{
    CGeoImgDLG dlg;
    // The local point {1, 2, 3} passed here must not show up in the dialog, while 4 and 5 must
    // come back unchanged in indicadorA and indicadorB.
    dlg.FijarPares("12", Punto3D{441000.1234, 4480000.5, 650.25}, "7", Punto3D{1, 2, 3}, 4, 5);
    // The script is only queued here. It runs inside DoModal below, so it must be registered
    // first.
    dialogos.Expect(IDD_GEO_IMG, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GEO_NUMERO_GPS), "12");
        // Coordinates are shown with three decimals: 441000.1234 reads 441000.123 and 650.25 reads
        // 650.250.
        EXPECT_EQ(d.Text(IDC_GEO_X_GPS), "441000.123");
        EXPECT_EQ(d.Text(IDC_GEO_Z_GPS), "650.250");
        EXPECT_EQ(d.Text(IDC_GEO_X_LOCAL), "") << "the local side starts empty, also when editing";
        EXPECT_EQ(d.Text(IDC_GEO_GRUPO_LOCAL), Utf8(LeeMensaje(1, 3, 23)));
        EXPECT_FALSE(d.Visible(IDC_GEO_ELEGIR_GPS));
        EXPECT_FALSE(d.Visible(IDC_GEO_PLANIMETRIA));
        EXPECT_TRUE(d.Visible(IDC_GEO_ELEGIR_LOCAL));
        EXPECT_TRUE(d.Checked(IDC_GEO_PLANIMETRIA));
        d.SaveScreen("par_puntos");

        // Without the local point the first empty coordinate is refused.
        d.SetText(IDC_GEO_NUMERO_LOCAL, "8");
        AceptarTitulo(d);
        EXPECT_EQ(cuadros.Texts().size(), 1u);

        // The point dialog opens from the click below, so its script has to be queued before that
        // click.
        dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& l) {
            l.SetText(IDC_RLP_X, "100.5");
            l.SetText(IDC_RLP_Y, "200.25");
            l.SetText(IDC_RLP_Z, "10");
            AceptarTitulo(l);
        });
        d.Click(IDC_GEO_ELEGIR_LOCAL);
        EXPECT_EQ(d.Text(IDC_GEO_X_LOCAL), "100.500");
        EXPECT_NE(d.Text(IDC_GEO_NUMERO_LOCAL), "8") << "the chosen point's name replaces the number";
        // The refusal from the first attempt is still recorded. Clearing it lets the later empty
        // check speak of the second attempt alone.
        cuadros.shown.clear();
        d.SetText(IDC_GEO_NUMERO_LOCAL, "8");
        AceptarTitulo(d);
        EXPECT_TRUE(cuadros.Texts().empty());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.Titulo(), std::string(LeeMensaje(1, 3, 29)));
    EXPECT_STREQ(dlg.numeroGps, "12");
    EXPECT_STREQ(dlg.numeroLocal, "8");
    EXPECT_DOUBLE_EQ(dlg.xLocal, 100.5);
    EXPECT_DOUBLE_EQ(dlg.yLocal, 200.25);
    EXPECT_DOUBLE_EQ(dlg.zLocal, 10.0);
    EXPECT_EQ(dlg.indicadorA, 4);
    EXPECT_EQ(dlg.indicadorB, 5);
}

TEST_F(ParPuntos, PointNumbersAreWholeNumbersFromOne)
{
    // Zero lies below the range, "abc" is no number and "" is missing. Each case gets a fresh
    // dialog.
    for (const char* numero : {"0", "abc", ""}) {
        cuadros.shown.clear();
        CGeoImgDLG dlg;
        dialogos.Expect(IDD_GEO_IMG, [&](DialogDriver& d) {
            // Without a call to FijarPares the title is another message than the one for an edited
            // pair.
            EXPECT_EQ(dlg.Titulo(), std::string(LeeMensaje(1, 8, 146)));
            d.SetText(IDC_GEO_NUMERO_GPS, numero);
            d.SetText(IDC_GEO_NUMERO_LOCAL, "3");
            AceptarTitulo(d);
            EXPECT_EQ(cuadros.Texts().size(), 1u) << numero;
            // The refused dialog is still open, so the script has to end it itself for DoModal to
            // return.
            d.End(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << numero;
    }
}

} // namespace
