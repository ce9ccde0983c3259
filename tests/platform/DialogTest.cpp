// Dialogs from templates driven the way a user drives them: data exchange,
// nested modal dialogs, pop-up menus, message boxes, workers and time-outs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <QPushButton>
#include <utility>

#include "SampleDialog.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"

using ostrel::testing::DialogDriver;
using ostrel::testing::MessageBoxQueue;
using ostrel::testing::ScriptedDialogs;

// Fixture for the tests below. Its SetUp runs before each test body, so the bitmaps are prepared
// before a dialog is built from its template.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareSampleBitmaps(); }
};

// The script is registered first and runs while DoModal has the dialog open. What it checks before
// its first edit came from the members. The checks after DoModal read the members again, now
// filled from the controls by the click on OK.
TEST_F(DialogTest, ShowsTheMembersInEveryKindOfControlAndReadsThemBackOnOk)
{
    ScriptedDialogs dialogs;
    CMuestraDlg dlg;
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Configuración de estación");
        EXPECT_EQ(d.Text(IDC_NOMBRE), "B1");
        EXPECT_EQ(d.Text(IDC_ALTURA), "1.5");
        EXPECT_TRUE(d.Checked(IDC_PRISMA));
        EXPECT_FALSE(d.Checked(IDC_SIN_PRISMA));
        EXPECT_TRUE(d.Checked(IDC_REGISTRAR));
        EXPECT_EQ(d.Selected(IDC_MODELO), 1);
        EXPECT_EQ(d.Text(IDC_CODIGO), "ARQ");
        EXPECT_EQ(d.Items(IDC_LISTA), (std::vector<std::string>{"P1", "P2", "P3"}));
        // A row of the report list reads as one string with its columns joined by a bar, so
        // "P1|101.250" is the name column and then the value column.
        EXPECT_EQ(d.Items(IDC_PUNTOS), (std::vector<std::string>{"P1|101.250", "P2|99.870"}));
        EXPECT_EQ(dlg.progreso.GetPos(), 4);
        d.SaveScreen("sample_dialog_scale1", 1);
        d.SaveScreen("sample_dialog_scale2", 2);

        d.SetText(IDC_NOMBRE, "Estación 7");
        d.SetText(IDC_ALTURA, "-12.5");
        // Choosing the second radio button must clear the first, and the group is exchanged as one
        // number: modo reads back as 1 after DoModal, the zero-based place of this button.
        d.Click(IDC_SIN_PRISMA);
        EXPECT_FALSE(d.Checked(IDC_PRISMA)) << "radio buttons of a group exclude each other";
        d.Click(IDC_REGISTRAR);
        // The choice is made by its text but exchanged by its index: modelo starts at 1 and comes
        // back as 2.
        d.Select(IDC_MODELO, "Sorvel");
        EXPECT_EQ(d.Text(IDC_ESTADO), "Modelo Sorvel") << "the selection change reached the dialog";
        d.SetText(IDC_CODIGO, "NUEVO");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The driver typed the name in UTF-8, where the accented o takes two bytes. The member holds
    // the single byte F3, so a conversion left out on the way back would show here.
    EXPECT_EQ(std::string(dlg.nombre), "Estaci\xF3n 7") << "texts come back in Windows-1252";
    EXPECT_DOUBLE_EQ(dlg.altura, -12.5);
    EXPECT_EQ(dlg.modo, 1);
    EXPECT_EQ(dlg.registrar, 0);
    EXPECT_EQ(dlg.modelo, 2);
    // One choice by the script gives a count of one, so selecting the initial model while the
    // dialog opens must not count as a change.
    EXPECT_EQ(dlg.cambios_modelo, 1);
    EXPECT_EQ(std::string(dlg.codigo), "NUEVO");
    EXPECT_EQ(dlg.m_hWnd, nullptr) << "the window is gone after DoModal";
}

TEST_F(DialogTest, RefusesANonNumberWithAWarningAndKeepsTheDialogOpen)
{
    // Each text is one that a lenient parser would take in whole or in part: strtod stops at the
    // comma in "1,5" and gives 1, reads "0x10" as 16, accepts "nan", turns "1e999" into infinity,
    // and takes the leading number of the last two.
    for (const char* escrito : {"1,5", "0x10", "nan", "1e999", "12abc", "1.5.2"}) {
        SCOPED_TRACE(escrito);
        ScriptedDialogs dialogs;
        MessageBoxQueue boxes;
        // The answer is queued before the dialog opens because the warning appears inside the
        // click on OK, when the script has no chance to answer it.
        boxes.Answer(IDOK);
        CMuestraDlg dlg;
        dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
            d.SetText(IDC_ALTURA, escrito);
            d.Click(IDOK);
            // A failed ASSERT leaves just this lambda, not the test. The dialog would then still
            // be open and be closed by the script's time-out.
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].Utf8(), "Escriba un número.");
            EXPECT_EQ(boxes.Shown()[0].Kind(), "warning");
            EXPECT_TRUE(ostrel::platform::IsModalRunning(dlg)) << "a refused value leaves the dialog open";
            // Blanks around a number are accepted, and the second OK shows that a refusal does not
            // stop the same dialog from closing normally later.
            d.SetText(IDC_ALTURA, " 1.75 ");
            d.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.altura, 1.75);
    }
}

// The sample's height field exchanged into a float.
class CRealSimpleDlg : public CDialog {
public:
    CRealSimpleDlg() : CDialog(IDD_MUESTRA) {}
    float altura = 1.5f;
    // The dialog uses the full sample template but exchanges one field, so no other control can
    // refuse the OK. The float member is what picks the float form of DDX_Text.
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        DDX_Text(dx, IDC_ALTURA, altura);
    }
};

TEST_F(DialogTest, AFloatFieldRefusesANumberPastWhatAFloatHolds)
{
    // The largest float is about 3.4028e38, so 3.4e38 fits and 3.41e38 does not. The refused
    // numbers all fit in a double, so a parser that checks just the double range would let them
    // through. For refused rows valor is not read.
    const struct {
        const char* escrito;
        bool tomado;
        float valor;
    } casos[] = {
        {"3.4e38", true, 3.4e38f},
        {"-3.4e38", true, -3.4e38f},
        {"2.5", true, 2.5f},
        {"3.41e38", false, 0.0f},
        {"-1e39", false, 0.0f},
        {"1e300", false, 0.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito);
        ScriptedDialogs dialogs;
        MessageBoxQueue boxes;
        // An answer is queued just for the rows that must raise the warning. The accepted rows
        // check afterwards that no box was shown at all.
        if (!c.tomado)
            boxes.Answer(IDOK);
        CRealSimpleDlg dlg;
        dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
            d.SetText(IDC_ALTURA, c.escrito);
            d.Click(IDOK);
            // For an accepted number the click on OK has already ended the dialog, so nothing is
            // left to drive.
            if (c.tomado)
                return;
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].Utf8(), "Escriba un número.");
            EXPECT_TRUE(ostrel::platform::IsModalRunning(dlg)) << "a refused value leaves the dialog open";
            EXPECT_EQ(dlg.altura, 1.5f) << "nothing is stored from a refused value";
            // The refused text is still in the field, and another OK would be refused again, so
            // the script ends the dialog with a code of its own.
            d.End(IDCANCEL);
        });
        const INT_PTR fin = dlg.DoModal();
        if (c.tomado) {
            EXPECT_EQ(fin, IDOK);
            EXPECT_TRUE(boxes.Shown().empty());
            // The comparison is exact: the text must round to the same float as the literal in the
            // table.
            EXPECT_EQ(dlg.altura, c.valor);
        } else {
            EXPECT_EQ(fin, IDCANCEL);
        }
    }
}

// The two dialogs end with different codes, -1000 inside and -2000 outside, so a code handed to
// the wrong modal loop cannot go unnoticed.
TEST_F(DialogTest, NestedDialogReturnsItsOwnCodeToTheDialogThatOpenedIt)
{
    ScriptedDialogs dialogs;
    CMuestraDlg dlg;
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        // This click opens the nested dialog and returns after that one has closed. The nested
        // script therefore runs in the middle of this one, and its result can be checked on the
        // next line.
        d.Click(IDC_MAS);
        EXPECT_EQ(dlg.resultado_detalle, -1000);
        EXPECT_EQ(d.Text(IDC_ESTADO), "Detalle: -1000");
        d.End(-2000);
    });
    // This script is matched by the dialog's class instead of its template number. It has to be
    // registered before DoModal starts, although it is used from within the first script.
    dialogs.ExpectClass<CDetalleDlg>([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Detalle");
        d.SaveScreen("nested_dialog", 2);
        d.End(-1000);
    });
    EXPECT_EQ(dlg.DoModal(), -2000);
    // Dialogs are listed in the order they opened, the outer one first, even though the inner one
    // closes first.
    EXPECT_EQ(dialogs.Opened(), (std::vector<int>{IDD_MUESTRA, IDD_DETALLE}));
}

TEST_F(DialogTest, ADialogOpenedWithoutAParentIsCentredOverTheDialogRunning)
{
    // With or without a parent, the new window's centre is the running
    // dialog's, wherever that one stands on the screen.
    for (bool conPadre : {true, false}) {
        SCOPED_TRACE(conPadre);
        ScriptedDialogs dialogs;
        CMuestraDlg dlg;
        CRect fuera, dentro;
        dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
            // The dialog is moved to a set place first, so that a nested window centred on the
            // screen instead of on the dialog would be told apart. SWP_NOSIZE makes the two zeros
            // for the size ignored.
            dlg.SetWindowPos(nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            dlg.GetWindowRect(&fuera);
            CDetalleDlg detalle(conPadre ? &dlg : nullptr);
            detalle.DoModal();
            d.End(IDCANCEL);
        });
        dialogs.ExpectClass<CDetalleDlg>([&](DialogDriver& d) {
            // The nested window's place is taken while it is open, since its window is gone once
            // its DoModal returns.
            d.Dialog().GetWindowRect(&dentro);
            d.End(IDCANCEL);
        });
        dlg.DoModal();
        // Two empty rectangles would share a centre and pass the comparison below, so the outer
        // one must have been measured.
        ASSERT_GT(fuera.Width(), 0);
        EXPECT_NEAR(dentro.CenterPoint().x, fuera.CenterPoint().x, 2);
        EXPECT_NEAR(dentro.CenterPoint().y, fuera.CenterPoint().y, 12) << "within the caption's height";
    }
}

TEST_F(DialogTest, PopupMenuChoiceReachesTheDialogAsACommand)
{
    ScriptedDialogs dialogs;
    CDetalleDlg dlg;
    // The choice is set before the menu opens, because the menu comes up inside the click that
    // asks for it. Entries are named by their path, with " > " between a submenu and its item.
    dialogs.ChooseMenu("Ver > Capas");
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        d.Click(IDC_MENU);
        // The script waits for the command instead of assuming that it has arrived by the time the
        // click returns.
        EXPECT_TRUE(d.WaitUntil([&] { return dlg.comando_elegido != 0; }));
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.comando_elegido, 10001u);
    ASSERT_EQ(dialogs.MenusShown().size(), 1u);
    std::vector<std::string> paths;
    for (const auto& item : dialogs.MenusShown()[0])
        paths.push_back(item.path + (item.enabled ? "" : " (disabled)"));
    // The list holds the submenu itself as well as its items, in display order. The disabled entry
    // is listed too, with the suffix added by the loop above.
    EXPECT_EQ(paths, (std::vector<std::string>{"Zoom extensión", "Ver", "Ver > Capas", "Ver > Rejilla (disabled)",
                                               "Salir"}));
}

TEST_F(DialogTest, CustomControlPaintsItselfAndGetsItsClicks)
{
    ScriptedDialogs dialogs;
    CDetalleDlg dlg;
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        CRect r;
        dlg.dibujo.GetWindowRect(&r);
        // The click is given in the dialog's client coordinates, so the control's screen rectangle
        // is converted first. A click 5 right and 7 down from its corner must then reach the
        // control as the point (5, 7).
        dlg.ScreenToClient(&r);
        d.ClickAt(r.left + 5, r.top + 7);
        EXPECT_EQ(dlg.dibujo.clicks, 1);
        EXPECT_EQ(dlg.dibujo.last_click, CPoint(5, 7)) << "mouse points are in the control's client area";
        CClientDC dc(&dlg.dibujo);
        // The middle column, 3 pixels below the top edge, lies on a stroke of the cross, so a
        // control that was never painted would give another colour.
        EXPECT_EQ(dc.GetPixel(r.Width() / 2, 3), RGB(200, 0, 0)) << "its paint handler drew the cross";
        d.End(IDOK);
    });
    dlg.DoModal();
}

// A dialog ended by a second thread. Opening it starts the worker, which waits until the test sets
// watched, then writes the label, reads it back, records success in finished and ends the dialog.
// The flags are atomic because the test and the worker both use them.
class CTrabajoDlg : public CDialog {
public:
    CTrabajoDlg() : CDialog(IDD_MUESTRA) {}
    ~CTrabajoDlg() override
    {
        // Destroying a std::thread that is still joinable terminates the program. The join also
        // keeps the members alive until the worker is done with them; when the test has joined
        // already, it is skipped.
        if (worker.joinable())
            worker.join();
    }
    std::thread worker;
    std::atomic<int> finished{0};
    // Set by the test once it looks at the open dialog.
    std::atomic<bool> watched{false};

    BOOL OnInitDialog() override
    {
        // The base class goes first so that the dialog is set up before the worker can write to a
        // control.
        CDialog::OnInitDialog();
        // The worker writes to a control and ends the dialog without touching widgets itself.
        worker = std::thread([this] {
            // The bound only keeps a broken build from hanging.
            for (int i = 0; i < 30000 && !watched; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Both calls are made from the worker on purpose: the text has to reach the label and
            // be readable again from a thread that does not own the window.
            SetDlgItemText(IDC_ESTADO, "Listo");
            CString leido;
            GetDlgItemText(IDC_ESTADO, leido);
            if (leido == "Listo")
                finished = 1;
            EndDialog(-1000);
        });
        return TRUE;
    }
};

TEST_F(DialogTest, WorkerThreadUpdatesALabelAndEndsTheDialog)
{
    ScriptedDialogs dialogs;
    CTrabajoDlg dlg;
    std::string seen;
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        // This releases the worker. Without it the dialog could be over before the script had
        // looked at the label.
        dlg.watched = true;
        d.WaitUntil([&] { return d.Text(IDC_ESTADO) == "Listo"; });
        // The text is copied out because the label no longer exists when the checks after DoModal
        // run.
        seen = d.Text(IDC_ESTADO);
    });
    EXPECT_EQ(dlg.DoModal(), -1000);
    // Joining first makes sure the worker has finished before its result is read, and leaves
    // nothing for the destructor to join.
    dlg.worker.join();
    EXPECT_EQ(seen, "Listo");
    EXPECT_EQ(dlg.finished.load(), 1) << "the worker read back what it wrote";
}

class CPreguntaDlg : public CDialog {
public:
    CPreguntaDlg() : CDialog(IDD_DETALLE) {}
    // Not calling the base version is what keeps the dialog open: with No, OnOK returns without
    // ending anything, and with Yes the normal closing goes ahead.
    void OnOK() override
    {
        if (AfxMessageBox("\xBFSalir sin guardar?", MB_YESNO | MB_ICONQUESTION) == IDYES)
            CDialog::OnOK();
    }
};

TEST_F(DialogTest, MessageBoxesAreAnsweredInOrderAndRecordedWithTheirKind)
{
    ScriptedDialogs dialogs;
    MessageBoxQueue boxes;
    // Answers are used up in this order: Return raises the first question and gets No, the click
    // on OK raises the second and gets Yes.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    CPreguntaDlg dlg;
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        d.PressKey(VK_RETURN);
        EXPECT_TRUE(ostrel::platform::IsModalRunning(dlg)) << "No keeps the dialog open";
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& box : shown) {
        EXPECT_EQ(box.text, "\xBFSalir sin guardar?");
        EXPECT_EQ(box.Kind(), "question");
        // The type also carries the icon bits, so the mask leaves just the set of buttons for the
        // comparison.
        EXPECT_EQ(box.type & MB_TYPEMASK, MB_YESNO);
    }
}

TEST_F(DialogTest, EscapeCancelsAndEnterPressesTheDefaultButton)
{
    struct Case {
        UINT key;
        INT_PTR result;
    } cases[] = {{VK_ESCAPE, IDCANCEL}, {VK_RETURN, IDOK}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        CMuestraDlg dlg;
        dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
            // The focus is put on an edit field because Return on a focused push button would
            // press that button instead of the default OK.
            d.Focus(IDC_NOMBRE);
            d.PressKey(c.key);
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << "key " << c.key;
    }
}

// A tap on the dialog's empty ground or on a label leaves the keys where
// they were, as the window system of the handheld does: what the user types
// next still lands in the field.
TEST_F(DialogTest, ATapBesideTheControlsLeavesTheKeysInTheField)
{
    ScriptedDialogs dialogs;
    CMuestraDlg dlg;
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        CRect altura, nombre;
        dlg.GetDlgItem(IDC_ALTURA)->GetWindowRect(&altura);
        dlg.GetDlgItem(IDC_NOMBRE)->GetWindowRect(&nombre);
        dlg.ScreenToClient(&altura);
        dlg.ScreenToClient(&nombre);
        // The points are worked out from the fields' rectangles: 3 pixels past the right edge of
        // the height field is bare ground, and 10 pixels left of the name field is its label.
        const struct {
            const char* where;
            CPoint at;
        } taps[] = {
            {"the ground between two fields", CPoint(altura.right + 3, altura.CenterPoint().y)},
            {"the label of a field", CPoint(nombre.left - 10, nombre.CenterPoint().y)},
        };
        const auto enAltura = [] {
            CWnd* foco = CWnd::GetFocus();
            return foco != nullptr && foco->GetDlgCtrlID() == IDC_ALTURA;
        };
        d.Focus(IDC_ALTURA);
        // Starting from an empty field makes the result countable: one "1" is typed after each of
        // the two taps, so "11" means that neither tap took the keys away.
        d.SetText(IDC_ALTURA, "");
        ASSERT_TRUE(d.WaitUntil(enAltura, 3000)) << "the field has the keys";
        for (const auto& t : taps) {
            SCOPED_TRACE(t.where);
            d.ClickAt(t.at.x, t.at.y);
            EXPECT_TRUE(enAltura()) << "the field keeps the keys";
            d.Type("1");
        }
        EXPECT_EQ(d.Text(IDC_ALTURA), "11");
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// Tab past the last control comes back to the first field, as on the
// handheld: the keys never rest on the dialog's ground.
TEST_F(DialogTest, TabPastTheLastControlComesBackToTheFirstField)
{
    ScriptedDialogs dialogs;
    CMuestraDlg dlg;
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        // Gives 0 when no window has the focus, so the waits below can compare numbers without a
        // null check.
        const auto foco = [] {
            CWnd* f = CWnd::GetFocus();
            return f != nullptr ? f->GetDlgCtrlID() : 0;
        };
        d.Focus(IDCANCEL);
        ASSERT_TRUE(d.WaitUntil([&] { return foco() == IDCANCEL; }, 3000));
        d.PressKey(VK_TAB);
        EXPECT_TRUE(d.WaitUntil([&] { return foco() == IDC_NOMBRE; }, 3000)) << "focus on " << foco();
        // The field already holds "B1" from the dialog's member. Arriving by Tab selects that text
        // and typing replaces it; were it merely added to, the field would read "B1B1".
        d.Type("B1");
        EXPECT_EQ(d.Text(IDC_NOMBRE), "B1");
        // The dialog's own step passes over the labels both ways.
        const struct {
            // With a zero lParam, the wParam of WM_NEXTDLGCTL gives the direction: 0 for the next
            // control, nonzero for the previous one. The last step goes back from the first field
            // and must wrap round to Cancel.
            int desde, hacia;
            WPARAM atras;
        } pasos[] = {{IDC_NOMBRE, IDC_ALTURA, 0}, {IDC_ALTURA, IDC_NOMBRE, 1}, {IDC_NOMBRE, IDCANCEL, 1}};
        for (const auto& p : pasos) {
            d.Focus(p.desde);
            // Each step waits until the starting control really has the focus, since the message
            // moves from wherever the focus is at that moment.
            ASSERT_TRUE(d.WaitUntil([&] { return foco() == p.desde; }, 3000));
            dlg.SendMessage(WM_NEXTDLGCTL, p.atras, 0);
            EXPECT_TRUE(d.WaitUntil([&] { return foco() == p.hacia; }, 3000))
                << p.desde << " -> " << p.hacia << ", focus on " << foco();
        }
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

// The button drawn as the default is the one Return presses: a push button
// with the focus, else the dialog's default one.
TEST_F(DialogTest, TheButtonReturnPressesIsDrawnAsTheDefault)
{
    ScriptedDialogs dialogs;
    CMuestraDlg dlg;
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        const auto marcado = [&] {
            // Qt widgets may be used on the UI thread alone, so the whole look at the buttons is
            // handed over to it.
            return ostrel::platform::CallOnUiThread([&] {
                int id = 0;
                // The result is the one button drawn as default, 0 if there is none and -1 if
                // there are several, so two marked buttons can never pass for the expected one.
                for (int boton : {IDC_MAS, IDOK, IDCANCEL})
                    if (auto* b = qobject_cast<QPushButton*>(ostrel::platform::WidgetOf(dlg.GetDlgItem(boton)));
                        b && b->isDefault())
                        id = id == 0 ? boton : -1;
                return id;
            });
        };
        for (const std::pair<int, int>& p : {std::pair{IDC_MAS, IDC_MAS}, {IDC_NOMBRE, IDOK}, {IDCANCEL, IDCANCEL}}) {
            d.Focus(p.first);
            EXPECT_TRUE(d.WaitUntil([&] { return marcado() == p.second; }, 3000))
                << "focus on " << p.first << ": drawn " << marcado();
        }
        // The last case left the focus on Cancel, so Return must press that button and not OK,
        // which is why DoModal gives IDCANCEL.
        d.PressKey(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

class CTeclasDlg : public CDialog {
public:
    CTeclasDlg() : CDialog(IDD_DETALLE) {}
    std::vector<UINT> keys;
    // Returning TRUE marks the key as handled, so the three recorded keys go no further. Other
    // messages take the base class's path, which keeps normal dialog keys working.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && (msg->wParam == VK_LEFT || msg->wParam == VK_F1 || msg->wParam == 'A')) {
            keys.push_back(static_cast<UINT>(msg->wParam));
            return TRUE;
        }
        return CDialog::PreTranslateMessage(msg);
    }
};

TEST_F(DialogTest, PreTranslateMessageSeesWindowsKeyCodes)
{
    ScriptedDialogs dialogs;
    CTeclasDlg dlg;
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        // The focus sits on a child control, so the keys are meant for the tree and the dialog
        // still has to see them first.
        d.Focus(IDC_ARBOL);
        d.PressKey(VK_LEFT);
        d.PressKey(VK_F1);
        d.PressKey('A');
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.keys, (std::vector<UINT>{VK_LEFT, VK_F1, 'A'}));
}

class CRelojDlg : public CDialog {
public:
    CRelojDlg() : CDialog(IDD_DETALLE) {}
    int ticks = 0;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Timer number 1000 fires about every 20 ms, so the three ticks take some 60 ms.
        SetTimer(1000, 20);
        return TRUE;
    }

protected:
    afx_msg void OnTimer(UINT_PTR id)
    {
        // The number is tested before the counter moves, so another timer's messages would not be
        // counted. Killing the timer at the third tick keeps ticks at 3 while the dialog closes.
        if (id == 1000 && ++ticks == 3) {
            KillTimer(1000);
            EndDialog(IDOK);
        }
    }
    DECLARE_MESSAGE_MAP()
};

// The map is what connects WM_TIMER to OnTimer, which is not a virtual override here.
BEGIN_MESSAGE_MAP(CRelojDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(DialogTest, TimerMessagesReachTheDialogUntilItKillsTheTimer)
{
    ScriptedDialogs dialogs;
    CRelojDlg dlg;
    // There is nothing to drive, as the dialog ends itself, but it must still be expected: a
    // dialog opened with no script fails the test.
    dialogs.Expect(IDD_DETALLE, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.ticks, 3);
}

// Each case ends on its own: the unscripted dialog as it opens, the silent
// script on its 300 ms time-out (the messages say which), not on a default wait.
TEST_F(DialogTest, UnansweredDialogsFailTheTestWithinSecondsInsteadOfHanging)
{
    {
        CDetalleDlg dlg;
        INT_PTR result = 0;
        // The macro passes when the statement raises exactly one non-fatal failure containing this
        // text. The result starts at 0, so IDCANCEL must have come from DoModal.
        EXPECT_NONFATAL_FAILURE(result = dlg.DoModal(), "opened but the test scripts no dialogs");
        EXPECT_EQ(result, IDCANCEL);
    }
    {
        CDetalleDlg dlg;
        INT_PTR result = 0;
        // The script object is created and destroyed inside the watched statement, so its time-out
        // failure is caught here instead of failing this test.
        EXPECT_NONFATAL_FAILURE(
            {
                ScriptedDialogs dialogs;
                dialogs.SetTimeout(300);
                dialogs.Expect(IDD_DETALLE, [](DialogDriver&) {});
                result = dlg.DoModal();
            },
            "was still open after 300 ms");
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(DialogTest, MissingTemplateAnswersMinusOne)
{
    // No template has this number, so DoModal returns without opening a window and no script is
    // needed.
    CDialog dlg(4242);
    EXPECT_EQ(dlg.DoModal(), -1);
}
