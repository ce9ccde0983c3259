// The slope-control options: the section list and the current file, the
// manual fields following the choice, the reference code, picking it on the
// cross-section view, and what OK hands to the stake-out, which opens again
// after each run until the options are cancelled.
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Formato.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CCodigosFinTaludDlg.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ObraCarretera.h"
#include "tests/roadwork/TextosNoNumero.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each file holds one section at chainage 20, a line giving chainage, offset, elevation and code.
// PIE occurs only in the ground and BORDE only in the design, with EJE in both.
const char* const TERRENO = "20.000 -6.000 99.000 PIE\n20.000 0.000 100.000 EJE\n20.000 6.000 99.000 PIE\n";
const char* const PROYECTO = "20.000 -4.000 100.000 BORDE\n20.000 0.000 100.200 EJE\n20.000 4.000 100.000 BORDE\n";

// These controls are enabled and disabled together: on for the "Manual" entry, off for a section
// file. The code field and its pick button go the opposite way, so they are checked apart from
// this list.
constexpr int MANUALES[] = {IDC_FT_GRUPO_MANUAL, IDC_FT_ETIQUETA_COTA, IDC_FT_ETIQUETA_ANCHO, IDC_FT_ETIQUETA_TALUD,
                            IDC_FT_COTA, IDC_FT_ANCHO, IDC_FT_TALUD, IDC_FT_AUTO};

// Each test starts with a project that has an alignment and two section files. The dialogs are
// modal, so a test first queues a handler for the options and then calls DoModal; the handler
// drives the screen from inside that call and must close it.
class OpcionesControlTalud : public EntornoEquipo {
protected:
    // The order in which the two files are added is the order of the list: with "Manual" at 0,
    // terreno is entry 1 and proyecto entry 2, the indexes the tests select by.
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        GuardarConfiguracion(ConfiguracionActual);
        // Making the project also empties FicheroTransversalActual, so the options open with no
        // current section file unless a test sets one.
        obra = std::make_unique<ObraCarretera>();
        terreno = obra->Transversales("terreno.tra", TERRENO);
        proyecto = obra->Transversales("proyecto.tra", PROYECTO);
    }
    void TearDown() override
    {
        // The project's destructor empties the global project and section paths, and this happens
        // while the environment is still up.
        obra.reset();
        EntornoEquipo::TearDown();
    }

    // Manual fields enabled (and the code disabled), or the reverse.
    static void CamposManuales(DialogDriver& d, bool activos)
    {
        for (int id : MANUALES)
            EXPECT_EQ(d.Enabled(id), activos) << id;
        EXPECT_EQ(d.Enabled(IDC_FT_CODIGO), !activos);
        EXPECT_EQ(d.Enabled(IDC_FT_ELEGIR_CODIGO), !activos);
    }

    // The stake-out opens: its settings are read and it is closed.
    void RecibirAjustes(std::vector<AjustesControlTalud_t>& recibidos)
    {
        // This has to be queued before the OK that opens the stake-out, because the handler runs
        // inside that click. The settings are copied into the caller's vector before the dialog
        // closes, so they can be checked after it is gone.
        dialogos.Expect(IDD_REPLANTEO_CONTROL, [&recibidos](DialogDriver& d) {
            recibidos.push_back(dynamic_cast<CReplanteoControlEtDlg&>(d.Dialog()).Ajustes());
            AceptarTitulo(d);
        });
    }

    // Held by pointer so that a test can drop this project and build another one halfway through.
    std::unique_ptr<ObraCarretera> obra;
    std::string terreno, proyecto;
    ScriptedDialogs dialogos;
};

TEST_F(OpcionesControlTalud, AFirstOpeningTakesTheFirstFileAndOffersItsDefaults)
{
    CCodigosFinTaludDlg dlg;
    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_FT_TRANSVERSAL), (std::vector<std::string>{"Manual", "terreno", "proyecto"}));
        // With no current file the first file is chosen, not "Manual", and opening alone is enough
        // to make it current, as the check after DoModal shows.
        EXPECT_EQ(d.Selected(IDC_FT_TRANSVERSAL), 1);
        CamposManuales(d, false);
        EXPECT_EQ(d.Text(IDC_FT_COTA), "0.000");
        EXPECT_EQ(d.Text(IDC_FT_ANCHO), "1.000");
        EXPECT_EQ(d.Text(IDC_FT_TALUD), "0.667");
        EXPECT_TRUE(d.Checked(IDC_FT_AUTOMATICA));
        EXPECT_EQ(d.Text(IDC_FT_CODIGO), "");
        EXPECT_EQ(d.Text(IDC_FT_ETIQUETA_ANCHO), U(LeeMensaje(2, 10, 73)));
        d.SaveScreen("control_talud_opciones");
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(std::string(FicheroTransversalActual), terreno);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(OpcionesControlTalud, TheManualFieldsFollowTheChoiceOfSections)
{
    // A current file that is not the project's: the list opens on "Manual".
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", obra->Ruta("otro.tra").c_str());
    CCodigosFinTaludDlg dlg;
    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        EXPECT_EQ(d.Selected(IDC_FT_TRANSVERSAL), 0);
        CamposManuales(d, true);
        d.Select(IDC_FT_TRANSVERSAL, 2);
        // The choice reaches the global path as soon as it is made, without waiting for OK.
        EXPECT_EQ(std::string(FicheroTransversalActual), proyecto);
        CamposManuales(d, false);
        d.Select(IDC_FT_TRANSVERSAL, 0);
        EXPECT_EQ(std::string(FicheroTransversalActual), proyecto) << "Manual keeps the current file";
        CamposManuales(d, true);
        d.SaveScreen("control_talud_opciones_manual");
        CancelarTitulo(d);
    });
    dlg.DoModal();
}

// One options dialog makes four runs, each with its own queued stake-out. What is typed stays on
// the screen between runs, so each step changes only what it needs and the expected rows carry the
// rest over.
TEST_F(OpcionesControlTalud, OkHandsTheScreensValuesToTheStakeOutAndComesBack)
{
    // A vertical alignment, for the manual section's automatic axis.
    obra->Rasante("0.000 100.000 0.000 0.000 0.000\n100.000 110.000 0.000 0.000 0.000\n");
    std::vector<AjustesControlTalud_t> recibidos;
    CCodigosFinTaludDlg dlg;
    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        // Chosen after opening on a file: Manual with its typed numbers and the Auto box.
        d.Select(IDC_FT_TRANSVERSAL, 0);
        d.SetText(IDC_FT_COTA, "652.5");
        d.SetText(IDC_FT_ANCHO, "3");
        d.SetText(IDC_FT_TALUD, "-1.5");
        d.Click(IDC_FT_AUTO);
        RecibirAjustes(recibidos);
        AceptarTitulo(d);
        // Again, with a width that is no number: refused, nothing opened;
        // then a width of 0 and the box cleared.
        d.SetText(IDC_FT_ANCHO, "ancho");
        AceptarTitulo(d);
        // Exactly one warning, and no stake-out was queued for this OK. The list of boxes is then
        // emptied so that the check at the end covers only the later runs.
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 9, 20)));
        cuadros.shown.clear();
        // Zero is a valid width: only text that is no number is refused. The second click on the
        // Auto box clears it, which gives the row {1, 0, 652.5, 0.0, -1.5}.
        d.SetText(IDC_FT_ANCHO, "0");
        d.Click(IDC_FT_AUTO);
        RecibirAjustes(recibidos);
        AceptarTitulo(d);
        // A file, with a reference code.
        d.Select(IDC_FT_TRANSVERSAL, 2);
        d.Click(IDC_FT_CODIGO_RADIO);
        d.SetText(IDC_FT_CODIGO, "BORDE");
        RecibirAjustes(recibidos);
        AceptarTitulo(d);
        // The code typed but the automatic reference chosen.
        d.Click(IDC_FT_AUTOMATICA);
        RecibirAjustes(recibidos);
        AceptarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the options stay open after each run";
        CancelarTitulo(d);
    });
    // Four accepted runs and still IDCANCEL: OK does not end the options, only the cancel does.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    // This stops the test here if a run is missing, since the loop below indexes four entries.
    ASSERT_EQ(recibidos.size(), 4u);
    // One row for each run, in order. The two file runs still carry the manual numbers 652.5, 0
    // and -1.5, with manual at 0. In the last row the code is empty although BORDE is still typed,
    // because the automatic reference was chosen.
    const struct {
        int manual, automatico;
        double cota, ancho, talud;
        const char* codigo;
    } esperados[] = {
        {1, 1, 652.5, 3.0, -1.5, ""},
        {1, 0, 652.5, 0.0, -1.5, ""},
        {0, 0, 652.5, 0.0, -1.5, "BORDE"},
        {0, 0, 652.5, 0.0, -1.5, ""},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recibidos[i].manual, esperados[i].manual);
        EXPECT_EQ(recibidos[i].automatico, esperados[i].automatico);
        EXPECT_DOUBLE_EQ(recibidos[i].cotaEje, esperados[i].cota);
        EXPECT_DOUBLE_EQ(recibidos[i].anchoPlataforma, esperados[i].ancho);
        EXPECT_DOUBLE_EQ(recibidos[i].talud, esperados[i].talud);
        EXPECT_STREQ(recibidos[i].codigo, esperados[i].codigo);
    }
}

// A manual section's values are read whole or refused at OK: the warning,
// the cursor in the field, no stake-out; the axis elevation only while it
// is not taken from the alignment.
TEST_F(OpcionesControlTalud, AManualValueThatDoesNotReadWholeOpensNothing)
{
    obra->Rasante("0.000 100.000 0.000 0.000 0.000\n100.000 110.000 0.000 0.000 0.000\n");
    std::vector<AjustesControlTalud_t> recibidos;
    CCodigosFinTaludDlg dlg;
    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        // The loop below compares the focused window, so the dialog must have taken the focus
        // first.
        d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
        d.Select(IDC_FT_TRANSVERSAL, 0);
        // Each field in turn gets each unreadable text while the other two hold 2.5, so the
        // warning can come only from the field under test.
        for (const int campo : {IDC_FT_COTA, IDC_FT_ANCHO, IDC_FT_TALUD}) {
            for (const char* tecleado : TEXTOS_NO_NUMERO) {
                SCOPED_TRACE(std::to_string(campo) + " " + tecleado);
                for (int id : {IDC_FT_COTA, IDC_FT_ANCHO, IDC_FT_TALUD})
                    d.SetText(id, id == campo ? tecleado : "2.5");
                // The focus is moved away first. Finding it in the field after OK then proves that
                // the refusal put it there.
                d.Focus(IDC_FT_CODIGO_RADIO);
                AceptarTitulo(d);
                EXPECT_THAT(cuadros.Texts(), ElementsAre(AvisoNoNumero()));
                cuadros.shown.clear();
                EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(campo));
            }
        }
        EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_CODIGOS_FIN_TALUD)) << "no stake-out";
        // The axis elevation from the alignment: its field is not read.
        d.SetText(IDC_FT_COTA, "--");
        // The last round left its unreadable text in the slope field and 2.5 in the width, so only
        // the slope needs mending here. The elevation stays unreadable on purpose.
        d.SetText(IDC_FT_TALUD, "2.5");
        d.Click(IDC_FT_AUTO);
        RecibirAjustes(recibidos);
        AceptarTitulo(d);
        CancelarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    ASSERT_EQ(recibidos.size(), 1u);
    EXPECT_EQ(recibidos[0].automatico, 1);
    EXPECT_DOUBLE_EQ(recibidos[0].anchoPlataforma, 2.5);
    EXPECT_DOUBLE_EQ(recibidos[0].talud, 2.5);
}

// The codes are read back from the saved configuration after a run, so an OK that saved blanks or
// defaults over them would fail here.
TEST_F(OpcionesControlTalud, OkKeepsTheSlopeEndCodesOfTheConfiguration)
{
    Configuracion_t c = ConfiguracionGuardada();
    std::snprintf(c.FinDesmonte, sizeof c.FinDesmonte, "%s", "DESM");
    std::snprintf(c.FinTerraplen, sizeof c.FinTerraplen, "%s", "TERR");
    ASSERT_EQ(GuardarConfiguracion(c), 1);
    std::vector<AjustesControlTalud_t> recibidos;
    CCodigosFinTaludDlg dlg;
    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        RecibirAjustes(recibidos);
        AceptarTitulo(d);
        CancelarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_EQ(recibidos.size(), 1u);
    EXPECT_STREQ(ConfiguracionGuardada().FinDesmonte, "DESM");
    EXPECT_STREQ(ConfiguracionGuardada().FinTerraplen, "TERR");
}

TEST_F(OpcionesControlTalud, AnUnreadableConfigurationAtOkOpensNothing)
{
    CCodigosFinTaludDlg dlg;
    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        // The file goes while the options are open, so they open normally and only the reading at
        // OK fails.
        platform::RemoveFile(RutaConfiguracion);
        AceptarTitulo(d);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 8, 97)));
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        CancelarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_CODIGOS_FIN_TALUD));
}

// Lets each file step through except the rename, whatever the path.
bool FallarRenombrado(const char* paso, const std::string&) { return std::string(paso) != "rename"; }

TEST_F(OpcionesControlTalud, AConfigurationThatCannotBeWrittenAtOkOpensNothing)
{
    CCodigosFinTaludDlg dlg;
    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        // The hook is in place only for the OK and is removed before anything else is done, so
        // that no later file operation fails with it.
        platform::SetFileFaultHook(FallarRenombrado);
        AceptarTitulo(d);
        platform::SetFileFaultHook(nullptr);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 3, 15)));
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        CancelarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_CODIGOS_FIN_TALUD));
}

// A project lacking either kind of file shows one box and ends with IDCANCEL. The second case has
// no section file either, and its box is only counted, because an empty expected text skips the
// comparison.
TEST_F(OpcionesControlTalud, WithoutAlignmentOrSectionFilesTheOptionsCloseAtOnce)
{
    struct Caso {
        const char* porque;
        bool eje;
        std::string aviso;
    } casos[] = {
        {"no cross-section file", true, LeeMensaje(1, 7, 164)},
        {"no alignment", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        // The old project must go before the new one is built. With the assignment alone, the new
        // project would set the global paths first and the old one's destructor would then empty
        // them.
        obra.reset();
        obra = std::make_unique<ObraCarretera>(c.eje ? EJE_NORTE : nullptr);
        cuadros.shown.clear();
        // Allowed, not expected, as the dialog should not stay up. If it does, the handler records
        // the failure and ends it, so that DoModal returns.
        dialogos.Allow(IDD_CODIGOS_FIN_TALUD, [](DialogDriver& d) {
            ADD_FAILURE() << "the options stayed open";
            d.End(IDCANCEL);
        });
        CCodigosFinTaludDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(cuadros.Texts().size(), 1u);
        if (!c.aviso.empty()) {
            EXPECT_EQ(cuadros.Texts()[0], c.aviso);
        }
    }
}

TEST_F(OpcionesControlTalud, ACodePickedOnTheSectionViewBecomesTheReferenceCode)
{
    // Queues one section view that hands back the given code and is then accepted or cancelled.
    // The handler runs after this lambda has returned, so it captures the code and the flag by
    // value; references to them would dangle.
    const auto vista = [this](const char* codigo, bool aceptar) {
        dialogos.Expect(IDD_DIBUJAR_TRA, [=](DialogDriver& v) {
            auto& dibujo = dynamic_cast<CDibujarTraDLG&>(v.Dialog());
            // The view may still be filling when it opens, so the handler waits up to 5 seconds
            // before it sets the code.
            ASSERT_TRUE(v.WaitUntil([&] { return !dibujo.Rellenando(); }, 5000));
            EXPECT_EQ(dibujo.CambiarFichero, 0);
            // The code is set directly, in place of tapping a point on the drawing.
            dibujo.CodigoElegido = codigo;
            if (aceptar)
                AceptarTitulo(v);
            else
                CancelarTitulo(v);
        });
    };
    CCodigosFinTaludDlg dlg;
    dialogos.Expect(IDD_CODIGOS_FIN_TALUD, [&](DialogDriver& d) {
        d.Click(IDC_FT_CODIGO_RADIO);
        // A code other than the picked one is typed first, so that the change from EJE to BORDE
        // can only come from the view.
        d.SetText(IDC_FT_CODIGO, "EJE");
        vista("BORDE", true);
        d.Click(IDC_FT_ELEGIR_CODIGO);
        EXPECT_EQ(d.Text(IDC_FT_CODIGO), "BORDE");
        EXPECT_TRUE(d.Checked(IDC_FT_CODIGO_RADIO)) << "the controls were read first";
        vista("", true);
        d.Click(IDC_FT_ELEGIR_CODIGO);
        EXPECT_EQ(d.Text(IDC_FT_CODIGO), "BORDE") << "a point without a code changes nothing";
        vista("PIE", false);
        d.Click(IDC_FT_ELEGIR_CODIGO);
        EXPECT_EQ(d.Text(IDC_FT_CODIGO), "BORDE") << "a cancelled view changes nothing";
        CancelarTitulo(d);
    });
    dlg.DoModal();
}

} // namespace
} // namespace ostrel::testing
