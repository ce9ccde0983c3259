// Worker threads never touch widgets: their window calls run on the
// user-interface thread, posted when nothing is answered, waited for when
// something is.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SampleDialog.h"
#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"

namespace {

constexpr UINT WM_LECTURA = WM_USER + 10;

class CSondeoDlg : public CDialog {
public:
    CSondeoDlg() : CDialog(IDD_MUESTRA) {}
    ~CSondeoDlg() override
    {
        if (worker.joinable())
            worker.join();
    }
    std::thread worker;
    std::atomic<bool> stop{false};
    std::atomic<int> answered{0};
    std::vector<bool> handled_on_ui_thread;
    int posted = 0;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        worker = std::thread([this] {
            auto* progress = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESO));
            progress->SetRange(0, 10);
            for (int i = 1; i <= 10 && !stop; ++i) {
                progress->SetPos(i);
                PostMessage(WM_LECTURA, static_cast<WPARAM>(i), 0);
            }
            answered = static_cast<int>(SendMessage(WM_LECTURA, 100, 0));
        });
        return TRUE;
    }

protected:
    afx_msg LRESULT OnLectura(WPARAM wParam, LPARAM)
    {
        handled_on_ui_thread.push_back(ostrel::platform::IsUiThread());
        if (wParam <= 10)
            ++posted;
        return static_cast<LRESULT>(wParam) + 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSondeoDlg, CDialog)
    ON_MESSAGE(WM_LECTURA, OnLectura)
END_MESSAGE_MAP()

} // namespace

TEST(WorkerThread, PostedAndSentMessagesRunOnTheInterfaceThreadInOrder)
{
    PrepareSampleBitmaps();
    ostrel::testing::ScriptedDialogs dialogs;
    CSondeoDlg dlg;
    dialogs.Expect(IDD_MUESTRA, [&](ostrel::testing::DialogDriver& d) {
        EXPECT_TRUE(d.WaitUntil([&] { return dlg.answered.load() != 0; }));
        EXPECT_EQ(static_cast<CProgressCtrl*>(dlg.GetDlgItem(IDC_PROGRESO))->GetPos(), 10);
        d.End(IDOK);
    });
    dlg.DoModal();
    dlg.worker.join();
    EXPECT_EQ(dlg.answered.load(), 101) << "SendMessage waits for the handler's answer";
    EXPECT_EQ(dlg.posted, 10) << "posted messages all arrive before the sent one";
    for (bool on_ui : dlg.handled_on_ui_thread)
        EXPECT_TRUE(on_ui);
}
