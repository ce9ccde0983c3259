// What a person sees stays consistent: a disabled control shows it, and the
// small picture of a caption button keeps its pixels on a scaled desktop.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "SampleDialog.h"
#include "platform/qt/Internal.h"
#include "platform/testing/ScriptedDialogs.h"

using namespace ostrel::platform;
using namespace ostrel::testing;

namespace {

QImage Render(QWidget* w, int scale)
{
    QImage image(w->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

// Lightness of the darkest pixel: the text of a button.
int Darkest(const QImage& image)
{
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
    return darkest;
}

class CCaptionPictureDlg : public CDialog {
public:
    CCaptionPictureDlg() : CDialog(IDD_DETALLE) {}
    CBitmap picture;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        picture.LoadBitmap(BMP_LOGO);
        AddCaptionButton(*this, IDOK, 1, static_cast<HBITMAP>(picture.GetSafeHandle()));
        return TRUE;
    }
};

} // namespace

TEST(VisualConsistency, ADisabledButtonShowsItsTextGreyed)
{
    PrepareSampleBitmaps();
    ScriptedDialogs dialogs;
    CMuestraDlg dlg;
    dialogs.Expect(IDD_MUESTRA, [](DialogDriver& d) {
        CWnd* button = d.Dialog().GetDlgItem(IDC_MAS);
        QWidget* w = WidgetOf(button);
        ASSERT_NE(w, nullptr);
        const int enabled = Darkest(Render(w, 1));
        button->EnableWindow(FALSE);
        const int disabled = Darkest(Render(w, 1));
        EXPECT_LT(enabled, 40) << "enabled text is black";
        EXPECT_GT(disabled, enabled + 80) << "disabled text is grey";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

TEST(VisualConsistency, ACaptionPictureIsEnlargedPixelByPixelAtScaleTwo)
{
    PrepareSampleBitmaps();
    ScriptedDialogs dialogs;
    CCaptionPictureDlg dlg;
    dialogs.Expect(IDD_DETALLE, [](DialogDriver& d) {
        QWidget* button = CaptionButton(d.Dialog().Data(), 0);
        ASSERT_NE(button, nullptr);
        const QImage image = Render(button, 2);
        // The 16 x 12 picture in the middle of the button, at twice its size.
        const QPoint origin(image.width() / 2 - 16, image.height() / 2 - 12);
        int blended = 0;
        for (int y = 0; y < 24; y += 2)
            for (int x = 0; x < 32; x += 2) {
                const QRgb c = image.pixel(origin.x() + x, origin.y() + y);
                for (QPoint p : {QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)})
                    if (image.pixel(origin + p) != c)
                        ++blended;
            }
        EXPECT_EQ(blended, 0) << "every source pixel is a 2 x 2 block of one colour";
        d.End(IDCANCEL);
    });
    dlg.DoModal();
}

namespace {

// A label's text breaks where the device breaks it: at blanks, never inside
// a value such as "NL:0.000", and between the parts of a guidance text.
TEST(TextoEtiqueta, BreaksAtBlanksPreferringTheRunsBetweenParts)
{
    QFont mono("DejaVu Sans Mono");
    mono.setPixelSize(10);
    const QFontMetrics fm(mono);
    const int letra = fm.horizontalAdvance('x');
    struct Caso {
        const char* etiqueta;
        const char* texto;
        int letras;  // the label's width
        const char* lineas;
    } casos[] = {
        {"a chainage label breaks before NL, not after its colon", "Pk:30.00 NL:0.000.dZ:-0.004", 20,
         "Pk:30.00\nNL:0.000.dZ:-0.004"},
        {"a guidance text breaks between its parts", "Guia  Atras 1.23  Hacia dentro 0.50", 22,
         "Guia  Atras 1.23\nHacia dentro 0.50"},
        {"a run of blanks early in the line is passed over", "A  bbbbbbbbbb cccc dddd", 16, "A  bbbbbbbbbb\ncccc dddd"},
        {"a text that fits is left alone", "Cota bien -0.004", 16, "Cota bien -0.004"},
        {"a word wider than the label keeps a line of its own", "ab cdefghijklmnop qr", 8, "ab\ncdefghijklmnop\nqr"},
        {"line breaks of the text stay", "Base: E1\nAi: 1.620  Ap: 1.800", 12, "Base: E1\nAi: 1.620\nAp: 1.800"},
        {"a value padded after its '=' stays with its name", "D=110.653 H=  6.918 V= 99.712", 24,
         "D=110.653 H=  6.918\nV= 99.712"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(WrapStaticText(c.texto, fm, c.letras * letra).toStdString(), c.lineas) << c.etiqueta;
}

} // namespace
