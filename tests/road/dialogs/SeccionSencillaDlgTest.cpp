// The simple-section generator on the demo project: sections every 0.1 m
// from 0 to 100 land exactly on their chainages up to the last, a stretch
// that runs backwards or holds too many sections is refused before a file is
// asked for, and the axis follows the vertical alignment when asked to.
#include <cstdio>
#include <string>

#include "app/Formato.h"
#include "app/Unidades.h"
#include "platform/testing/ScriptedDialogs.h"
#include "road/dialogs/CCrearSeccionSencillaDlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/road/dialogs/ProyectoDemo.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the simple-section dialog with scripted input and reads back the file it writes. SetUp
// resets what outlives a dialog: the slope unit, the values remembered from the last run, the file
// dialog hook and its request counter. Tests fill in the stretch with Tramo, accept, and then
// check the message boxes, the path in RutaSalida or the points read by Transversal. A section has
// five points with the axis third, so the axis of section i is at index 5i + 2.
class SeccionSencillaDlgTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        AbrirDemo(carpeta);
        UnidadTaludes = 0;
        CCrearSeccionSencillaDlg::Recordados() = SeccionSencilla_t{};
        FijarDialogoFichero(ElegirFicheroPrueba);
        PeticionesFichero = 0;
        FicheroElegido = carpeta + "sencillas.tra";
        std::remove(FicheroElegido.c_str());
    }

    void TearDown() override
    {
        FijarDialogoFichero(nullptr);
        EntornoEquipo::TearDown();
    }

    void Tramo(DialogDriver& d, const char* inicial, const char* final, const char* intervalo)
    {
        d.SetText(IDC_SS_PK_INICIAL, inicial);
        d.SetText(IDC_SS_PK_FINAL, final);
        d.SetText(IDC_SS_INTERVALO, intervalo);
    }

    ScriptedDialogs dialogos;
};

TEST_F(SeccionSencillaDlgTest, EveryTenthOfAMetreFromZeroToAHundred)
{
    CCrearSeccionSencillaDlg dlg;
    dialogos.Expect(IDD_SECCION_SENCILLA, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SS_PK_INICIAL), "0.000") << "the demo alignment's ends";
        EXPECT_EQ(d.Text(IDC_SS_PK_FINAL), "460.000");
        EXPECT_TRUE(d.Enabled(IDC_SS_COTA_AUTO)) << "the demo has a vertical alignment";
        EXPECT_FALSE(d.Enabled(IDC_SS_PERALTE_AUTO)) << "and no superelevation";
        EXPECT_EQ(d.Text(IDC_SS_TALUD_IZQ), "1.000");
        EXPECT_EQ(d.Text(IDC_SS_ANCHO_DER), "4.000");
        EXPECT_FALSE(d.Visible(IDC_SS_CANCELAR));
        Tramo(d, "0", "100", "0.1");
        d.SetText(IDC_SS_COTA_EJE, "100");
        d.SaveScreen("road_seccion_sencilla");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(std::string(dlg.RutaSalida), FicheroElegido);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 4, 71)));

    Transversal t;
    // From 0 to 100 by 0.1 there are 1001 sections, as both ends count, with five points in each.
    ASSERT_EQ(t.Leer(FicheroElegido.c_str()), 1001 * 5);
    // The expected chainages come from i / 10.0 and not from adding 0.1, which has no exact binary
    // value and would drift as a sum; section 1000 must still be at 100.000.
    for (int i = 0; i <= 1000; i++) {
        const std::string esperado = FormatearTexto("%0.3lf", i / 10.0);
        ASSERT_EQ(FormatearTexto("%0.3lf", t.puntos[5 * i].pk), esperado) << i;
    }
    EXPECT_DOUBLE_EQ(t.puntos[5 * 1000 + 2].cota, 100.0);
    EXPECT_STREQ(t.puntos[5 * 1000 + 2].codigo, "0");
    // The accepted values outlive the dialog, which is why SetUp clears them.
    EXPECT_DOUBLE_EQ(CCrearSeccionSencillaDlg::Recordados().intervalo, 0.1);
}

TEST_F(SeccionSencillaDlgTest, BackwardsOrTooManySectionsAreRefusedBeforeAFileIsAsked)
{
    // The second stretch would hold 1000 / 0.001 + 1 = 1000001 sections. With an interval of 0 the
    // chainage would never advance; its warning is left empty here, so that case checks the number
    // of boxes and not their text.
    const struct {
        const char* inicial;
        const char* final;
        const char* intervalo;
        std::string aviso;
    } casos[] = {
        {"100", "0", "10", "El PK inicial es mayor que el PK final"},
        {"0", "1000", "0.001", FormatearTexto("Demasiadas secciones: el m\xE1ximo es %d. Aumente el intervalo",
                                              MAXIMO_SECCIONES_SENCILLAS)},
        {"0", "100", "0", ""},  // the field check's own warning
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.intervalo);
        // Boxes pile up over the loop, and the check below wants exactly one per case.
        cuadros.shown.clear();
        CCrearSeccionSencillaDlg dlg;
        dialogos.Expect(IDD_SECCION_SENCILLA, [&](DialogDriver& d) {
            Tramo(d, c.inicial, c.final, c.intervalo);
            AceptarTitulo(d);
            EXPECT_TRUE(d.Dialog().IsWindowVisible()) << "the dialog stays open";
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(cuadros.Texts().size(), 1u);
        if (!c.aviso.empty()) {
            EXPECT_EQ(cuadros.Texts()[0], c.aviso);
        }
        EXPECT_EQ(dlg.RutaSalida[0], '\0');
    }
    EXPECT_EQ(PeticionesFichero, 0);
}

TEST_F(SeccionSencillaDlgTest, TheAxisFollowsTheVerticalAlignmentAndAChainageBeyondItHasNoSection)
{
    CCrearSeccionSencillaDlg dlg;
    dialogos.Expect(IDD_SECCION_SENCILLA, [&](DialogDriver& d) {
        Tramo(d, "440", "480", "20");
        d.Click(IDC_SS_COTA_AUTO);
        d.SetText(IDC_SS_INCREMENTO, "-0.5");
        AceptarTitulo(d);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    Transversal t;
    ASSERT_EQ(t.Leer(FicheroElegido.c_str()), 10) << "440 and 460; 480 is past the vertical alignment";
    // 440 m lies on the last grade, from 713.3 at 380 (its curve ends at 388) down to 712.5 at 460.
    EXPECT_NEAR(t.puntos[2].cota, 713.3 - 60.0 * 0.8 / 80.0 - 0.5, 1e-9);
    // Index 7 is the axis at 460, the end of the grade: 712.5 less the 0.5 typed as increment. At
    // 440 the grade has come down 0.6 from 713.3, which with the increment gives 712.2.
    EXPECT_NEAR(t.puntos[7].cota, 712.0, 1e-9);
}

TEST_F(SeccionSencillaDlgTest, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    // The subfolder is not created, so a name is given but the file cannot be opened for writing.
    FicheroElegido = carpeta + "no-existe/sencillas.tra";
    CCrearSeccionSencillaDlg dlg;
    dialogos.Expect(IDD_SECCION_SENCILLA, [&](DialogDriver& d) {
        Tramo(d, "0", "40", "20");
        AceptarTitulo(d);
        EXPECT_TRUE(d.Dialog().IsWindowVisible());
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_FALSE(cuadros.Texts().empty());
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(1, 5, 165));
    // The path stays empty after the failure, so a caller reading it does not take the chosen name
    // for a written file.
    EXPECT_EQ(dlg.RutaSalida[0], '\0');
    EXPECT_FALSE(platform::FileExists(FicheroElegido));
}

} // namespace
} // namespace ostrel::testing
