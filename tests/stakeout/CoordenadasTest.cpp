// The stake-out's coordinate dialogs: a point typed (and stored under the
// next free number) and a point shown.
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "compartido/CamposNumericos.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/CCoordManualDlg.h"
#include "stakeout/CCoordenadasDlg.h"
#include "tests/FalloLectura.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const PUNTOS = "7 1.000 2.000 3.000 BORDE \nP9 4.000 5.000 6.000  \n12 7.000 8.000 9.000  \n";

class CoordenadasTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
    }
    ScriptedDialogs dialogos;
};

TEST_F(CoordenadasTest, TypedPointIsStakedOutAndStoredTwiceUnderConsecutiveNames)
{
    ProyectoPrueba proyecto(PUNTOS, nullptr);
    CCoordManualDlg dlg;
    dialogos.Expect(IDD_COORD_MANUAL, [](DialogDriver& d) {
        d.SetText(IDC_CM_X, "1500.25");
        d.SetText(IDC_CM_Y, "-2500.5");
        d.SetText(IDC_CM_Z, "101");
        d.SaveScreen("coord_manual_scale1", 1);
        d.SaveScreen("coord_manual_scale2", 2);
        d.Click(IDC_CM_GRABAR);
        d.Click(IDC_CM_GRABAR);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.x, 1500.25);
    EXPECT_DOUBLE_EQ(dlg.y, -2500.5);
    EXPECT_DOUBLE_EQ(dlg.z, 101.0);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos),
              std::string(PUNTOS) + "13 1500.250 -2500.500 101.000  \n14 1500.250 -2500.500 101.000  \n");
    const std::string guardado = LeeMensaje(0, 4, 68);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(guardado + "13", guardado + "14"));
}

// The last point number is still given; past it the typed point has no
// name: the user is told, the dialog stays and the file is left byte for
// byte. A name past the point numbers is no number to count on from.
TEST_F(CoordenadasTest, NoPointIsStoredPastTheLastPointNumber)
{
    const std::string antes = "2147483645 1.000 2.000 3.000  \n9223372036854775806 4.000 5.000 6.000  \n";
    ProyectoPrueba proyecto(antes.c_str(), nullptr);
    const std::string conUltimo = antes + "2147483646 10.000 20.000 30.000  \n";
    CCoordManualDlg dlg;
    dialogos.Expect(IDD_COORD_MANUAL, [&](DialogDriver& d) {
        d.SetText(IDC_CM_X, "10");
        d.SetText(IDC_CM_Y, "20");
        d.SetText(IDC_CM_Z, "30");
        d.Click(IDC_CM_GRABAR);
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), conUltimo);
        d.Click(IDC_CM_GRABAR);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), conUltimo) << "nothing stored past the last number";
        d.Click(IDC_CM_CANCELAR);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const std::string aviso = FormatearMensaje(0, 4, 263, NUMERO_PUNTO_MAXIMO);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 4, 68) + std::string("2147483646"), aviso));
    const MessageBoxPicture cuadro =
        DrawMessageBox(aviso, "Ostrel", MB_OK | MB_ICONHAND, ScreensFolder() + "coord_manual_sin_numeros.png", 2);
    EXPECT_TRUE(cuadro.saved);
    EXPECT_FALSE(cuadro.textCut);
}

// A points file that is there but cannot be read may hold the number the
// typed point would take: it is not stored, the file is named and kept byte
// for byte, and the dialog stays. Once the file reads, the point goes after
// its greatest number.
TEST_F(CoordenadasTest, NoPointIsStoredInAPointsFileThatCannotBeRead)
{
    std::string antes;
    for (int i = 1; i <= 60; ++i)
        antes += std::to_string(i) + " 1.000 2.000 3.000  \n";
    ProyectoPrueba proyecto(antes.c_str(), nullptr);
    CCoordManualDlg dlg;
    dialogos.Expect(IDD_COORD_MANUAL, [&](DialogDriver& d) {
        d.SetText(IDC_CM_X, "10");
        d.SetText(IDC_CM_Y, "20");
        d.SetText(IDC_CM_Z, "30");
        {
            FalloLectura fallo(proyecto.puntos);
            d.Click(IDC_CM_GRABAR);
        }
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), antes);
        d.Click(IDC_CM_GRABAR);
        d.Click(IDC_CM_CANCELAR);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(0, 4, 264, proyecto.puntos.c_str()),
                                             LeeMensaje(0, 4, 68) + std::string("61")));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), antes + "61 10.000 20.000 30.000  \n");
}

// A coordinate that is no number, or one past what a line of the points
// file holds, is refused in its field with its limit: the point typed is
// never refused afterwards by the file in words that name no field.
TEST_F(CoordenadasTest, CoordinateThatIsNoNumberIsRefusedAndNothingIsStored)
{
    ProyectoPrueba proyecto(PUNTOS, nullptr);
    struct Caso {
        const char* por;
        const char* x;
        const char* y;
        const char* z;
        int campo;
        std::string mensaje;
    };
    const std::string limite = FormatearTexto("%0.3lf", 1.0e9);
    const Caso casos[] = {
        {"decimal comma", "1500,25", "2", "3", IDC_CM_X, LeeMensaje(2, 9, 20)},
        {"letters", "1", "2e", "3", IDC_CM_Y, LeeMensaje(2, 9, 20)},
        {"Z left empty", "1", "2", "", IDC_CM_Z, LeeMensaje(2, 9, 19)},
        {"an X past what the points file holds", "5000000000", "2", "3", IDC_CM_X,
         std::string(LeeMensaje(2, 9, 18)) + limite},
        {"a Z below what the points file holds", "1", "2", "-1000000000.5", IDC_CM_Z,
         std::string(LeeMensaje(2, 9, 16)) + "-" + limite},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        CCoordManualDlg dlg;
        dialogos.Expect(IDD_COORD_MANUAL, [&](DialogDriver& d) {
            d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
            d.SetText(IDC_CM_X, c.x);
            d.SetText(IDC_CM_Y, c.y);
            d.SetText(IDC_CM_Z, c.z);
            d.Click(IDC_CM_GRABAR);
            AceptarTitulo(d);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(c.campo));
            d.Click(IDC_CM_CANCELAR);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_DOUBLE_EQ(dlg.x, 0.0);
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), PUNTOS) << "the points file is unchanged";
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.mensaje, c.mensaje));
    }
}

TEST_F(CoordenadasTest, WithoutPointsFileTheTypedPointCanStillBeStakedOut)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    CCoordManualDlg dlg;
    dialogos.Expect(IDD_COORD_MANUAL, [](DialogDriver& d) {
        d.SetText(IDC_CM_X, "1");
        d.SetText(IDC_CM_Y, "2");
        d.SetText(IDC_CM_Z, "3");
        d.Click(IDC_CM_GRABAR);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.z, 3.0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 5, 47)));
}

TEST_F(CoordenadasTest, ShownPointHasThreeDecimalsAndItsSign)
{
    CCoordenadasDlg dlg;
    dlg.punto = {-1234.5678, 0.0004, 98.7};
    dialogos.Expect(IDD_COORDENADAS, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), platform::Cp1252ToUtf8(LeeMensaje(2, 8, 28)));
        EXPECT_EQ(d.Text(IDC_CO_X), "-1234.568");
        EXPECT_EQ(d.Text(IDC_CO_Y), "0.000");
        EXPECT_EQ(d.Text(IDC_CO_Z), "98.700");
        d.SaveScreen("coordenadas_scale1", 1);
        d.SaveScreen("coordenadas_scale2", 2);
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
} // namespace ostrel::testing
