// The field book and the station points from the main window's pop-ups, as a
// surveyor uses them: the data files menu's three field-book entries on the
// grid (the recording plug-in plays the user), and the point coordinates of
// chosen set-ups computed and merged into the project's points file; and the
// full listing that start-up hands down for choosing a base.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Unidades.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "data/ListadosSeleccion.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TextoUtf8.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/modules/RegistroTabvix.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

const char* const LIBRETA = "\nS B1 1.500 0.000\n"
                            "E B2 100.0000 100.0000 50.000 1.500 x\n"
                            "P 1 100.0000 100.0000 10.000 1.500 BORDE\n"
                            "P 2 200.0000 100.0000 10.000 1.500 ARBOL\n";

class LibretaMenuTest : public EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        UnidadAngulos = 1;
        CrearProyectoActual("ronda", {TIPO_PUNTOS, TIPO_BASES, TIPO_LEVANTAMIENTO});
        EscribirFichero(Ruta(TIPO_LEVANTAMIENTO), LIBRETA);
        EscribirFichero(Ruta(TIPO_BASES), "B1 1000.000 2000.000 100.000 1.00000000 uno\n"
                                          "B2 1000.000 2050.000 101.000 1.00000000 dos\n");
    }

    void Elegir(FuncionBoton constructor, const std::string& entrada)
    {
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel - ronda");
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            dialogos.ChooseMenu(entrada);
            constructor(static_cast<CDialogoBRENZO*>(&menu), 0);
            platform::ProcessEventsUntil(nullptr, 50);
            d.End(IDOK);
        });
        menu.DoModal();
    }

    std::string Libreta()
    {
        std::string datos;
        platform::ReadFileContents(Ruta(TIPO_LEVANTAMIENTO), datos);
        return datos;
    }

    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
    RegistroTabvix tabvix;
};

TEST_F(LibretaMenuTest, PointReadingEditedFromTheSetUpsOfItsStation)
{
    // Set-ups: B1 double-clicked; its readings: the second asked for editing,
    // then shown again and closed; the set-ups again, closed unchosen.
    tabvix.Guion("S|0/F|1;E|1|0//");
    dialogos.Expect(IDD_EDITAR_PUN_LEV, [](DialogDriver& d) {
        d.SetText(IDC_EPL_CODIGO, "MURO");
        AceptarTitulo(d);
    });
    Elegir(MenuProyecto, U("Ficheros de datos > Libreta de campo > Lecturas de puntos por estación"));
    EXPECT_NE(Libreta().find("P 2 200.0000 100.0000 10.000 1.500 MURO\n"), std::string::npos) << Libreta();
    EXPECT_NE(Libreta().find("P 1 100.0000 100.0000 10.000 1.500 BORDE\n"), std::string::npos);
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(LibretaMenuTest, SetUpHeightTypedInTheGrid)
{
    tabvix.Guion("M|0|1|1.62");
    Elegir(MenuProyecto, "Ficheros de datos > Libreta de campo > Estaciones");
    EXPECT_NE(Libreta().find("S B1 1.620 0.0000\n"), std::string::npos) << Libreta();
}

TEST_F(LibretaMenuTest, PointsOfChosenSetUpsComputedAndMerged)
{
    // First round: B1's set-up chosen and its points added; second round: cancelled.
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LC_LISTA).size(), 1u);
        d.SelectCell(IDC_LC_LISTA, 0, 0);
        d.SaveScreen("menu_coordenadas_estaciones");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LC_LISTA).size(), 2u);
        d.SaveScreen("menu_coordenadas_puntos");
        d.Click(IDC_LC_EDITAR);
    });
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) { CancelarTitulo(d); });
    cuadros.Answer(IDOK);
    Elegir(MenuLevantamiento, "Coordenadas de puntos");
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text.substr(0, 2), "2 ");
    std::string puntos;
    platform::ReadFileContents(Ruta(TIPO_PUNTOS), puntos);
    EXPECT_NE(puntos.find("1 "), std::string::npos) << puntos;
    EXPECT_NE(puntos.find("\n2 "), std::string::npos) << puntos;
}

// Kind 14 as the orientation by coordinates asks for its backsight.
TEST_F(LibretaMenuTest, TheBacksightIsChosenInTheFullListing)
{
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
        d.SelectCell(IDC_LC_LISTA, 1, 0);
        AceptarTitulo(d);
    });
    char nombre[33] = "";
    EXPECT_EQ(ElegirEnListadoCompleto(Ruta(TIPO_BASES).c_str(), LISTADO_ELEGIR_BASE, nombre), 1);
    EXPECT_STREQ(nombre, "B2");
    dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) { CancelarTitulo(d); });
    EXPECT_EQ(ElegirEnListadoCompleto(Ruta(TIPO_BASES).c_str(), LISTADO_ELEGIR_BASE, nombre), 0);
}

} // namespace
} // namespace ostrel::testing
