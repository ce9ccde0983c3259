// The prism constant and the pole heights: the list kept ascending without
// repeats, "jalon.dat" written on OK only, and the constant 0 confirmed.
#include <cstring>
#include <string>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "app/Formato.h"
#include "instrument/CConfigPrismaDlg.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ConfigPrismaTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        ConfiguracionActual.CtePrisma = 0.03;
        GuardarConfiguracion(ConfiguracionActual);
        // The pole heights lie beside the program: a folder of the test's own.
        std::strcpy(CarpetaPrograma, PrivateFolder());
        jalones = std::string(CarpetaPrograma) + "jalon.dat";
    }

    std::string Jalones() const
    {
        std::string datos;
        platform::ReadFileContents(jalones, datos);
        return datos;
    }

    ScriptedDialogs dialogos;
    std::string jalones;
};

TEST_F(ConfigPrismaTest, HeightsAreKeptAscendingWithoutRepeatsAndWrittenOnOK)
{
    platform::ReplaceFileContents(jalones, "2.000\n1.300\n");
    dialogos.Expect(IDD_CONFIG_PRISMA, [](DialogDriver& d) {
        EXPECT_THAT(d.Items(IDC_CP_LISTA), ElementsAre("2.000", "1.300")) << "file order until an insertion";
        EXPECT_EQ(d.Text(IDC_CP_CONSTANTE), "0.030");
        EXPECT_FALSE(d.Visible(IDC_CP_AVISO_TOPCON));
        for (const char* altura : {"1.5", "10", "1.500", "2", "1.2341", "1.2342"}) {
            d.SetText(IDC_CP_NUEVA_ALTURA, altura);
            d.Click(IDC_CP_INSERTAR);
            EXPECT_EQ(d.Text(IDC_CP_NUEVA_ALTURA), "");
        }
        EXPECT_THAT(d.Items(IDC_CP_LISTA),
                    ElementsAre("1.234", "1.234", "1.300", "1.500", "2.000", "10.000"));
        d.Select(IDC_CP_LISTA, "10.000");
        d.Click(IDC_CP_BORRAR);
        d.SaveScreen("config_prisma_scale1", 1);
        d.SaveScreen("config_prisma_scale2", 2);
        d.SetText(IDC_CP_CONSTANTE, "-0.0175");
        AceptarTitulo(d);
    });
    CConfigPrismaDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Jalones(), "1.234\n1.234\n1.300\n1.500\n2.000\n");
    EXPECT_DOUBLE_EQ(ConfiguracionGuardada().CtePrisma, -0.0175);
    EXPECT_DOUBLE_EQ(ConfiguracionActual.CtePrisma, -0.0175) << "read back";
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(ConfigPrismaTest, EmptyHeightAddsZeroOnceAndATextThatIsNoNumberNothing)
{
    dialogos.Expect(IDD_CONFIG_PRISMA, [](DialogDriver& d) {
        EXPECT_THAT(d.Items(IDC_CP_LISTA), IsEmpty()) << "no file";
        for (const char* altura : {"", "", "1,5", "1.5 m"}) {
            d.SetText(IDC_CP_NUEVA_ALTURA, altura);
            d.Click(IDC_CP_INSERTAR);
        }
        EXPECT_THAT(d.Items(IDC_CP_LISTA), ElementsAre("0.000"));
        EXPECT_EQ(d.Text(IDC_CP_NUEVA_ALTURA), "1.5 m") << "a refused text stays to be mended";
        d.PressKey(VK_ESCAPE);
    });
    CConfigPrismaDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(platform::FileExists(jalones)) << "the cancel key saves nothing";
    EXPECT_DOUBLE_EQ(ConfiguracionGuardada().CtePrisma, 0.03);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 9, 20), LeeMensaje(2, 9, 20)));
}

TEST_F(ConfigPrismaTest, ConstantZeroIsSavedOnlyAfterYes)
{
    platform::ReplaceFileContents(jalones, "1.800\n");
    cuadros.answers = {IDNO, IDYES};
    dialogos.Expect(IDD_CONFIG_PRISMA, [](DialogDriver& d) {
        d.SetText(IDC_CP_CONSTANTE, "0");
        d.SetText(IDC_CP_NUEVA_ALTURA, "2");
        d.Click(IDC_CP_INSERTAR);
        AceptarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "No keeps the dialog open";
        AceptarTitulo(d);
    });
    CConfigPrismaDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 9, 219), LeeMensaje(2, 9, 219)));
    EXPECT_DOUBLE_EQ(ConfiguracionGuardada().CtePrisma, 0.0);
    EXPECT_EQ(Jalones(), "1.800\n2.000\n");
}

TEST_F(ConfigPrismaTest, HeightsFileLinesAndTheTopconReminder)
{
    // A blank line is no pole of height 0; the last line is read without its line end.
    platform::ReplaceFileContents(jalones, "1.700\n\n1.500");
    ConfiguracionActual.CtePrisma = 0.0;
    std::strcpy(ConfiguracionActual.Estacion, "ET_topconGTS.dll");
    GuardarConfiguracion(ConfiguracionActual);
    dialogos.Expect(IDD_CONFIG_PRISMA, [](DialogDriver& d) {
        EXPECT_THAT(d.Items(IDC_CP_LISTA), ElementsAre("1.700", "1.500"));
        EXPECT_TRUE(d.Visible(IDC_CP_AVISO_TOPCON));
        d.SaveScreen("config_prisma_topcon", 2);
        d.PressKey(VK_ESCAPE);
    });
    CConfigPrismaDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(AvisoPrismaTopcon("ET_topcon.dll"));
    EXPECT_FALSE(AvisoPrismaTopcon("ET_Topcon.dll")) << "only the lower-case word";
}

TEST_F(ConfigPrismaTest, HeightsThatCannotBeWrittenAreReportedAndTheOldFileStays)
{
    platform::ReplaceFileContents(jalones, "1.800\n");
    VectorOrdenable<double> alturas(128);
    alturas.Anadir(2.0);
    std::strcpy(CarpetaPrograma, "/no/existe/");
    EXPECT_EQ(EscribirFicheroJalones(alturas), 0);
    ASSERT_EQ(cuadros.shown.size(), 1u);
    EXPECT_EQ(cuadros.shown[0].text, FormatearTexto(LeeMensaje(2, 8, 110), "/no/existe/jalon.dat"));
    EXPECT_EQ(Jalones(), "1.800\n");
}

} // namespace
} // namespace ostrel::testing
