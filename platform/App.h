#pragma once
// The application object. The system's program derives one from CWinApp and
// overrides InitInstance, which runs the whole user interface as nested modal
// dialogs and answers FALSE, so the message loop is never entered.
#include "platform/Wnd.h"

class CWinApp {
public:
    explicit CWinApp(const char* app_name = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: runs until the main window is gone.
    virtual int Run();

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName = nullptr;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

namespace ostrel::platform {

// Starts the window system on this thread (once; later calls do nothing).
// Each top-level window is scaled by the integer OSTREL_SCALE (default 2);
// one the screen cannot hold at that scale shows at a smaller whole scale
// (WindowFitFactor of the platform's internals).
void StartWindowSystem(int& argc, char** argv);

// The program's main(): starts the window system, runs the application
// object's InitInstance and, when that answers TRUE, its message loop, then
// ExitInstance. Answers the process exit code.
int RunApplication(int& argc, char** argv);

// The integer scale of top-level windows on the desktop.
int WindowScale();

} // namespace ostrel::platform
