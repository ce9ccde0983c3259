// The offset and section-code entry of the road stake-out, through the two
// openers of the stake-out part, and the reference-code dialog: what is
// shown, what is handed back on OK, on an emptied field and on cancel, the
// ">>" button offered only for a section of the set, and a point picked on
// the cross-section view.
#include <string>

#include "app/Formato.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CCodigoRefDlg.h"
#include "stakeout/CDesplamientoDlg.h"
#include "stakeout/CReplanteoComunEt.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ObraCarretera.h"
#include "tests/roadwork/TextosNoNumero.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each line holds chainage, offset, elevation and code. There are sections at 20 and 40 and none
// between. CUNETA at -0.500 gives the set an offset between -1 and 0, which the side test relies
// on.
const char* const SECCIONES = "20.000 -7.250 99.000 PIE_I\n20.000 -0.500 100.000 CUNETA\n20.000 0.000 100.100 EJE\n"
                              "20.000 6.000 99.500 PIE_D\n40.000 -5.000 101.000 PIE_I\n40.000 5.000 101.000 PIE_D\n";

// Tests reach the dialogs through comun, whose chainage of 20 is a section of the set, so the
// \">>\" button is on offer unless a test arranges otherwise. The scripts of the nested view are
// registered with the same dialogos object as those of the entry.
class EntradaDesplazamiento : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        obra = std::make_unique<ObraCarretera>();
        obra->Transversales("obra.tra", SECCIONES);
        // The stake-out part reads the catalogues: made once they are set.
        comun = std::make_unique<CReplanteoComunEt>();
        comun->transversales.Leer(obra->Ruta("obra.tra").c_str());
        comun->pk = 20.0;
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the stake-out part goes first, then the
        // project it was built on, and the base environment last.
        comun.reset();
        obra.reset();
        EntornoEquipo::TearDown();
    }

    // The cross-section view closes with OK after a point was picked there.
    void ElegirEnVista(const char* codigo, const char* desplazamiento, const char* pk)
    {
        // This only registers the script, so it must be called before the click that opens the
        // view. The captures are copies because the script runs after this function has returned;
        // the texts pointed to must still exist then.
        dialogos.Expect(IDD_DIBUJAR_TRA, [=](DialogDriver& d) {
            auto& vista = dynamic_cast<CDibujarTraDLG&>(d.Dialog());
            // The view fills itself after opening. The pick waits for that to finish, for at most
            // 5000 ms, so that the filling cannot interfere with the values set below.
            ASSERT_TRUE(d.WaitUntil([&] { return !vista.Rellenando(); }, 5000));
            EXPECT_EQ(vista.CambiarFichero, 0) << "no change of file from here";
            EXPECT_DOUBLE_EQ(vista.PkActual, 20.0) << "opened at the entry's chainage";
            // The pick is simulated by writing the fields the view hands back, without touching
            // the drawing.
            vista.CodigoElegido = codigo;
            vista.DesplazamientoElegido = desplazamiento;
            vista.PkElegido = pk;
            AceptarTitulo(d);
        });
    }

    // Held by pointer so that both can be created after the base SetUp and destroyed before the
    // base TearDown.
    std::unique_ptr<ObraCarretera> obra;
    std::unique_ptr<CReplanteoComunEt> comun;
    ScriptedDialogs dialogos;
};

TEST_F(EntradaDesplazamiento, AnOffsetIsShownWithThreeDecimalsAndAnEmptiedFieldGivesItBack)
{
    // All three cases start from 2.5, so an emptied field and a cancel leave the same value and
    // differ only in the result, 1 against 0.
    struct Caso {
        const char* porque;
        const char* tecleado;  // nullptr: cancelled
        int resultado;
        double valor;
    } casos[] = {
        {"a new offset typed", "-7.25", 1, -7.25},
        {"the field emptied: the value it was given", "", 1, 2.5},
        {"cancelled: nothing changes", nullptr, 0, 2.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        dialogos.Expect(IDD_DESPLAZAMIENTO, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), U(LeeMensaje(2, 10, 41)));
            EXPECT_EQ(d.Text(IDC_DS_ETIQUETA), U(LeeMensaje(2, 10, 42)));
            EXPECT_EQ(d.Text(IDC_DS_VALOR), "2.500");
            EXPECT_TRUE(d.Visible(IDC_DS_SECCION)) << "20 is a section of the set";
            // This compares pointers, not texts: it holds for the first row alone, so the screen
            // is saved once.
            if (c.porque == casos[0].porque)
                d.SaveScreen("entrada_desplazamiento");
            if (c.tecleado == nullptr) {
                d.End(IDCANCEL);
                return;
            }
            d.SetText(IDC_DS_VALOR, c.tecleado);
            d.ClickCaptionButton(0);
        });
        double valor = 2.5;
        EXPECT_EQ(comun->PedirDesplazamiento(&valor, nullptr), c.resultado);
        EXPECT_DOUBLE_EQ(valor, c.valor);
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// An offset is read whole or refused in the entry, its warning shown and the
// cursor left in the field, until it reads; a code takes any of those texts.
TEST_F(EntradaDesplazamiento, AnOffsetThatDoesNotReadWholeIsRefusedInTheEntry)
{
    for (const char* tecleado : TEXTOS_NO_NUMERO) {
        SCOPED_TRACE(tecleado);
        cuadros.shown.clear();
        dialogos.Expect(IDD_DESPLAZAMIENTO, [&](DialogDriver& d) {
            // The opening has to settle its own focus first; otherwise it could move the cursor
            // after the test has placed it.
            d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
            d.SetText(IDC_DS_VALOR, tecleado);
            // The cursor is moved off the field so that the refusal has to bring it back for the
            // check below to pass.
            d.Focus(IDC_DS_SECCION);
            d.ClickCaptionButton(0);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the entry stays open";
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{AvisoNoNumero()});
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_DS_VALOR));
            EXPECT_EQ(d.Text(IDC_DS_VALOR), tecleado) << "left to be mended";
            // The same dialog is then mended and accepted, which proves that a refusal leaves the
            // entry usable.
            d.SetText(IDC_DS_VALOR, "-4.5");
            d.ClickCaptionButton(0);
        });
        double valor = 2.5;
        EXPECT_EQ(comun->PedirDesplazamiento(&valor, nullptr), 1);
        EXPECT_DOUBLE_EQ(valor, -4.5);

        // The same text now goes in as a section code and has to come back unchanged.
        dialogos.Expect(IDD_DESPLAZAMIENTO, [&](DialogDriver& d) {
            d.SetText(IDC_DS_VALOR, tecleado);
            d.ClickCaptionButton(0);
        });
        char codigo[256] = "BORDE";
        int lado = 1;
        EXPECT_EQ(comun->PedirCodigoSeccion(codigo, &lado, nullptr), 1);
        EXPECT_STREQ(codigo, tecleado) << "a code is any name";
        // Still the one warning from the offset entry: the code entry must not add another.
        EXPECT_EQ(cuadros.Texts().size(), 1u);
    }
}

TEST_F(EntradaDesplazamiento, SectionButtonOnlyForAChainageThatIsASectionOfTheSet)
{
    // The last case uses chainage 20, which the filled set does contain, so the button can only be
    // hidden there because the set is empty.
    struct Caso {
        const char* porque;
        double pk;
        bool vacio;
        bool visible;
    } casos[] = {
        {"a section of the set", 40.0, false, true},
        {"between two sections", 30.0, false, false},
        {"no chainage", PK_DESPLAZAMIENTO_NINGUNO, false, false},
        {"an empty set", 20.0, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        // The dialog is set up directly here, without the opener, so that the chainage and the set
        // can be varied independently.
        CDesplamientoDlg dlg;
        dlg.modo = MODO_DESPLAZAMIENTO;
        dlg.pk = c.pk;
        if (!c.vacio)
            dlg.transversales = comun->transversales;
        dialogos.Expect(IDD_DESPLAZAMIENTO, [&](DialogDriver& d) {
            EXPECT_EQ(d.Visible(IDC_DS_SECCION), c.visible);
            d.End(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(EntradaDesplazamiento, WithoutAModeTheEntryClosesAsCancelled)
{
    // The mode is deliberately left at its initial value. The entry must then end with IDCANCEL
    // and keep the text it was given.
    CDesplamientoDlg dlg;
    std::snprintf(dlg.valor, sizeof dlg.valor, "%s", "1.000");
    // The script is there for the failing case only: if the entry does stay open, it reports that
    // and closes it, so the test does not hang in DoModal.
    dialogos.Allow(IDD_DESPLAZAMIENTO, [](DialogDriver& d) {
        ADD_FAILURE() << "the entry stayed open";
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_STREQ(dlg.valor, "1.000");
}

TEST_F(EntradaDesplazamiento, AnOffsetPickedOnTheSectionFillsTheField)
{
    dialogos.Expect(IDD_DESPLAZAMIENTO, [&](DialogDriver& d) {
        // The view's script is registered while the entry is already running. The click on the
        // next line opens the view on top of the entry, and both have to be closed in turn.
        ElegirEnVista("PIE_I", "-7.25", "20.000");
        d.Click(IDC_DS_SECCION);
        // The view gave back \"-7.25\"; the field shows it with three decimals, as it does an
        // offset given at opening.
        EXPECT_EQ(d.Text(IDC_DS_VALOR), "-7.250");
        d.ClickCaptionButton(0);
    });
    double valor = 2.5;
    EXPECT_EQ(comun->PedirDesplazamiento(&valor, nullptr), 1);
    EXPECT_DOUBLE_EQ(valor, -7.25);
}

// The side follows the sign of the picked point's offset read as a real:
// left for any negative offset, including those between -1 and 0.
TEST_F(EntradaDesplazamiento, ACodePickedOnTheSectionGivesItsSideByTheSignOfItsOffset)
{
    // CUNETA is the telling case: cut to an integer, -0.500 would become 0 and land on the right,
    // while read as a real it is negative and gives side 0. An offset of exactly zero, as on EJE,
    // counts as right.
    struct Caso {
        const char* codigo;
        const char* desplazamiento;
        int lado;
    } casos[] = {
        {"PIE_I", "-7.250", 0},
        {"CUNETA", "-0.500", 0},
        {"EJE", "0.000", 1},
        {"PIE_D", "6.000", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.Expect(IDD_DESPLAZAMIENTO, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), U(LeeMensaje(2, 10, 40)));
            EXPECT_EQ(d.Text(IDC_DS_ETIQUETA), U(LeeMensaje(2, 2, 86)));
            EXPECT_EQ(d.Text(IDC_DS_VALOR), "BORDE");
            ElegirEnVista(c.codigo, c.desplazamiento, "20.000");
            d.Click(IDC_DS_SECCION);
            EXPECT_EQ(d.Text(IDC_DS_VALOR), c.codigo);
            d.ClickCaptionButton(0);
        });
        char codigo[256] = "BORDE";
        // The starting side is the opposite of the expected one, so a side that is never written
        // fails the test.
        int lado = 1 - c.lado;
        EXPECT_EQ(comun->PedirCodigoSeccion(codigo, &lado, nullptr), 1);
        EXPECT_STREQ(codigo, c.codigo);
        EXPECT_EQ(lado, c.lado);
    }
}

// The view cancelled, or closed with OK before anything was picked on it,
// changes nothing; the entry cancelled then keeps code and side.
TEST_F(EntradaDesplazamiento, ACancelledPickOrEntryLeavesCodeAndSide)
{
    // Closing the view with OK does not by itself mean that a point was chosen, so both ways out
    // have to leave the entry as it was.
    for (const bool aceptarSinElegir : {false, true}) {
        SCOPED_TRACE(aceptarSinElegir ? "view closed with OK, nothing picked" : "view cancelled");
        dialogos.Expect(IDD_DESPLAZAMIENTO, [&](DialogDriver& d) {
            // This inner script checks and closes the view only. The outer one goes on after its
            // click returns, and then cancels the entry.
            dialogos.Expect(IDD_DIBUJAR_TRA, [&](DialogDriver& v) {
                auto& vista = dynamic_cast<CDibujarTraDLG&>(v.Dialog());
                ASSERT_TRUE(v.WaitUntil([&] { return !vista.Rellenando(); }, 5000));
                if (aceptarSinElegir)
                    AceptarTitulo(v);
                else
                    CancelarTitulo(v);
            });
            d.Click(IDC_DS_SECCION);
            EXPECT_EQ(d.Text(IDC_DS_VALOR), "BORDE") << "no pick changes nothing";
            d.End(IDCANCEL);
        });
        char codigo[256] = "BORDE";
        int lado = 0;
        EXPECT_EQ(comun->PedirCodigoSeccion(codigo, &lado, nullptr), 0);
        EXPECT_STREQ(codigo, "BORDE");
        EXPECT_EQ(lado, 0);
    }
}

// Adds nothing to the fixture; it gives the tests of the reference-code dialog a suite name of
// their own.
class CodigoReferencia : public EntradaDesplazamiento {};

TEST_F(CodigoReferencia, CodeAndSetbackAreShownAndReadBackOnOk)
{
    CCodigoRefDlg dlg;
    // The members are filled in before DoModal, which shows them. The setback is not set here, so
    // the 0.000 expected below is the dialog's own initial value.
    std::snprintf(dlg.codigo, sizeof dlg.codigo, "%s", "BORDE");
    dialogos.Expect(IDD_CODIGO_REFERENCIA, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CF_CODIGO), "BORDE");
        EXPECT_EQ(d.Text(IDC_CF_RETRANQUEO), "0.000");
        EXPECT_EQ(d.Text(IDC_CF_ETIQUETA_RETRANQUEO), U(LeeMensaje(0, 1, 64)));
        // The cancel button is hidden, so these tests close the dialog through its title bar.
        EXPECT_FALSE(d.Visible(IDC_CF_CANCELAR));
        d.SaveScreen("codigo_referencia");
        d.SetText(IDC_CF_CODIGO, "CUNETA");
        d.SetText(IDC_CF_RETRANQUEO, "-0.35");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.codigo, "CUNETA");
    EXPECT_DOUBLE_EQ(dlg.retranqueo, -0.35);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(CodigoReferencia, ABadFieldIsRefusedWithItsWarningAndTheFocusOnIt)
{
    // Exactly the longest code accepted; one more character is refused, with a warning built from
    // two catalogue texts around the number 256.
    const std::string largo(256, 'C');
    struct Caso {
        const char* porque;
        std::string codigo;
        const char* retranqueo;
        std::string aviso;  // empty: accepted
        int foco;
    } casos[] = {
        {"a code of 256 characters", largo, "0.5", "", 0},
        {"a code of 257 characters", largo + "C", "0.5",
         FormatearTexto("%s%d%s", LeeMensaje(2, 9, 18), 256, LeeMensaje(2, 9, 17)), IDC_CF_CODIGO},
        {"a code with '/'", "A/B", "0.5", LeeMensaje(2, 9, 15), IDC_CF_CODIGO},
        {"a code with '|'", "A|B", "0.5", LeeMensaje(2, 9, 15), IDC_CF_CODIGO},
        {"an empty setback", "BORDE", "", LeeMensaje(2, 9, 19), IDC_CF_RETRANQUEO},
        {"a setback that is no number", "BORDE", "1,5", LeeMensaje(2, 9, 20), IDC_CF_RETRANQUEO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        CCodigoRefDlg dlg;
        std::snprintf(dlg.codigo, sizeof dlg.codigo, "%s", "ANTES");
        // These starting values differ from what the cases type, so a refused dialog that had
        // already copied a field into its members would be noticed.
        dlg.retranqueo = 1.25;
        // The boxes shown add up over the loop, so they are cleared for the exact comparison at
        // the end of each case.
        cuadros.shown.clear();
        dialogos.Expect(IDD_CODIGO_REFERENCIA, [&](DialogDriver& d) {
            d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
            d.SetText(IDC_CF_CODIGO, c.codigo);
            d.SetText(IDC_CF_RETRANQUEO, c.retranqueo);
            // The focus elsewhere, so that the refusal has to move it.
            d.Focus(c.foco == IDC_CF_CODIGO ? IDC_CF_RETRANQUEO : IDC_CF_CODIGO);
            AceptarTitulo(d);
            // An accepted dialog has ended by now, so the checks on an open one and the cancel
            // below apply only to refusals.
            if (c.aviso.empty())
                return;
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(c.foco));
            CancelarTitulo(d);
        });
        if (c.aviso.empty()) {
            EXPECT_EQ(dlg.DoModal(), IDOK);
            EXPECT_EQ(std::string(dlg.codigo), c.codigo);
            EXPECT_DOUBLE_EQ(dlg.retranqueo, 0.5);
            EXPECT_THAT(cuadros.Texts(), IsEmpty());
        } else {
            EXPECT_EQ(dlg.DoModal(), IDCANCEL);
            // Exactly one warning is expected, so the check has to stop at the first bad field.
            EXPECT_THAT(cuadros.Texts(), ElementsAre(c.aviso));
            // Code and setback are written back together or not at all: with an unreadable setback
            // the valid code BORDE must not replace ANTES either.
            EXPECT_STREQ(dlg.codigo, "ANTES");
            EXPECT_DOUBLE_EQ(dlg.retranqueo, 1.25);
        }
    }
}

} // namespace
} // namespace ostrel::testing
