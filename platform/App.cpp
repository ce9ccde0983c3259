#include "platform/App.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QEventLoop>
#include <QStyleFactory>
#include <QThread>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/NumberText.h"
#include "platform/Translation.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {
CWinApp* the_app = nullptr;
QApplication* qt_app = nullptr;
constexpr int DEFAULT_SCALE = 2;
constexpr int LARGEST_SCALE = 8;
int window_scale = DEFAULT_SCALE;

// The look of a small field device: light face colour, black text.
void SetDevicePalette()
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QPalette p = QApplication::palette();
    const QColor face(ToRgb(GetSysColor(COLOR_BTNFACE)));
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(ToRgb(GetSysColor(COLOR_HIGHLIGHT))));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    // A control the user cannot use shows it: its text greyed, as the window
    // system draws disabled controls.
    const QColor grey(ToRgb(GetSysColor(COLOR_GRAYTEXT)));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, grey);
    QApplication::setPalette(p);
}
} // namespace

void InstallDialogKeyFilter(QApplication* app);

int ScaleFromSetting(const char* text)
{
    if (!text || !*text)
        return DEFAULT_SCALE;
    // The whole text: "2x", " 3" or "1.5" are no scale.
    int v = 0;
    if (ReadWholeInteger(text, v, 1, LARGEST_SCALE))
        return v;
    std::fprintf(stderr, "OSTREL_SCALE=\"%s\" is no whole number from 1 to %d: windows are scaled by %d\n", text,
                 LARGEST_SCALE, DEFAULT_SCALE);
    return DEFAULT_SCALE;
}

void StartWindowSystem(int& argc, char** argv)
{
    if (QCoreApplication::instance())
        return;
    window_scale = ScaleFromSetting(std::getenv("OSTREL_SCALE"));
    // Qt scales every top-level window; layouts stay in device pixels.
    if (!std::getenv("QT_SCALE_FACTOR"))
        ::setenv("QT_SCALE_FACTOR", std::to_string(window_scale).c_str(), 1);
    ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
    qt_app = new QApplication(argc, argv);
    // Qt sets the locale from the environment; the system formats numbers with '.'.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    SetDevicePalette();
    // Without Qt's translation its dialogs speak English; nothing else changes.
    UseWindowSystemTranslation();
    InstallDialogKeyFilter(qt_app);
    // From the start: a press made before the first wait may end inside it.
    FilterInputInWaits(qt_app);
}

int WindowScale()
{
    return window_scale;
}

int RunApplication(int& argc, char** argv)
{
    StartWindowSystem(argc, argv);
    CWinApp* app = the_app;
    if (!app)
        return 1;
    if (!app->InitInstance())
        return app->ExitInstance();
    app->Run();
    return app->ExitInstance();
}

} // namespace ostrel::platform

CWinApp::CWinApp(const char* app_name) : m_pszAppName(app_name)
{
    ostrel::platform::the_app = this;
}

CWinApp::~CWinApp()
{
    if (ostrel::platform::the_app == this)
        ostrel::platform::the_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

int CWinApp::Run()
{
    if (!m_pMainWnd || !m_pMainWnd->IsWindow())
        return 0;
    QEventLoop loop;
    while (m_pMainWnd && m_pMainWnd->IsWindow())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

CWinApp* AfxGetApp()
{
    return ostrel::platform::the_app;
}

CWnd* AfxGetMainWnd()
{
    return ostrel::platform::the_app ? ostrel::platform::the_app->m_pMainWnd : nullptr;
}
