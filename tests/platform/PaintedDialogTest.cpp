// A dialog that paints itself from off-screen images, as the system's base
// dialog does: a title bar and a grid of picture buttons drawn once into
// memory device contexts and copied to the window on every paint.
#include <gtest/gtest.h>

#include "SampleDialog.h"
#include "platform/DialogTemplate.h"
#include "platform/testing/ScriptedDialogs.h"

using namespace ostrel::platform;

constexpr int IDD_PINTADO = 9003;

OSTREL_DIALOG_TEMPLATE(9003) = {IDD_PINTADO, 100, 100, "", "MS Sans Serif", 8, WS_POPUP, {}};

namespace {

constexpr COLORREF kBarra = RGB(0, 64, 128);

class CPintadoDlg : public CDialog {
public:
    CPintadoDlg() : CDialog(IDD_PINTADO) {}
    CDC barra;
    CBitmap barra_bmp;
    CFont fuente;
    int pulsado = -1;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Full screen: a plain pop-up of the device's working size.
        ModifyStyle(WS_CAPTION | WS_BORDER, WS_POPUP);
        SetWindowPos(&wndTopMost, 0, 0, 370, 280, SWP_SHOWWINDOW);
        CClientDC dc(this);
        barra.CreateCompatibleDC(&dc);
        barra_bmp.CreateCompatibleBitmap(&dc, 370, 21);
        barra.SelectObject(&barra_bmp);
        const CRect r(0, 0, 370, 21);
        CBrush fondo(kBarra);
        barra.FillRect(&r, &fondo);
        fuente.CreateFont(14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, "Sans Serif");
        barra.SelectObject(&fuente);
        barra.SetTextColor(RGB(255, 255, 255));
        barra.SetBkMode(TRANSPARENT);
        CRect texto(6, 0, 367, 21);
        barra.DrawText("Ostrel - via  Base: B1", -1, &texto, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return TRUE;
    }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        dc.BitBlt(0, 0, 370, 21, &barra, 0, 0, SRCCOPY);
        CBitmap logo;
        logo.LoadBitmap(BMP_LOGO);
        CDC mem;
        mem.CreateCompatibleDC(&dc);
        CBitmap* old = mem.SelectObject(&logo);
        for (int i = 0; i < 3; ++i) {
            const CRect celda(34 + i * 112, 60, 34 + i * 112 + 78, 60 + 107);
            CBrush gris(RGB(212, 208, 200));
            dc.FillRect(&celda, &gris);
            dc.Draw3dRect(&celda, RGB(255, 255, 255), RGB(128, 128, 128));
            dc.StretchBlt(celda.left + 7, celda.top + 20, 64, 48, &mem, 0, 0, 16, 12, SRCCOPY);
        }
        mem.SelectObject(old);
    }
    afx_msg void OnLButtonUp(UINT, CPoint point)
    {
        for (int i = 0; i < 3; ++i)
            if (CRect(34 + i * 112, 60, 34 + i * 112 + 78, 60 + 107).PtInRect(point))
                pulsado = i;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPintadoDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

} // namespace

TEST(PaintedDialog, OffScreenImagesReachTheWindowAndClicksFindTheirButton)
{
    PrepareSampleBitmaps();
    ostrel::testing::ScriptedDialogs dialogs;
    CPintadoDlg dlg;
    dialogs.Expect(IDD_PINTADO, [&](ostrel::testing::DialogDriver& d) {
        CRect client;
        dlg.GetClientRect(&client);
        EXPECT_EQ(client, CRect(0, 0, 370, 280));
        CClientDC dc(&dlg);
        EXPECT_EQ(dc.GetPixel(369, 20), kBarra) << "the title bar image covers its 21 rows";
        EXPECT_EQ(dc.GetPixel(0, 21), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(dc.GetPixel(34, 60), RGB(255, 255, 255)) << "3-D frame, light edge";
        EXPECT_EQ(dc.GetPixel(34 + 77, 60 + 106), RGB(128, 128, 128)) << "dark edge on the last pixel";
        d.SaveScreen("painted_dialog_scale1", 1);
        d.SaveScreen("painted_dialog_scale2", 2);
        d.ClickAt(34 + 112 + 10, 100);
        EXPECT_EQ(dlg.pulsado, 1);
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}
