// Controls made at run time, the framework's control operations, control
// colours and focus notifications.
#include <gtest/gtest.h>

#include "SampleDialog.h"
#include "platform/testing/ScriptedDialogs.h"

using ostrel::testing::DialogDriver;
using ostrel::testing::ScriptedDialogs;

namespace {

constexpr int IDC_NUEVO = 3001;
constexpr int IDC_COMBO_NUEVO = 3002;

// A dialog that adds a button and a combo box to its template in OnInitDialog and records what
// they report through the message map.
class CControlesDlg : public CDialog {
public:
    CControlesDlg() : CDialog(IDD_DETALLE) {}
    CButton boton;
    CComboBox combo;
    // Held as a member because OnCtlColor hands out its handle and the window goes on painting
    // with it after the call.
    CBrush fondo{RGB(255, 255, 204)};
    int pulsaciones = 0;
    std::vector<UINT> focos;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The controls are children of this window, so they can be made only once it exists, which
        // is the case here and not yet in the constructor.
        boton.Create("Nuevo", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(4, 4, 80, 26), this, IDC_NUEVO);
        // The rectangle's height of 120 covers the drop-down list as well as the closed box.
        // CBS_SORT is what orders the texts in the sorting test.
        combo.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT, CRect(4, 30, 120, 150), this,
                     IDC_COMBO_NUEVO);
        return TRUE;
    }

protected:
    afx_msg void OnNuevo() { ++pulsaciones; }
    afx_msg void OnComboFoco() { focos.push_back(CBN_SETFOCUS); }
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT kind)
    {
        if (kind == CTLCOLOR_DLG)
            return fondo;
        return nullptr;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CControlesDlg, CDialog)
    ON_BN_CLICKED(IDC_NUEVO, OnNuevo)
    ON_CBN_SETFOCUS(IDC_COMBO_NUEVO, OnComboFoco)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

} // namespace

TEST(Controls, ControlsMadeAtRunTimeNotifyTheirDialog)
{
    ScriptedDialogs dialogs;
    CControlesDlg dlg;
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        EXPECT_EQ(dlg.GetDlgItem(IDC_NUEVO), &dlg.boton);
        d.Click(IDC_NUEVO);
        d.Click(IDC_NUEVO);
        d.Focus(IDC_COMBO_NUEVO);
        CClientDC dc(&dlg);
        CRect r;
        dlg.GetClientRect(&r);
        EXPECT_EQ(dc.GetPixel(r.right - 2, r.bottom - 2), RGB(255, 255, 204)) << "the dialog's background brush";
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.pulsaciones, 2);
    EXPECT_EQ(dlg.focos, (std::vector<UINT>{CBN_SETFOCUS}));
}

TEST(Controls, ComboBoxSortsAndSearchesWholeTextsWithoutRegardToCase)
{
    ScriptedDialogs dialogs;
    CControlesDlg dlg;
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        CComboBox& c = dlg.combo;
        c.AddString("Pelmar");
        c.AddString("gravok");
        c.AddString("Sorvel");
        c.AddString("Pelmarv4");
        EXPECT_EQ(d.Items(IDC_COMBO_NUEVO), (std::vector<std::string>{"gravok", "Pelmar", "Pelmarv4", "Sorvel"}));
        EXPECT_EQ(c.GetCurSel(), CB_ERR) << "nothing is selected until someone selects";
        // start is the entry before the first one searched, and -1 begins at the top. From 1, the
        // prefix search for pelmar meets Pelmarv4 at 2 first, while the exact search passes it,
        // wraps round and comes back to Pelmar at 1.
        struct Case {
            const char* text;
            int start, exact, prefix;
        } cases[] = {
            {"PELMAR", -1, 1, 1},
            {"pelmar", 1, 1, 2},  // searching after the match wraps round to it
            {"Pel", -1, CB_ERR, 1},
            {"Brastel", -1, CB_ERR, CB_ERR},
        };
        for (const Case& k : cases) {
            EXPECT_EQ(c.FindStringExact(k.start, k.text), k.exact) << k.text;
            EXPECT_EQ(c.FindString(k.start, k.text), k.prefix) << k.text;
        }
        EXPECT_EQ(c.SelectString(-1, "sor"), 3);
        CString text;
        c.GetLBText(c.GetCurSel(), text);
        EXPECT_EQ(std::string(text), "Sorvel");
        // Index 9 is past the four entries: the call reports an error and also clears the
        // selection that SelectString made.
        EXPECT_EQ(c.SetCurSel(9), CB_ERR);
        EXPECT_EQ(c.GetCurSel(), CB_ERR);
        d.End(IDOK);
    });
    dlg.DoModal();
}

TEST(Controls, EditSelectionAndReplacementWorkLikeTheKeyboardDialogNeeds)
{
    ScriptedDialogs dialogs;
    CMuestraDlg dlg;
    PrepareSampleBitmaps();
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        auto* edit = static_cast<CEdit*>(dlg.GetDlgItem(IDC_NOMBRE));
        edit->SetWindowText("B12");
        // Selects the one character between positions 1 and 2, the 1 of B12. The replacement
        // leaves the caret behind the X with nothing selected, so both ends read 2 and the next
        // insertion lands before the final 2.
        edit->SetSel(1, 2);
        edit->ReplaceSel("X");
        EXPECT_EQ(d.Text(IDC_NOMBRE), "BX2");
        int s = -1, e = -1;
        edit->GetSel(s, e);
        EXPECT_EQ(s, 2);
        EXPECT_EQ(e, 2);
        edit->SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("\xD1"));
        EXPECT_EQ(d.Text(IDC_NOMBRE), "BXÑ2");
        EXPECT_EQ(dlg.GetDlgItem(IDC_SOLO_LECTURA)->GetStyle() & ES_READONLY, ES_READONLY);
        EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(IDC_MODELO))->SendMessage(CB_GETCOUNT), 3);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

namespace {

class CTituloDlg : public CDialog {
public:
    CTituloDlg() : CDialog(IDD_DETALLE) {}
    // A member, so that the handle given to the caption button stays valid while the dialog is up.
    CBitmap ok;
    LPARAM punto = 0;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        ok.LoadBitmap(BMP_LOGO);
        ostrel::platform::AddCaptionButton(*this, IDOK, 1, static_cast<HBITMAP>(ok.GetSafeHandle()));
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The point is saved before the base class handles IDOK and closes the dialog. The low
        // word alone holds the command's id.
        if (LOWORD(wParam) == IDOK)
            punto = lParam;
        return CDialog::OnCommand(wParam, lParam);
    }
};

} // namespace

TEST(Controls, ACaptionButtonSendsItsCommandWithTheScreenPoint)
{
    PrepareSampleBitmaps();
    ScriptedDialogs dialogs;
    CTituloDlg dlg;
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        d.SaveScreen("caption_button", 2);
        // No End is needed: the click's command closes the dialog, and DoModal answers IDOK.
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(dlg.punto, 0);
}

TEST(Controls, APopupWithoutCaptionTakesTheWholeSizeAsItsClientArea)
{
    ScriptedDialogs dialogs;
    CDetalleDlg dlg;
    dialogs.Expect(IDD_DETALLE, [&](DialogDriver& d) {
        // The first argument is taken away and the second added. With no frame left, the 370 x 280
        // set as the outer size is also the client area.
        dlg.ModifyStyle(WS_CAPTION | WS_BORDER, WS_POPUP);
        dlg.SetWindowPos(nullptr, 0, 0, 370, 280, SWP_NOZORDER);
        CRect r;
        dlg.GetClientRect(&r);
        EXPECT_EQ(r, CRect(0, 0, 370, 280));
        dlg.GetWindowRect(&r);
        EXPECT_EQ(r.Size(), CSize(370, 280));
        d.End(IDOK);
    });
    dlg.DoModal();
}
