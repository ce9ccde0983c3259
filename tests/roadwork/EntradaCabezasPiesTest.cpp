// The heads-and-feet data entry run headless: what it offers at opening, the
// checks of its fields with their limits, the file choice carried to the
// next dialog, and a project it cannot work with.
#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CReplanCyPETDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ProyectoCarretera.h"

namespace ostrel::testing {
namespace {

// The range warning of a real field: the catalogue's words and the limit.
std::string Limite(int numero, double valor)
{
    char texto[256];
    std::snprintf(texto, sizeof texto, "%s%0.3f", LeeMensaje(2, 9, numero), valor);
    return texto;
}

// The slope notation and the reference choice are globals that outlive a dialog, so they are put
// back to zero or empty both before and after each test. Otherwise a notation set by one test
// would change how the next one reads its slopes.
class EntradaCabezasPiesTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        UnidadTaludes = 0;
        CabezasPiesPedirCodigo = 0;
        CabezasPiesModoReferencia = 0;
        CabezasPiesCodigoReferencia[0] = '\0';
    }

    void TearDown() override
    {
        UnidadTaludes = 0;
        CabezasPiesPedirCodigo = 0;
        CabezasPiesModoReferencia = 0;
        CabezasPiesCodigoReferencia[0] = '\0';
        EntornoEquipo::TearDown();
    }

    // Hands over the texts of the message boxes shown so far and forgets them, so that each call
    // sees just what came up since the previous one.
    std::vector<std::string> Cuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }

    ScriptedDialogs dialogos;
};

TEST_F(EntradaCabezasPiesTest, OpensOnTheFirstChainageWithOneToOneSlopes)
{
    ProyectoCarretera proyecto;
    const std::string otra = proyecto.AnadirSecciones("otra.tra", "20.000 0.000 100.000 EJE\n");
    // Naming the second file as current before opening proves that the list follows the global and
    // does not simply start at its first entry.
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", otra.c_str());
    dialogos.Expect(IDD_CABEZAS_PIES_ENTRADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Cabezas y Pies");
        EXPECT_EQ(d.Items(IDC_CPE_TRANSVERSAL), (std::vector<std::string>{"via", "otra"}));
        EXPECT_EQ(d.Selected(IDC_CPE_TRANSVERSAL), 1) << "the current file is chosen";
        EXPECT_EQ(d.Text(IDC_CPE_PK), "0.000") << "the alignment's first chainage";
        EXPECT_EQ(d.Text(IDC_CPE_DESMONTE), "1.000");
        EXPECT_EQ(d.Text(IDC_CPE_TERRAPLEN), "1.000");
        EXPECT_EQ(d.Text(IDC_CPE_TALUDES), "Taludes opcionales x/y");
        EXPECT_EQ(d.Text(IDC_CPE_ETIQUETA_PK), "P.K. Inicial");
        EXPECT_EQ(d.Text(IDC_CPE_ETIQUETA_TERRAPLEN), U("Terraplén"));
        EXPECT_EQ(d.Text(IDC_CPE_COTA_REFERENCIA), LeeMensaje(2, 9, 145));
        EXPECT_TRUE(d.Checked(IDC_CPE_AUTOMATICA));
        EXPECT_FALSE(d.Checked(IDC_CPE_PEDIR_CODIGO));
        EXPECT_FALSE(d.Visible(IDC_CPE_RETRANQUEO));
        d.SaveScreen("cabezas_pies_entrada");
        d.End(IDCANCEL);
    });
    // The script above is only registered at that point; it runs inside DoModal, once the dialog
    // is open.
    CReplanCyPETDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(Cuadros().empty());
}

TEST_F(EntradaCabezasPiesTest, InPercentTheDefaultSlopesReadOneHundred)
{
    ProyectoCarretera proyecto;
    // The notation has to be set before the dialog opens, since the default slopes and the label
    // are written at opening. A one-to-one slope then reads 1 * 100 = 100.000.
    UnidadTaludes = 2;
    dialogos.Expect(IDD_CABEZAS_PIES_ENTRADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CPE_DESMONTE), "100.000");
        EXPECT_EQ(d.Text(IDC_CPE_TERRAPLEN), "100.000");
        EXPECT_EQ(d.Text(IDC_CPE_TALUDES), "Taludes opcionales %");
        d.End(IDCANCEL);
    });
    CReplanCyPETDlg dlg;
    dlg.DoModal();
}

TEST_F(EntradaCabezasPiesTest, FieldsAreCheckedAgainstTheirLimitsAndTheSections)
{
    ProyectoCarretera proyecto;
    // A section 0.001 m beyond the alignment's end.
    proyecto.AnadirSecciones(
        "cola.tra", "40.000 0.000 100.000 EJE\n100.001 -3.000 100.000 TALUD\n100.001 0.000 100.000 EJE\n");
    // Two checks are told apart here: the range of a field, answered with message 16 for the lower
    // limit or 18 for the upper one, and the match with a section, answered with message 44. At
    // 100.001 the range check passes in both files, but only cola has a section there. At 100.0015
    // the upper limit of 100.001 is already exceeded, so the range warning comes up instead.
    struct Caso {
        const char* porque;
        const char* fichero;  // "via" or "cola"
        const char* pk;
        const char* desmonte;
        const char* terraplen;
        int resultado;
        std::vector<std::string> cuadros;
    } casos[] = {
        {"the smallest slopes", "via", "20.000", "0.001", "0.001", 1, {}},
        {"the largest slopes", "via", "40.000", "100", "100", 1, {}},
        {"a cut slope under the minimum", "via", "20.000", "0.0009", "1", 0, {Limite(16, 0.001)}},
        {"a fill slope over the maximum", "via", "20.000", "1", "100.001", 0, {Limite(18, 100.0)}},
        {"a chainage within 0.0001 of a section", "via", "20.00009", "1", "1", 1, {}},
        {"a chainage between sections", "via", "20.0002", "1", "1", 0, {LeeMensaje(2, 8, 44)}},
        {"before the alignment", "via", "-0.001", "1", "1", 0, {Limite(16, 0.0)}},
        {"0.001 beyond the alignment's end on a section", "cola", "100.001", "1", "1", 1, {}},
        {"0.001 beyond the end, on no section", "via", "100.001", "1", "1", 0, {LeeMensaje(2, 8, 44)}},
        {"more than 0.001 beyond the end", "cola", "100.0015", "1", "1", 0, {Limite(18, 100.001)}},
        {"no number", "via", "20,5", "1", "1", 0, {LeeMensaje(2, 9, 20)}},
    };
    dialogos.Expect(IDD_CABEZAS_PIES_ENTRADA, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanCyPETDlg&>(d.Dialog());
        for (const Caso& c : casos) {
            // The file is chosen anew for each case, because the dialog stays open throughout and
            // would otherwise keep the one of the case before.
            d.Select(IDC_CPE_TRANSVERSAL, std::string(c.fichero));
            d.SetText(IDC_CPE_PK, c.pk);
            d.SetText(IDC_CPE_DESMONTE, c.desmonte);
            d.SetText(IDC_CPE_TERRAPLEN, c.terraplen);
            EXPECT_EQ(dlg.ValidarDatos(), c.resultado) << c.porque;
            // Comparing the whole list also proves that an accepted case shows no box and that a
            // refused one stops at a single warning.
            EXPECT_EQ(Cuadros(), c.cuadros) << c.porque;
        }
        d.End(IDCANCEL);
    });
    CReplanCyPETDlg dlg;
    dlg.DoModal();
    // The last case selects via, and that choice outlives the cancel.
    EXPECT_EQ(std::string(FicheroTransversalActual), proyecto.carpeta + "via.tra");
}

TEST_F(EntradaCabezasPiesTest, HandsOverTheSlopesAsRisePerMetre)
{
    ProyectoCarretera proyecto;
    // The cut slope is handed over as positive and the fill slope as negative, whatever the
    // notation. A fill of 2 becomes -1/2 = -0.5 in x/y but -2 in y/x, and 50 percent becomes
    // -50/100 = -0.5. The fill values differ from 1 because a slope of 1 reads the same in x/y and
    // y/x and would not show a swapped ratio.
    struct Caso {
        int notacion;
        const char* desmonte;
        const char* terraplen;
        double subida, bajada;
    } casos[] = {
        {0, "1", "2", 1.0, -0.5},      // x/y: 2 across for 1 up
        {1, "1", "2", 1.0, -2.0},      // y/x
        {2, "100", "50", 1.0, -0.5},   // percent
    };
    dialogos.Expect(IDD_CABEZAS_PIES_ENTRADA, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanCyPETDlg&>(d.Dialog());
        for (const Caso& c : casos) {
            // The notation changes while the dialog is open, so the slopes must be converted with
            // the value in force when the data are taken, not with the one at opening.
            UnidadTaludes = c.notacion;
            d.SetText(IDC_CPE_PK, "40");
            d.SetText(IDC_CPE_DESMONTE, c.desmonte);
            d.SetText(IDC_CPE_TERRAPLEN, c.terraplen);
            // The click is repeated in each round and the mode must still be 1 afterwards, so it
            // has to choose the reference by code and not toggle it.
            d.Click(IDC_CPE_POR_CODIGO);
            d.SetText(IDC_CPE_CODIGO, "BORDE");
            ASSERT_EQ(dlg.ValidarDatos(), 1);
            // The data are asked for only after ValidarDatos has accepted the fields.
            const DatosCabezasPies_t datos = dlg.DatosReplanteo();
            EXPECT_DOUBLE_EQ(datos.pk, 40.0);
            EXPECT_NEAR(datos.taludDesmonte, c.subida, 1e-12) << c.notacion;
            EXPECT_NEAR(datos.taludTerraplen, c.bajada, 1e-12) << c.notacion;
            EXPECT_EQ(datos.modoReferencia, 1);
            EXPECT_STREQ(datos.codigoReferencia, "BORDE");
        }
        d.End(IDCANCEL);
    });
    CReplanCyPETDlg dlg;
    dlg.DoModal();
}

TEST_F(EntradaCabezasPiesTest, TheFileChosenStaysCurrentAfterCancelling)
{
    ProyectoCarretera proyecto;
    // The full path is kept because the global holds a path, while the list shows bare names.
    const std::string otra = proyecto.AnadirSecciones("otra.tra", "20.000 0.000 100.000 EJE\n");
    dialogos.Expect(IDD_CABEZAS_PIES_ENTRADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Selected(IDC_CPE_TRANSVERSAL), 0) << "no current file: the first";
        d.Select(IDC_CPE_TRANSVERSAL, 1);
        d.Click(IDC_CPE_CANCELAR);
    });
    // Cancelling discards the entry but not the file: the selection alone is enough to make it
    // current for the next dialog.
    CReplanCyPETDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(std::string(FicheroTransversalActual), otra);
}

TEST_F(EntradaCabezasPiesTest, AProjectWithoutSectionsOrAlignmentClosesIt)
{
    {
        // No script is registered in either block, because the dialog has to end by itself with
        // IDCANCEL before anybody can act on it. Each block has its own scope, so the first
        // project is gone before the second one is set up.
        ProyectoCarretera sinSecciones(nullptr);
        CReplanCyPETDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{LeeMensaje(2, 8, 42)});
    }
    {
        ProyectoCarretera sinEje(SECCIONES, nullptr);
        CReplanCyPETDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // Just the number of boxes is checked: a second message from the entry, on top of the one
        // about the alignment, would make it 2.
        EXPECT_EQ(Cuadros().size(), 1u) << "the alignment's own message only";
    }
}

} // namespace
} // namespace ostrel::testing
