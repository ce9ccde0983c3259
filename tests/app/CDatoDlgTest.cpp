// The one-value dialog: what the caller reads back after OK, after cancel
// and after a text that is no valid name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Catalogos.h"
#include "MessageBoxRecorder.h"
#include "app/Configuracion.h"
#include "app/dialogs/CDatoDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

// The catalogues have to be loaded for the whole test, since the expected warnings are read from
// them with LeeMensaje. The recorder keeps the boxes shown, and the scripts act as the user inside
// DoModal.
class CDatoDlgTest : public ::testing::Test {
protected:
    // The status line is off, so that closing a dialog does not depend on its worker.
    void SetUp() override { ConfiguracionActual.mostrarBarraEstado = 0; }

    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    ScriptedDialogs dialogos;
};

TEST_F(CDatoDlgTest, CallerReadsTheTypedTextOrItsOwn)
{
    // One round of the dialog: what is typed, how DoModal ends and what the caller then finds in
    // Valor.
    struct Caso {
        const char* por;
        const char* tecleado;  // nullptr: cancelled
        INT_PTR fin;
        const char* valor;
    };
    const Caso casos[] = {
        {"a number, parsed by the caller", "-12.5", IDOK, "-12.5"},
        {"a name", "obra norte", IDOK, "obra norte"},
        {"an empty edit keeps the caller's text", "", IDOK, "1.500"},
        {"cancelled", nullptr, IDCANCEL, "1.500"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        CDatoDlg dlg;
        std::strcpy(dlg.Titulo, "Altura");
        std::strcpy(dlg.Etiqueta, "Alt. prisma");
        // Valor serves both ways: it is the text the edit starts with and the place where the
        // caller reads the result, so it is filled before DoModal.
        std::strcpy(dlg.Valor, "1.500");
        dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_DATO_ETIQUETA), "Alt. prisma");
            EXPECT_EQ(d.Text(IDC_DATO_VALOR), "1.500");
            // A null pointer stands for cancelling, because an empty string is a case of its own:
            // it is typed and accepted.
            if (c.tecleado == nullptr) {
                CancelarTitulo(d);
                return;
            }
            d.SetText(IDC_DATO_VALOR, c.tecleado);
            AceptarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), c.fin);
        EXPECT_STREQ(dlg.Valor, c.valor);
    }
    EXPECT_TRUE(cuadros.shown.empty());
}

TEST_F(CDatoDlgTest, TextThatIsNoValidNameKeepsTheDialogOpen)
{
    CDatoDlg dlg;
    std::strcpy(dlg.Titulo, "Nuevo proyecto");
    std::strcpy(dlg.Etiqueta, "Nombre");
    dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
        // The initial focus must have arrived first, or it could be taken for the focus that the
        // refusal gives back.
        d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
        d.SetText(IDC_DATO_VALOR, "a/b");
        // The slash makes the name invalid, so this first accept leaves the dialog running. The
        // second one, with a valid name, ends it, and just one warning has been shown by then.
        AceptarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_DATO_VALOR));
        d.SetText(IDC_DATO_VALOR, "obra_2");
        d.SaveScreen("dato_nombre_scale1", 1);
        d.SaveScreen("dato_nombre_scale2", 2);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.Valor, "obra_2");
    ASSERT_EQ(cuadros.shown.size(), 1u);
    EXPECT_EQ(cuadros.shown[0].text, LeeMensaje(2, 9, 15));
}

// Asked for a number within limits: what is no number, or lies beyond them,
// is refused in the dialog; an emptied edit gives back the caller's value.
TEST_F(CDatoDlgTest, ANumberAskedIsReadWholeWithinItsLimits)
{
    // The warning joins the catalogue's text and the limit written with three decimals, although
    // Maximo is given as 100.0.
    const std::string maximo = std::string(LeeMensaje(2, 9, 18)) + "100.000";
    // The cases cover both sides of the limits: -100 lies on one and is taken, 100.001 is just
    // past the other and is refused. "1.8o" must not be read as 1.8 by stopping at the letter.
    const struct {
        const char* tecleado;
        INT_PTR fin;
        const char* valor;
        std::string aviso;  // empty: none
    } casos[] = {
        {"1.8", IDOK, "1.8", ""},
        {"", IDOK, "1.500", ""},
        {"-100", IDOK, "-100", ""},
        {"1.8o", IDCANCEL, "1.500", LeeMensaje(2, 9, 20)},
        {"99999999999999999999", IDCANCEL, "1.500", maximo},
        {"100.001", IDCANCEL, "1.500", maximo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        // The recorder is shared by the cases and would otherwise still hold the previous warning.
        cuadros.shown.clear();
        CDatoDlg dlg;
        std::strcpy(dlg.Etiqueta, "Alt. prisma");
        std::strcpy(dlg.Valor, "1.500");
        // This asks for a real number; Minimo and Maximo then bound it, both limits included.
        dlg.Numero = CAMPO_REAL;
        dlg.Minimo = -100.0;
        dlg.Maximo = 100.0;
        dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
            d.SetText(IDC_DATO_VALOR, c.tecleado);
            AceptarTitulo(d);
            // An accepted value has already ended the dialog, so its controls are left alone. A
            // refused one leaves it open and it has to be cancelled, which is why those cases
            // expect IDCANCEL and the caller's 1.500.
            if (!platform::IsModalRunning(d.Dialog()))
                return;
            CWnd* campo = d.Dialog().GetDlgItem(IDC_DATO_VALOR);
            // The focus may come back to the edit a little after the warning closes, so it is
            // waited for.
            EXPECT_TRUE(d.WaitUntil([campo] { return CWnd::GetFocus() == campo; }, 3000));
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), c.fin);
        EXPECT_STREQ(dlg.Valor, c.valor);
        if (c.aviso.empty())
            EXPECT_TRUE(cuadros.shown.empty());
        else
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso});
    }
}

// A text with a length limit: one past it is refused in the dialog with the
// limit, the cursor left in the edit; one at it is taken whole.
TEST_F(CDatoDlgTest, ATextPastItsLengthKeepsTheDialogOpen)
{
    // Here the limit stands between two catalogue texts, as a number of characters.
    const std::string maximo = std::string(LeeMensaje(2, 9, 18)) + "29" + LeeMensaje(2, 9, 17);
    const struct {
        std::string tecleado;
        INT_PTR fin;
        std::string aviso;  // empty: none
    } casos[] = {
        {std::string(29, 'A'), IDOK, ""},
        {std::string(30, 'A'), IDCANCEL, maximo},
        {std::string(300, 'A'), IDCANCEL, maximo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado.size());
        cuadros.shown.clear();
        CDatoDlg dlg;
        std::strcpy(dlg.Etiqueta, "Nombre del punto");
        dlg.LongitudMaxima = 29;
        dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
            d.SetText(IDC_DATO_VALOR, c.tecleado);
            AceptarTitulo(d);
            if (c.fin == IDOK)
                return;
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
            // Even the 300 characters stay in the edit: the limit is checked on accepting and does
            // not cut the typing.
            EXPECT_EQ(d.Text(IDC_DATO_VALOR), c.tecleado) << "what was typed stays to be mended";
            CWnd* campo = d.Dialog().GetDlgItem(IDC_DATO_VALOR);
            EXPECT_TRUE(d.WaitUntil([campo] { return CWnd::GetFocus() == campo; }, 3000));
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), c.fin);
        // Valor was never filled by the caller here, so cancelling leaves it empty.
        EXPECT_EQ(std::string(dlg.Valor), c.fin == IDOK ? c.tecleado : "");
        if (c.aviso.empty())
            EXPECT_TRUE(cuadros.shown.empty());
        else
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso});
    }
}

TEST_F(CDatoDlgTest, LongTextIsCutToTheValueBuffer)
{
    // The buffer must have LONGITUD_DATO characters, the size to which AceptarDato cuts.
    char valor[LONGITUD_DATO] = "previo";
    const std::string largo(300, 'x');
    // Called directly, without the dialog: 1 means the text was taken, 0 that it was refused. Of
    // the 300 characters LONGITUD_DATO - 1 remain, leaving room for the closing zero.
    EXPECT_EQ(AceptarDato(largo.c_str(), valor), 1);
    EXPECT_EQ(std::string(valor), std::string(LONGITUD_DATO - 1, 'x'));
    EXPECT_EQ(AceptarDato("x:y", valor), 0);
    EXPECT_EQ(std::string(valor), std::string(LONGITUD_DATO - 1, 'x')) << "a refused text changes nothing";
}

} // namespace
} // namespace ostrel::testing
