// A wait notice: while the program waits on something slow of its own, the
// window the user works in shows the word in a band across its top, under
// the wait cursor from the notice's start to its end, also between the
// waits inside it. The keys typed meanwhile are dropped, those the program
// had not yet taken when the notice ends as well, so nothing typed under the
// word is acted on later; afterwards the band and the cursor are gone and
// typing is taken again. Notices nest, the innermost word showing; a worker's
// notice shows nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>
#include <thread>

#include "SampleDialog.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"
#include "platform/WaitNotice.h"
#include "platform/qt/Internal.h"
#include "platform/testing/ScriptedDialogs.h"

namespace {

using namespace ostrel::platform;
using ostrel::testing::DialogDriver;
using ostrel::testing::ScriptedDialogs;

bool CursorEsperaDelAviso()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

QLabel* BandaAviso(CDialog& dlg)
{
    QWidget* client = WidgetOf(&dlg);
    return client ? client->findChild<QLabel*>(QStringLiteral("ostrel_aviso_espera")) : nullptr;
}

// A key typed into `widget` that the window system has queued.
void TeclaEnColaAviso(QWidget* widget, char c)
{
    const QString text(QChar::fromLatin1(c));
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(widget, new QKeyEvent(type, QChar::fromLatin1(c).toUpper().unicode(),
                                                          Qt::NoModifier, text));
}

void EnDialogoConAviso(const std::function<void(CMuestraDlg&, DialogDriver&)>& script)
{
    PrepareSampleBitmaps();
    InstallClock(std::make_shared<ManualClock>());
    CMuestraDlg dlg;
    ScriptedDialogs dialogs;
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        script(dlg, d);
        d.End(IDOK);
    });
    dlg.DoModal();
    InstallClock(nullptr);
}

TEST(WaitNotice, TheWordShowsOverTheWindowAndNothingTypedUnderItIsTaken)
{
    EnDialogoConAviso([](CMuestraDlg& dlg, DialogDriver& d) {
        QWidget* client = WidgetOf(&dlg);
        QWidget* name = WidgetOf(dlg.GetDlgItem(IDC_NOMBRE));
        ASSERT_TRUE(client && name);
        d.Focus(IDC_NOMBRE);
        const std::string before = d.Text(IDC_NOMBRE);
        {
            WaitNotice notice("Girando, espere...");
            EXPECT_EQ(WaitNoticeShown(), "Girando, espere...");
            QLabel* band = BandaAviso(dlg);
            ASSERT_NE(band, nullptr);
            EXPECT_TRUE(band->isVisible());
            EXPECT_EQ(band->text(), QStringLiteral("Girando, espere..."));
            EXPECT_EQ(band->geometry(), QRect(0, 0, client->width(), band->height())) << "across the top";
            EXPECT_GE(band->contentsRect().width(), band->fontMetrics().horizontalAdvance(band->text()))
                << "the word whole";
            EXPECT_TRUE(CursorEsperaDelAviso());
            // Typed during a wait, and after the last one, before the program
            // took its events again.
            TeclaEnColaAviso(name, '6');
            Sleep(500);
            EXPECT_TRUE(CursorEsperaDelAviso()) << "between the waits too";
            TeclaEnColaAviso(name, '0');
        }
        EXPECT_EQ(WaitNoticeShown(), "");
        EXPECT_EQ(BandaAviso(dlg), nullptr);
        EXPECT_FALSE(CursorEsperaDelAviso());
        ProcessEventsUntil(nullptr, 50);
        EXPECT_EQ(d.Text(IDC_NOMBRE), before) << "nothing typed under the word";
        TeclaEnColaAviso(name, '7');
        ProcessEventsUntil(nullptr, 50);
        EXPECT_NE(d.Text(IDC_NOMBRE), before) << "typing is taken again";
    });
}

TEST(WaitNotice, NestedNoticesShowTheInnermostWordAndAWorkersShowsNone)
{
    EnDialogoConAviso([](CMuestraDlg& dlg, DialogDriver&) {
        {
            WaitNotice outer("Midiendo, espere...");
            {
                WaitNotice inner("Girando, espere...");
                EXPECT_EQ(WaitNoticeShown(), "Girando, espere...");
                ASSERT_NE(BandaAviso(dlg), nullptr);
                EXPECT_EQ(BandaAviso(dlg)->text(), QStringLiteral("Girando, espere..."));
            }
            EXPECT_EQ(WaitNoticeShown(), "Midiendo, espere...");
            ASSERT_NE(BandaAviso(dlg), nullptr);
            EXPECT_EQ(BandaAviso(dlg)->text(), QStringLiteral("Midiendo, espere..."));
            EXPECT_TRUE(CursorEsperaDelAviso());
            std::thread([] { WaitNotice worker("Buscando el prisma, espere..."); }).join();
            EXPECT_EQ(WaitNoticeShown(), "Midiendo, espere...");
        }
        EXPECT_EQ(BandaAviso(dlg), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
}

} // namespace
