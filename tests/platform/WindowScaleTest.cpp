// The desktop scale OSTREL_SCALE sets, and a window the screen cannot hold
// at it: shown whole at the largest whole scale at which it fits, and used
// as at its own size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWindow>
#include <cmath>
#include <string>

#include "SampleDialog.h"
#include "platform/App.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/Internal.h"
#include "platform/testing/ScriptedDialogs.h"

using namespace ostrel::platform;
using namespace ostrel::testing;

namespace {

constexpr int IDD_ANCHA = 9020;
constexpr int IDC_ANCHA_NOMBRE = 1001;
constexpr int IDC_ANCHA_DIBUJO = 1002;
constexpr int IDC_ANCHA_MAS = 1003;

// As wide as a drawing window: wider than the tests' screen at scale 2.
OSTREL_DIALOG_TEMPLATE(9020) = {
    IDD_ANCHA, 330, 150, "Plano", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Edit, IDC_ANCHA_NOMBRE, "", 4, 4, 110, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_ANCHA_MAS, "Más", 120, 4, 40, 12, WS_TABSTOP},
        {Ctl::Custom, IDC_ANCHA_DIBUJO, "", 4, 20, 322, 126},
    }};

class CAnchaDlg : public CDialog {
public:
    CAnchaDlg() : CDialog(IDD_ANCHA) {}
    CDibujo dibujo;
    CBitmap aceptar;
    int mas = 0;
    std::vector<UINT> teclas;
    std::vector<CPoint> soltados;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        aceptar.LoadBitmap(BMP_LOGO);
        AddCaptionButton(*this, IDC_ANCHA_MAS, 1, static_cast<HBITMAP>(aceptar.GetSafeHandle()));
        return TRUE;
    }

    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, IDC_ANCHA_DIBUJO, dibujo);
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            teclas.push_back(static_cast<UINT>(msg->wParam));
        return CDialog::PreTranslateMessage(msg);
    }

protected:
    afx_msg void OnMas() { ++mas; }
    afx_msg void OnLButtonUp(UINT, CPoint punto) { soltados.push_back(punto); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnchaDlg, CDialog)
    ON_BN_CLICKED(IDC_ANCHA_MAS, OnMas)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

} // namespace

TEST(WindowScale, TheLargestWholeScaleAtWhichTheWindowFits)
{
    const struct {
        const char* por;
        QSize ventana, pantalla;
        int escala;
        double factor;
    } casos[] = {
        {"fits at the desktop scale", {240, 340}, {640, 512}, 2, 1.0},
        {"exactly the screen", {640, 512}, {640, 512}, 2, 1.0},
        {"the drawing window on 1280 x 1024 at 2: scale 1", {760, 511}, {640, 512}, 2, 0.5},
        {"at 3 on 1280 x 1024 (427 x 341): scale 1", {760, 511}, {427, 341}, 3, 1.0 / 3},
        {"at 4 on 1920 x 1200 (480 x 300): scale 2", {760, 511}, {480, 300}, 4, 0.5},
        {"too tall only", {300, 700}, {640, 512}, 2, 0.5},
        {"larger than the screen even at 1: scale 1, no less", {3000, 2000}, {640, 512}, 2, 0.5},
        {"at scale 1 nothing shrinks", {3000, 2000}, {1280, 1024}, 1, 1.0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(WindowFitFactor(c.ventana, c.pantalla, c.escala), c.factor) << c.por;
}

TEST(WindowScale, AWindowWiderThanTheScreenShowsWholeAndWorksAsAtItsOwnSize)
{
    ASSERT_EQ(WindowScale(), 2);
    PrepareSampleBitmaps();
    ScriptedDialogs dialogs;
    CAnchaDlg dlg;
    dialogs.Expect(IDD_ANCHA, [&](DialogDriver& d) {
        const int anchoPantalla = GetSystemMetrics(SM_CXSCREEN), altoPantalla = GetSystemMetrics(SM_CYSCREEN);
        CRect cliente, ventana;
        dlg.GetClientRect(&cliente);
        dlg.GetWindowRect(&ventana);
        ASSERT_GT(cliente.Width(), anchoPantalla) << "the case needs a window wider than the screen";

        // On the screen whole, at scale 1: half its size at the desktop's 2.
        EXPECT_GE(ventana.left, 0);
        EXPECT_GE(ventana.top, 0);
        EXPECT_LE(ventana.right, anchoPantalla);
        EXPECT_LE(ventana.bottom, altoPantalla);
        EXPECT_EQ(ventana.Width(), (cliente.Width() + 1) / 2);
        EXPECT_EQ(ventana.Height(), (cliente.Height() + kCaptionHeight + 1) / 2);

        // Client points through the screen and back.
        CPoint p(100, 60);
        dlg.ClientToScreen(&p);
        EXPECT_EQ(p, CPoint(ventana.left + 50, ventana.top + (kCaptionHeight + 60) / 2));
        dlg.ScreenToClient(&p);
        EXPECT_EQ(p, CPoint(100, 60));

        // A press and release on the screen reach the control under them, at
        // its own client point.
        CRect dibujo;
        dlg.dibujo.GetWindowRect(&dibujo);
        dlg.ScreenToClient(&dibujo);
        d.PressAt(dibujo.left + 40, dibujo.top + 30);
        d.ReleaseAt(dibujo.left + 40, dibujo.top + 30);
        EXPECT_EQ(dlg.dibujo.clicks, 1);
        EXPECT_NEAR(dlg.dibujo.last_click.x, 40, 1);
        EXPECT_NEAR(dlg.dibujo.last_click.y, 30, 1);

        // The dialog that lets a press pass still gets its release, as the
        // buttons a dialog paints in its own title need.
        dlg.soltados.clear();
        d.PressAt(cliente.right - 8, 6);
        d.ReleaseAt(cliente.right - 8, 6);
        ASSERT_EQ(dlg.soltados.size(), 1u);
        EXPECT_NEAR(dlg.soltados[0].x, cliente.right - 8, 1);
        EXPECT_NEAR(dlg.soltados[0].y, 6, 1);

        d.Click(IDC_ANCHA_MAS);
        EXPECT_EQ(dlg.mas, 1);
        // So do a press and release on a button of its caption.
        QWidget* boton = CaptionButton(dlg.Data(), 0);
        ASSERT_NE(boton, nullptr);
        const QPoint enBoton = boton->mapTo(WidgetOf(&dlg)->window(), boton->rect().center()) - QPoint(0, kCaptionHeight);
        d.PressAt(enBoton.x(), enBoton.y());
        d.ReleaseAt(enBoton.x(), enBoton.y());
        EXPECT_EQ(dlg.mas, 2);

        // The focus and the keys typed on the window reach its edit field.
        d.Focus(IDC_ANCHA_NOMBRE);
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_ANCHA_NOMBRE));
        QWindow* pantalla = TopLevelWindow(WidgetOf(&dlg))->windowHandle();
        ASSERT_NE(pantalla, nullptr);
        for (const auto& [tecla, texto] : {std::pair{Qt::Key_B, "b"}, std::pair{Qt::Key_1, "1"}}) {
            QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
            QGuiApplication::sendEvent(pantalla, &pulsada);
            QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
            QGuiApplication::sendEvent(pantalla, &soltada);
        }
        EXPECT_EQ(d.Text(IDC_ANCHA_NOMBRE), "b1");
        EXPECT_EQ(dlg.teclas, (std::vector<UINT>{'B', '1'})) << "the dialog sees the keys first";

        // Its picture is the whole window at the scale the screen shows it.
        const std::string ruta = ScreensFolder() + "ventana_ancha.png";
        ASSERT_TRUE(SaveWindowPng(dlg, ruta));
        const QImage imagen(QString::fromStdString(ruta));
        EXPECT_EQ(imagen.size(), QSize(cliente.Width(), cliente.Height() + kCaptionHeight));
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST(WindowScale, TheSettingIsAWholeNumberFromOneToEightOrTheDefaultIsToldAndUsed)
{
    const struct {
        const char* why;
        const char* text;
        int scale;
        bool told;
    } cases[] = {
        {"unset", nullptr, 2, false},
        {"empty, as unset", "", 2, false},
        {"good", "3", 3, false},
        {"a leading zero", "04", 4, false},
        {"at the least", "1", 1, false},
        {"at the most", "8", 8, false},
        {"below the least", "0", 2, true},
        {"negative", "-3", 2, true},
        {"above the most", "9", 2, true},
        {"past any integer", "99999999999", 2, true},
        {"a letter glued to the number", "2x", 2, true},
        {"digits then letters", "12abc", 2, true},
        {"a decimal point", "1.5", 2, true},
        {"a decimal comma", "1,5", 2, true},
        {"a unit after a blank", "2.0 m", 2, true},
        {"a blank first", " 3", 2, true},
        {"a plus sign", "+3", 2, true},
        {"not a number", "nan", 2, true},
        {"infinite", "inf", 2, true},
        {"letters", "abc", 2, true},
        {"an exponent", "1e999", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ScaleFromSetting(c.text), c.scale);
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (c.told)
            EXPECT_EQ(said, "OSTREL_SCALE=\"" + std::string(c.text) +
                                "\" is no whole number from 1 to 8: windows are scaled by 2\n");
        else
            EXPECT_EQ(said, "");
    }
}
