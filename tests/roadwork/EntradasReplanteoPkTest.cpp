// The entry dialogs of the chainage stake-outs on the demo project: what
// they offer at each opening, what they remember, the section view's pick,
// a project without cross sections, the older road menu that opens them; and
// the zero pole-height question of the first measurement.
#include <string>
#include <vector>

#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CMenuInicioDlg.h"
#include "platform/Encoding.h"
#include "roadwork/CRepPkCodEntDtDlg.h"
#include "roadwork/CReplanteoPkCodEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "roadwork/CReplateoPkDespEntDatosDlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/ReplanteoDemo.h"
#include "tests/roadwork/TextosNoNumero.h"

namespace ostrel::testing {
namespace {

// Copies the sorted vector into a std::vector, so that one EXPECT_EQ can compare a whole chainage
// list, its length and order included, with a braced one.
std::vector<double> Lista(const VectorOrdenable<double>& v)
{
    std::vector<double> r;
    for (int i = 0; i < v.NumElementos(); ++i)
        r.push_back(v.ElementoConst(i));
    return r;
}

class EntradasDemo : public ReplanteoDemo {
protected:
    // The remembered entry values are globals and outlive a test. Each test here may seed them or
    // have an accepted dialog write them, so they go back to their first-opening values before the
    // base class clears up. A newly remembered value needs its line here too, or the tests begin
    // to depend on their order.
    void TearDown() override
    {
        UltimoPkInicialPkDesp = PK_INICIAL_SIN_FIJAR;
        UltimoIntervaloPkDesp = 10.0;
        UltimoDesplazamientoPkDesp = 0.0;
        UltimoUsarIntervaloPkDesp = 1;
        UltimoPuntosSingularesPkDesp = 1;
        UltimoPedirCodigoPkDesp = 0;
        UltimoPedirCodigoPkCod = 0;
        ReplanteoDemo::TearDown();
    }

    // The project without its cross-section files.
    void QuitarTransversales()
    {
        std::string prj = Leer("demo.prj");
        // Each entry is cut to its first five characters, so "TRA1=demo_proyecto.tra" becomes
        // "TRA1=": the key stays, with no file after it. Should the demo project stop holding one
        // of these texts, find gives npos and replace throws, so the test cannot go on with the
        // sections still there.
        for (const char* clave : {"TRA1=demo_proyecto.tra", "TRA2=demo_terreno.tra"})
            prj.replace(prj.find(clave), std::string(clave).size(), std::string(clave).substr(0, 5));
        platform::ReplaceFileContents(demo + "demo.prj", prj);
    }
};

// The globals are seeded as an earlier run would have left them, each with a value other than its
// default, so that a field showing a default is caught.
TEST_F(EntradasDemo, ChainageAndOffsetRemembersTheLastRun)
{
    UltimoPkInicialPkDesp = 85.5;
    UltimoIntervaloPkDesp = 12.5;
    UltimoDesplazamientoPkDesp = 2.25;
    UltimoUsarIntervaloPkDesp = 0;
    UltimoPuntosSingularesPkDesp = 0;
    UltimoPedirCodigoPkDesp = 1;
    dialogos.Expect(IDD_PK_DESPLAZAMIENTO, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PD_PK_INICIAL), "85.500");
        EXPECT_EQ(d.Text(IDC_PD_INTERVALO), "12.500");
        EXPECT_EQ(d.Text(IDC_PD_DESPLAZAMIENTO), "2.250");
        EXPECT_FALSE(d.Checked(IDC_PD_USAR_INTERVALO));
        EXPECT_FALSE(d.Checked(IDC_PD_SINGULARES));
        EXPECT_TRUE(d.Checked(IDC_PD_PEDIR_CODIGO));
        EXPECT_FALSE(d.Checked(IDC_PD_VERTICES)) << "never remembered";
        EXPECT_EQ(d.Text(IDC_PD_ESPESOR), "0.000") << "never remembered";
        // An interval of 0 is taken as none; with "Intervalo" off the
        // interval field is not even read.
        d.SetText(IDC_PD_INTERVALO, "abc");
        // Accepts the entry with "abc" still in the interval field. The empty list of warnings
        // checked at the end shows that the field was not read. The stake-out's script below runs
        // from this click, and the entry is still open afterwards, hence the Cancel.
        d.ClickCaptionButton(0);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        EXPECT_DOUBLE_EQ(dlg.PkActual(), 85.5);
        // Both sources of the list are off, the interval and the singular points, so there is
        // nothing to step through and only the start chainage remains.
        EXPECT_EQ(dlg.ListaPk().NumElementos(), 0) << "no interval, no element starts";
        AceptarTitulo(d);
    });
    CReplateoPkDespEntDatosDlg entrada;
    entrada.DoModal();
    EXPECT_TRUE(cuadros.Texts().empty());
    EXPECT_DOUBLE_EQ(UltimoIntervaloPkDesp, 12.5) << "an interval not used is not remembered";
}

TEST_F(EntradasDemo, WithoutCrossSectionsTheListAndThePickAreOffButNotTheThickness)
{
    // Done before the entry is created, so that it finds the project already without its sections.
    QuitarTransversales();
    dialogos.Expect(IDD_PK_DESPLAZAMIENTO, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_PD_TRANSVERSAL));
        EXPECT_FALSE(d.Enabled(IDC_PD_VER_TRANSVERSAL));
        EXPECT_TRUE(d.Enabled(IDC_PD_ESPESOR)) << "the vertical alignment gives elevations";
        EXPECT_TRUE(d.Items(IDC_PD_TRANSVERSAL).empty());
        d.End(IDCANCEL);
    });
    CReplateoPkDespEntDatosDlg entrada;
    entrada.DoModal();

    // The chainage-and-code entry needs them: a warning, and it closes.
    CRepPkCodEntDtDlg codigo;
    // No script is queued for this dialog: DoModal has to come back by itself, with IDCANCEL and
    // one warning.
    EXPECT_EQ(codigo.DoModal(), IDCANCEL);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(1, 7, 164)});
}

// Only the description question is seeded, as it is the only value this entry remembers; the
// others must show their defaults. The section view is then opened twice from the entry, the
// second time starting from what the first pick left.
TEST_F(EntradasDemo, ChainageAndCodeForgetsAllButTheDescriptionQuestion)
{
    UltimoPedirCodigoPkCod = 1;
    dialogos.Expect(IDD_PK_CODIGO, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PC_PK_INICIAL), "0.000");
        EXPECT_EQ(d.Text(IDC_PC_INTERVALO), "10.000");
        EXPECT_TRUE(d.Checked(IDC_PC_USAR_INTERVALO));
        EXPECT_TRUE(d.Checked(IDC_PC_SINGULARES));
        EXPECT_TRUE(d.Checked(IDC_PC_PEDIR_CODIGO));
        EXPECT_FALSE(d.Visible(IDC_PC_EJE_LADO));
        EXPECT_FALSE(d.Visible(IDC_PC_PK_FINAL));

        // The view opens at the start chainage: one that does not read whole
        // is refused, the view not opened.
        d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
        for (const char* tecleado : TEXTOS_NO_NUMERO) {
            SCOPED_TRACE(tecleado);
            d.SetText(IDC_PC_PK_INICIAL, tecleado);
            // No script for the section view is queued at this point: a view opened by one of
            // these texts would have nothing to drive it. The refusal must also bring the focus
            // back to the start chainage.
            d.Click(IDC_PC_VER_TRANSVERSAL);
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{AvisoNoNumero()});
            // The texts of the message boxes pile up, and each pass expects exactly one.
            cuadros.shown.clear();
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_PC_PK_INICIAL));
        }
        d.SetText(IDC_PC_PK_INICIAL, "0.000");

        // The section view's pick: the slope end on the left at 140...
        dialogos.Expect(IDD_DIBUJAR_TRA, [](DialogDriver& v) {
            auto& vista = dynamic_cast<CDibujarTraDLG&>(v.Dialog());
            // A pick made while the view still fills would go with its filling.
            ASSERT_TRUE(v.WaitUntil([&] { return !vista.Rellenando(); }, 30000));
            EXPECT_EQ(vista.CambiarFichero, 0) << "no other file offered";
            EXPECT_DOUBLE_EQ(vista.PkInicial, 0.0);
            // The pick is handed back as text in these three members, read by the entry once the
            // view ends with IDOK. The sign of the offset gives the side: -6.430 checks the left,
            // while 0.000 in the second pick leaves both sides unchecked.
            vista.CodigoElegido = "TALUD";
            vista.DesplazamientoElegido = "-6.430";
            vista.PkElegido = "140.000";
            v.End(IDOK);
        });
        d.Click(IDC_PC_VER_TRANSVERSAL);
        EXPECT_EQ(d.Text(IDC_PC_PK_INICIAL), "140.000");
        EXPECT_EQ(d.Text(IDC_PC_CODIGO), "TALUD");
        EXPECT_TRUE(d.Checked(IDC_PC_IZQUIERDA));
        // ...then an axis point: no side.
        dialogos.Expect(IDD_DIBUJAR_TRA, [](DialogDriver& v) {
            auto& vista = dynamic_cast<CDibujarTraDLG&>(v.Dialog());
            ASSERT_TRUE(v.WaitUntil([&] { return !vista.Rellenando(); }, 30000));
            // The first pick wrote 140.000 into the start field, and the view opens at whatever
            // that field holds.
            EXPECT_DOUBLE_EQ(vista.PkInicial, 140.0);
            vista.CodigoElegido = "EJE";
            vista.DesplazamientoElegido = "0.000";
            vista.PkElegido = "160.000";
            v.End(IDOK);
        });
        d.Click(IDC_PC_VER_TRANSVERSAL);
        EXPECT_FALSE(d.Checked(IDC_PC_IZQUIERDA));
        EXPECT_FALSE(d.Checked(IDC_PC_DERECHA));
        // A start off the alignment is refused; a code is any name.
        d.SetText(IDC_PC_PK_INICIAL, "-1");
        // Refused with a single warning, and the entry stays open for the corrected values below.
        d.ClickCaptionButton(0);
        EXPECT_EQ(cuadros.Texts().size(), 1u);
        cuadros.shown.clear();
        d.SetText(IDC_PC_PK_INICIAL, "140");
        d.SetText(IDC_PC_CODIGO, "BORDE");
        // The interval is on by default, so this click turns it off; the singular points stay on
        // and are the only source of the list.
        d.Click(IDC_PC_USAR_INTERVALO);
        d.ClickCaptionButton(0);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkCodEtDlg&>(d.Dialog());
        EXPECT_EQ(dlg.Lado(), 1) << "no side chosen: the right";
        // The entry was given a code and no offset: the 3.5 is found from "BORDE" in the section
        // at the start chainage.
        EXPECT_DOUBLE_EQ(dlg.Desplazamiento(), 3.5) << "the right edge at 140";
        EXPECT_STREQ(dlg.Codigo(), "BORDE");
        // No interval: the element starts only.
        EXPECT_EQ(dlg.ListaPk().NumElementos(), 6);
        AceptarTitulo(d);
    });
    CRepPkCodEntDtDlg entrada;
    entrada.DoModal();
    EXPECT_EQ(UltimoPedirCodigoPkCod, 1);
}

// Both entries are cancelled as soon as they open; the counter shows that each was reached, and no
// warning may appear on the way.
TEST_F(EntradasDemo, TheOlderRoadMenuOpensBothEntries)
{
    int abiertas = 0;
    dialogos.Expect(IDD_PK_DESPLAZAMIENTO, [&](DialogDriver& d) {
        ++abiertas;
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_PK_CODIGO, [&](DialogDriver& d) {
        ++abiertas;
        d.End(IDCANCEL);
    });
    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel");
    // This script is queued last although its dialog opens first, so scripts are matched by dialog
    // template and not by their place in the queue. The two actions run inside it because they
    // take the open menu as their parent.
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        ReplanteoPkDesplazamiento(&menu, 0);
        ReplanteoPkCodigo(&menu, 0);
        d.End(IDOK);
    });
    menu.DoModal();
    EXPECT_EQ(abiertas, 2);
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(EntradasDemo, AZeroPoleHeightIsQuestionedOnce)
{
    AlturaPrisma = 0.0;
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        PonerJalon(PuntoRectaDemo(100, 0, 714.5 - ALTURA_JALON_DEMO));
        // Answering No gives the reading up, so the measured point keeps its "no value" mark. The
        // height is still 0 at the second press, which measures without asking again.
        cuadros.answers = {IDNO};
        d.Click(IDC_RK_MEDIR);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 9, 132)});
        cuadros.shown.clear();
        EXPECT_EQ(dlg.Medido().x, SIN_VALOR_REPLANTEO) << "not measured";
        d.Click(IDC_RK_MEDIR);
        EXPECT_TRUE(cuadros.Texts().empty()) << "asked once";
        EXPECT_NEAR(dlg.PkMedido(), 100.0, 0.01);
        AceptarTitulo(d);
    });
    // Opened directly with its data, without the entry dialog.
    CReplanteoPkdEtDlg dlg;
    dlg.FijarDatos(0, 100.0, 460.0, 10.0, 0.0, 0.0, 1, 0, 0);
    dlg.DoModal();
}

} // namespace
} // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// A temporary alignment (a polyline's) handed to the entry: the stake-out
// runs on it and the project file stays as it was. The "no file" line of
// the section list takes no cross sections.
TEST_F(EntradasDemo, ATemporaryAlignmentIsUsedWithoutTouchingTheProject)
{
    const std::string eje = demo + "__HA__.eje";
    const std::string rasante = demo + "__VA__.eje";
    // A straight of 100 m running due north: x stays at 356200 and y goes from 4613500 to 4613600.
    // The grade below climbs from 714 to 716 over the same length. At chainage 50 the target is
    // therefore y 4613550 and z 715, as checked in the stake-out.
    platform::ReplaceFileContents(eje, "0.000 356200.000 4613500.000 0.0000 0.000 0.000\n"
                                       "100.000 356200.000 4613600.000 0.0000 0.000 0.000\n");
    platform::ReplaceFileContents(rasante, "0.000 714.000 0.000 0.000 0.000\n100.000 716.000 0.000 0.000 0.000\n");
    // Kept to compare the whole project file once the stake-out has closed.
    const std::string proyecto = Leer("demo.prj");
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_PK_DESPLAZAMIENTO, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PD_EJE), "Fichero: __HA__.eje");
        d.SetText(IDC_PD_PK_INICIAL, "50");
        d.Select(IDC_PD_TRANSVERSAL, 0);
        EXPECT_FALSE(d.Enabled(IDC_PD_VER_TRANSVERSAL));
        d.ClickCaptionButton(0);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_REPLANTEO_PK, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPkdEtDlg&>(d.Dialog());
        EXPECT_NEAR(dlg.Objetivo().x, 356200.0, 1e-6);
        EXPECT_NEAR(dlg.Objetivo().y, 4613550.0, 1e-6);
        EXPECT_NEAR(dlg.Objetivo().z, 715.0, 1e-6) << "the temporary grade, not the demo's sections";
        // The list covers the whole alignment every 10 m and does not begin at the start chainage
        // of 50. Chainage 0 is both a multiple of the interval and the start of the element, yet
        // it appears once.
        EXPECT_EQ(Lista(dlg.ListaPk()), (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        AceptarTitulo(d);
    });
    CReplateoPkDespEntDatosDlg entrada;
    // Set before DoModal, since the entry already shows the alignment's file name when it opens.
    entrada.FijarEjeTemporal(eje.c_str(), rasante.c_str());
    entrada.DoModal();
    EXPECT_EQ(Leer("demo.prj"), proyecto);
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
} // namespace ostrel::testing
