// The harness's check of every saved screen: a text its control cuts (a
// label, a check box running into the window's edge, a button, a group's
// title, a list's cell or column title, a combo box's entry, blanks and all)
// or a title bar that shows no title is named; a dialog where every text
// shows whole gives nothing. One static text checked alone reads as not shown
// when it is cut, hidden or has no room.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/CComboBox.h"
#include "platform/CListCtrl.h"
#include "platform/DialogTemplate.h"
#include "platform/testing/ScreenChecks.h"
#include "platform/testing/ScriptedDialogs.h"

using namespace ostrel::platform;
using namespace ostrel::testing;

namespace {

// Both templates use the same control ids, so a single dialog class can run on either and the
// findings can be compared by number.
constexpr int IDD_TEXTOS_CORTADOS = 9801;
constexpr int IDD_TEXTOS_ENTEROS = 9802;
constexpr int IDC_ETIQUETA = 100;
constexpr int IDC_CASILLA = 101;
constexpr int IDC_BOTON = 102;
constexpr int IDC_GRUPO = 103;
constexpr int IDC_LISTA = 104;
constexpr int IDC_COMBO = 105;

// Each control is too small for its text. The check box starts at 80 and is 40 wide, so it ends at
// 120, exactly the window's width. That is why it yields two findings, one for its own box and one
// for the window's edge.
OSTREL_DIALOG_TEMPLATE(9801) = {
    IDD_TEXTOS_CORTADOS, 120, 100, "Cortados", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_ETIQUETA, "Incremento X", 4, 14, 30, 9},
        {Ctl::CheckBox, IDC_CASILLA, "Pedir Codigo", 80, 26, 40, 10},
        {Ctl::PushButton, IDC_BOTON, "Lectura de Estaciones", 4, 40, 40, 14},
        {Ctl::GroupBox, IDC_GRUPO, "Calculo cota teorica", 50, 40, 30, 20},
        {Ctl::ListView, IDC_LISTA, "", 4, 62, 110, 34, LVS_REPORT | WS_BORDER},
        {Ctl::ComboBox, IDC_COMBO, "", 70, 12, 46, 40, CBS_DROPDOWNLIST | WS_VSCROLL},
    }};

// The same texts with room to spare: the check box now ends at 150 in a window 200 wide. The list
// column's width is not set here but given to the dialog's constructor.
OSTREL_DIALOG_TEMPLATE(9802) = {
    IDD_TEXTOS_ENTEROS, 200, 110, "Enteros", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_ETIQUETA, "Incremento X", 4, 14, 60, 9},
        {Ctl::CheckBox, IDC_CASILLA, "Pedir Codigo", 80, 26, 70, 10},
        {Ctl::PushButton, IDC_BOTON, "Lectura de Estaciones", 4, 40, 100, 14},
        {Ctl::GroupBox, IDC_GRUPO, "Calculo cota teorica", 110, 40, 86, 20},
        {Ctl::ListView, IDC_LISTA, "", 4, 62, 190, 40, LVS_REPORT | WS_BORDER},
        {Ctl::ComboBox, IDC_COMBO, "", 110, 12, 86, 40, CBS_DROPDOWNLIST | WS_VSCROLL},
    }};

// A dialog whose list holds a coordinate in a column of `ancho` pixels, whose
// combo box shows a server's name with its address pushed right by blanks,
// and which paints, or not, the title it names.
class CPruebaDlg : public CDialog {
public:
    // The members share their names with the parameters. Inside the initializers' parentheses the
    // parameter is meant, so the base class receives the argument and not a member that has no
    // value yet.
    CPruebaDlg(int plantilla, int ancho, bool pintaTitulo)
        : CDialog(plantilla), plantilla(plantilla), anchoColumna(ancho), pintaTitulo(pintaTitulo)
    {
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The control windows must exist before they can be attached, so this follows the base
        // call.
        lista.SubclassDlgItem(IDC_LISTA, this);
        lista.InsertColumn(0, "X", LVCFMT_LEFT, anchoColumna);
        lista.InsertItem(0, "4613469.587");
        combo.SubclassDlgItem(IDC_COMBO, this);
        // Four blanks push the address out of view. Only the template with small controls gets
        // this entry, so the other one has nothing to report.
        combo.AddString(plantilla == IDD_TEXTOS_CORTADOS ? "PNOA    #http://ign.es/wms"
                                                         : "PNOA");
        // The box shows no entry until one is selected.
        combo.SetCurSel(0);
        const RECT titulo{0, 0, 60, 12};
        // Tells the check where to expect a title. It must be the same 60 by 12 rectangle that
        // OnPaint fills, since the title there is painted by the dialog and is not a control with
        // a text.
        SetPaintedTitleArea(*this, titulo);
        return TRUE;
    }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 60, 12, RGB(0, 0, 255));
        // The blue bar is painted in either case. Leaving out only the text gives the bar without
        // a title that the check must name.
        if (pintaTitulo) {
            dc.SetTextColor(RGB(255, 255, 255));
            dc.SetBkMode(TRANSPARENT);
            dc.TextOut(2, 0, "Listado", 7);
        }
    }
    CListCtrl lista;
    CComboBox combo;
    int plantilla;
    int anchoColumna;
    bool pintaTitulo;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPruebaDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

std::vector<std::string> Revisar(int plantilla, int anchoColumna, bool pintaTitulo)
{
    ScriptedDialogs dialogos;
    std::vector<std::string> fallos;
    CPruebaDlg dlg(plantilla, anchoColumna, pintaTitulo);
    // Registered before DoModal, because the function runs while the dialog is open and is what
    // closes it. It writes into fallos, which outlives the dialog and is returned.
    dialogos.Expect(plantilla, [&](DialogDriver& d) {
        // Has to happen before End, while the controls are still on the screen to be measured.
        fallos = TextsNotShownWhole(d.Dialog());
        d.End(IDOK);
    });
    dlg.DoModal();
    return fallos;
}

// Looks for a part of a finding, so the wording around it may change without breaking the tests.
bool Nombra(const std::vector<std::string>& fallos, const std::string& parte)
{
    return std::any_of(fallos.begin(), fallos.end(),
                       [&](const std::string& f) { return f.find(parte) != std::string::npos; });
}

TEST(ScreenChecks, EveryCutTextAndAnEmptyTitleAreNamed)
{
    // 40 pixels are too few for the ten characters and the point of "4613469.587", and false
    // leaves the title bar blank.
    const std::vector<std::string> fallos = Revisar(IDD_TEXTOS_CORTADOS, 40, false);
    const struct {
        const char* que;
        std::string parte;
    } esperados[] = {
        {"a label narrower than its text", "control 100 \"Incremento X\": wider than its label"},
        {"a check box cut by its box", "control 101 \"Pedir Codigo\": wider than its box"},
        {"a check box's text at the window's edge", "control 101 \"Pedir Codigo\": runs into the window's right edge"},
        {"a button narrower than its text", "control 102 \"Lectura de Estaciones\": wider than its button"},
        {"a group narrower than its title", "control 103 \"Calculo cota teorica\": wider than its group's frame"},
        {"a coordinate wider than its column", "control 104 \"4613469.587\": wider than its column 0"},
        {"an address hidden behind blanks", "control 105 \"PNOA    #http://ign.es/wms\": wider than its combo box"},
        {"a title bar painted without its title", "its title bar shows no title"},
    };
    for (const auto& e : esperados)
        EXPECT_TRUE(Nombra(fallos, e.parte)) << e.que;
    // The loop alone would accept extra findings. Eight rows must mean eight findings, so a text
    // reported twice or wrongly fails here, with the whole list printed.
    EXPECT_EQ(fallos.size(), std::size(esperados)) << ::testing::PrintToString(fallos);
}

TEST(ScreenChecks, ADialogWhoseTextsAllFitGivesNothing)
{
    // Compares the whole list rather than its size, so a failure prints the texts that were
    // reported.
    EXPECT_EQ(Revisar(IDD_TEXTOS_ENTEROS, 120, true), std::vector<std::string>{});
}

TEST(ScreenChecks, OneTextIsShownOnlyWhenAPersonCanReadItWhole)
{
    // Each row changes one thing about a label that fits, and an empty answer means it is shown
    // whole. The narrow label's answer carries a line break where the text wraps at its blank. A
    // label without width or without height counts as having no room, whichever is missing.
    // MoveWindow takes pixels, not the template's units.
    const struct {
        const char* que;
        std::function<void(CWnd&)> cambio;
        std::string respuesta;
    } casos[] = {
        {"a label with room for its text", [](CWnd&) {}, ""},
        {"the same label too narrow", [](CWnd& c) { c.MoveWindow(6, 21, 30, 15); }, "Incremento\nX"},
        {"the label hidden", [](CWnd& c) { c.ShowWindow(SW_HIDE); }, "(hidden) Incremento X"},
        {"the label with no width", [](CWnd& c) { c.MoveWindow(6, 21, 0, 15); }, "(zero-sized) Incremento X"},
        {"the label with no height", [](CWnd& c) { c.MoveWindow(6, 21, 90, 0); }, "(zero-sized) Incremento X"},
    };
    for (const auto& caso : casos) {
        ScriptedDialogs dialogos;
        // A new dialog for each row, so one change does not carry over into the next.
        CPruebaDlg dlg(IDD_TEXTOS_ENTEROS, 120, true);
        dialogos.Expect(IDD_TEXTOS_ENTEROS, [&](DialogDriver& d) {
            // Done inside the script because the label has no window until the dialog is open.
            caso.cambio(*dlg.GetDlgItem(IDC_ETIQUETA));
            // EXPECT and not ASSERT: an assertion that returned here would skip End and leave the
            // dialog open.
            EXPECT_EQ(d.TextNotShown(IDC_ETIQUETA), caso.respuesta) << caso.que;
            d.End(IDOK);
        });
        dlg.DoModal();
    }
}

} // namespace
