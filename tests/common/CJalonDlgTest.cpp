// The pole height: offered from "jalon.dat", chosen or typed into the
// target height; an empty box, a text that is no number or a height no pole
// has changes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "common/CJalonDlg.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CJalonDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfiguracionActual.mostrarBarraEstado = 0;
        std::strcpy(CarpetaPrograma, PrivateFolder());
        AlturaPrisma = 1.3;
    }

    void TearDown() override { AlturaPrisma = 0.0; }

    void Jalones(const char* contenido)
    {
        platform::ReplaceFileContents(std::string(CarpetaPrograma) + "jalon.dat", contenido);
    }

    // The dialog with `texto` chosen or typed into its box, then OK.
    INT_PTR Elegir(const std::string& texto, bool desdeLista)
    {
        dialogos.Expect(IDD_JALON, [&](DialogDriver& d) {
            if (desdeLista)
                d.Select(IDC_JA_ALTURA, texto);
            else
                d.SetText(IDC_JA_ALTURA, texto);
            d.ClickCaptionButton(0);
            if (platform::IsModalRunning(d.Dialog()))
                d.PressKey(VK_ESCAPE);
        });
        CJalonDlg dlg;
        return dlg.DoModal();
    }

    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    ScriptedDialogs dialogos;
};

TEST_F(CJalonDlgTest, OffersTheFileHeightsAndShowsTheCurrentOne)
{
    Jalones("1.800\n2.000\n1.300\n");
    dialogos.Expect(IDD_JALON, [](DialogDriver& d) {
        EXPECT_THAT(d.Items(IDC_JA_ALTURA), ElementsAre("1.800", "2.000", "1.300"));
        EXPECT_EQ(d.Text(IDC_JA_ALTURA), "1.300");
        d.SaveScreen("jalon_scale1", 1);
        d.SaveScreen("jalon_scale2", 2);
        d.PressKey(VK_ESCAPE);
    });
    CJalonDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(AlturaPrisma, 1.3);
}

TEST_F(CJalonDlgTest, ChosenOrTypedHeightBecomesTheTargetHeight)
{
    Jalones("1.800\n2.000\n");
    struct Caso {
        const char* por;
        const char* texto;
        bool desdeLista;
        INT_PTR fin;
        double altura;
        std::string mensaje;  // empty: none
    };
    const Caso casos[] = {
        {"chosen from the list", "2.000", true, IDOK, 2.0, ""},
        {"typed", "1.5", false, IDOK, 1.5, ""},
        {"empty box", "", false, IDCANCEL, 1.3, LeeMensaje(2, 8, 2)},
        {"decimal comma", "1,5", false, IDCANCEL, 1.3, LeeMensaje(2, 9, 20)},
        {"a unit after it", "1.5m", false, IDCANCEL, 1.3, LeeMensaje(2, 9, 20)},
        {"a run of digits no pole has", "99999999999999999999", false, IDCANCEL, 1.3,
         std::string(LeeMensaje(2, 9, 18)) + "100.000"},
        {"centimetres typed as metres", "180", false, IDCANCEL, 1.3, std::string(LeeMensaje(2, 9, 18)) + "100.000"},
        {"a prism hung 100 m down", "-100", false, IDOK, -100.0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        AlturaPrisma = 1.3;
        cuadros.shown.clear();
        EXPECT_EQ(Elegir(c.texto, c.desdeLista), c.fin);
        EXPECT_DOUBLE_EQ(AlturaPrisma, c.altura);
        if (!c.mensaje.empty())
            EXPECT_THAT(cuadros.Texts(), ElementsAre(c.mensaje));
        else
            EXPECT_THAT(cuadros.Texts(), IsEmpty());
    }
}

TEST_F(CJalonDlgTest, WithoutHeightsFileATypedHeightIsTaken)
{
    dialogos.Expect(IDD_JALON, [](DialogDriver& d) {
        EXPECT_THAT(d.Items(IDC_JA_ALTURA), IsEmpty());
        d.SetText(IDC_JA_ALTURA, "2.15");
        d.ClickCaptionButton(0);
    });
    CJalonDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(AlturaPrisma, 2.15);
}

} // namespace
} // namespace ostrel::testing
