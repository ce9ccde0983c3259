// The base picker: the project's bases in file order, the pick and its
// coordinates, another bases file chosen with "...", and what it refuses.
#include <cstring>
#include <string>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "data/SeleccionFichero.h"
#include "instrument/CSeleccionBaseDlg.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each line holds name, x, y, z, scale factor and a free text, which MEDIO leaves empty. The names
// are not in alphabetical order, so a list that sorted them would fail the order check.
const char* const BASES = "ZETA 500.000 600.000 50.000 1.00000000 torre norte\n"
                          "ALFA -510.250 610.000 51.000 0.99980000 clavo en acera\n"
                          "MEDIO 520.000 620.000 52.000 1.00000000 \n";

// The path the next file choice will answer. It lives outside the fixture because the chooser is a
// plain function that cannot capture a test's variables.
std::string OtroFichero;
// An empty path plays the user cancelling: 0 is returned, otherwise 1.
int ChooserPrueba(const PeticionDialogoFichero&, std::string& ruta)
{
    ruta = OtroFichero;
    return OtroFichero.empty() ? 0 : 1;
}

class SeleccionBaseTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        FijarDialogoFichero(ChooserPrueba);
        OtroFichero.clear();
    }
    void TearDown() override
    {
        // The chooser hook outlives a single test, so it is removed here to keep later tests from
        // getting this one.
        FijarDialogoFichero(nullptr);
        EntornoEquipo::TearDown();
    }

    ScriptedDialogs dialogos;
};

TEST_F(SeleccionBaseTest, ListsTheBasesInFileOrderAndAnswersThePickedOne)
{
    ProyectoPrueba proyecto(nullptr, BASES);
    CSeleccionBaseDlg dlg;
    // The bases are loaded before the dialog is opened; DoModal works on what this call read.
    ASSERT_EQ(dlg.CargarBasesProyecto(), 1);
    dialogos.Expect(IDD_SELECCION_BASE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SB_NOMBRE_FICHERO), "obra.bse");
        EXPECT_THAT(d.Items(IDC_SB_LISTA), ElementsAre("ZETA", "ALFA", "MEDIO"));
        // Accepting with nothing picked leaves the dialog open and shows the one message checked
        // at the end.
        AceptarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "no base picked yet";
        d.Select(IDC_SB_LISTA, "ALFA");
        EXPECT_EQ(d.Text(IDC_SB_X), "-510.250");
        EXPECT_EQ(d.Text(IDC_SB_Y), "610.000");
        EXPECT_EQ(d.Text(IDC_SB_Z), "51.000");
        d.SaveScreen("seleccion_base_scale1", 1);
        d.SaveScreen("seleccion_base_scale2", 2);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.BaseSeleccionada.nombre, "ALFA");
    EXPECT_STREQ(dlg.BaseSeleccionada.texto, "clavo en acera");
    // The pick carries the whole record, scale factor and text included, not just the coordinates
    // on screen.
    EXPECT_DOUBLE_EQ(dlg.BaseSeleccionada.factorEscala, 0.9998);
    EXPECT_DOUBLE_EQ(dlg.BaseSeleccionada.x, -510.25);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 4, 62)));
}

TEST_F(SeleccionBaseTest, AnotherFileClearsThePickAndAFailedOneKeepsIt)
{
    ProyectoPrueba proyecto(nullptr, BASES);
    const std::string otro = proyecto.carpeta + "red.bse";
    platform::ReplaceFileContents(otro, "R1 1.000 2.000 3.000 1.00000000 \n");
    CSeleccionBaseDlg dlg;
    ASSERT_EQ(dlg.CargarBasesProyecto(), 1);
    dialogos.Expect(IDD_SELECCION_BASE, [&](DialogDriver& d) {
        d.Select(IDC_SB_LISTA, "ZETA");
        // Nothing creates this file, so reading it fails: one message appears and the list is left
        // empty, with the dialog still open for another choice.
        OtroFichero = proyecto.carpeta + "no_existe.bse";
        d.Click(IDC_SB_FICHERO);
        EXPECT_THAT(d.Items(IDC_SB_LISTA), IsEmpty()) << "a failed read empties the list";
        OtroFichero = otro;
        d.Click(IDC_SB_FICHERO);
        EXPECT_EQ(d.Text(IDC_SB_NOMBRE_FICHERO), "red.bse");
        EXPECT_THAT(d.Items(IDC_SB_LISTA), ElementsAre("R1"));
        // ZETA was picked before the change of file; its x must be gone, and the accept that
        // follows must be refused although R1 is already listed.
        EXPECT_EQ(d.Text(IDC_SB_X), "");
        AceptarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the new file needs a new pick";
        d.Select(IDC_SB_LISTA, "R1");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.BaseSeleccionada.nombre, "R1");
    // The order follows the script: first the failed read, then the accept without a pick.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 4, 34), LeeMensaje(0, 4, 62)));
}

TEST_F(SeleccionBaseTest, ProjectWithoutBasesFileOpensEmptyAndUnreadableOneIsNotShown)
{
    {
        // With no bases file in the project, loading still succeeds and the dialog opens with an
        // empty list, a message text standing where the file name goes.
        ProyectoPrueba proyecto(nullptr, nullptr);
        CSeleccionBaseDlg dlg;
        ASSERT_EQ(dlg.CargarBasesProyecto(), 1);
        dialogos.Expect(IDD_SELECCION_BASE, [](DialogDriver& d) {
            // The message table is in code page 1252 and the dialog driver answers UTF-8, hence
            // the conversion.
            EXPECT_EQ(d.Text(IDC_SB_NOMBRE_FICHERO), platform::Cp1252ToUtf8(LeeMensaje(1, 6, 13)));
            EXPECT_THAT(d.Items(IDC_SB_LISTA), IsEmpty());
            d.Click(IDC_SB_CANCELAR);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    {
        ProyectoPrueba proyecto(nullptr, BASES);
        // Deleted after the project was set up with it, so loading finds a named file it cannot
        // read. It returns 0 and the dialog is not opened.
        std::remove(proyecto.bases.c_str());
        CSeleccionBaseDlg dlg;
        EXPECT_EQ(dlg.CargarBasesProyecto(), 0);
        // One message in all, which also proves that the project without a bases file raised none.
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 4, 34)));
    }
}

} // namespace
} // namespace ostrel::testing
