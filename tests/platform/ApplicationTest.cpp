// The application object: the whole interface runs as nested modal dialogs
// inside InitInstance, which answers FALSE so the message loop never runs.
#include <gtest/gtest.h>

#include "SampleDialog.h"
#include "platform/testing/ScriptedDialogs.h"

namespace {

class CProgramaPrueba : public CWinApp {
public:
    std::vector<INT_PTR> results;
    bool exited = false;
    BOOL InitInstance() override
    {
        CDetalleDlg inicio;
        results.push_back(inicio.DoModal());
        CMuestraDlg menu;
        // AfxGetMainWnd answers this pointer, which the second script checks while the menu dialog
        // is up.
        m_pMainWnd = &menu;
        results.push_back(menu.DoModal());
        // The dialog is a local, so the pointer to it is cleared before the object goes out of
        // scope.
        m_pMainWnd = nullptr;
        return FALSE;
    }
    int ExitInstance() override
    {
        exited = true;
        return CWinApp::ExitInstance();
    }
};

} // namespace

TEST(Application, RunsItsDialogsInsideInitInstanceAndExitsNormally)
{
    PrepareSampleBitmaps();
    ostrel::testing::ScriptedDialogs dialogs;
    dialogs.Expect(IDD_DETALLE, [](ostrel::testing::DialogDriver& d) { d.Click(IDOK); });
    dialogs.Expect(IDD_MUESTRA, [](ostrel::testing::DialogDriver& d) {
        EXPECT_EQ(AfxGetMainWnd(), &d.Dialog());
        d.Click(IDC_MAS);
        d.End(-1000);
    });
    // The third script serves the dialog that the IDC_MAS click opens inside the second one, which
    // is why three scripts stand against only two entries in results.
    dialogs.Expect(IDD_DETALLE, [](ostrel::testing::DialogDriver& d) { d.End(IDCANCEL); });
    CProgramaPrueba app;
    EXPECT_EQ(AfxGetApp(), &app);
    int argc = 1;
    char name[] = "Ostrel";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(ostrel::platform::RunApplication(argc, argv), 0);
    // Each DoModal answers the value its dialog was ended with: IDOK from the click, -1000 from
    // End.
    EXPECT_EQ(app.results, (std::vector<INT_PTR>{IDOK, -1000}));
    EXPECT_TRUE(app.exited);
}
