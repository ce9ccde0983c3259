#pragma once
// Dialogs built from the templates of resources/dialogs, run modally in a
// nested event loop (DoModal) or shown modeless (Create).
#include <functional>

#include "platform/Wnd.h"

class CDialog : public CWnd {
public:
    using CWnd::Create;  // CWnd's form stays callable beside this one
    CDialog();
    explicit CDialog(UINT template_id, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog until EndDialog; answers the code given to it, or -1
    // when the template does not exist.
    virtual INT_PTR DoModal();
    BOOL Create(UINT template_id, CWnd* parent = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Ends the dialog with `result` (any code, -1000 included). Safe from a
    // worker thread: the modal loop ends on the user-interface thread.
    void EndDialog(int result);

    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    UINT GetTemplateId() const { return m_nIDTemplate; }
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;
    DECLARE_MESSAGE_MAP()
};

namespace ostrel::platform {

// Called on the user-interface thread once a modal dialog is shown and its
// loop runs, and again when it ends. The test harness answers dialogs here.
using DialogHook = std::function<void(CDialog& dialog)>;
void SetDialogHooks(DialogHook opened, DialogHook closed);

// True while `dialog` runs its modal loop and has not been ended.
bool IsModalRunning(const CDialog& dialog);

// The dialog opened last of those still running, nullptr when none.
CDialog* TopModalDialog();

// The first control of `dialog`, in tab order, that takes typed text (an
// edit that is not read-only, a combo box with an edit), shown, enabled and
// a tab stop; nullptr when it has none.
CWnd* FirstTypingControl(CWnd& dialog);

// A push button in the caption of dialog `wnd`, left of the buttons added
// before it and `right_margin` pixels from them, showing `image`. A click
// sends the dialog WM_COMMAND `command` with the screen point in lParam, as a
// button that a window procedure painted in the caption would. Answers 1, or
// 0 for a window without a caption. RemoveCaptionButton drops the last one.
int AddCaptionButton(CWnd& wnd, UINT command, int right_margin, HBITMAP image);
int RemoveCaptionButton(CWnd& wnd);

// A window that paints a title bar of its own in its client area names the
// rectangle its title text goes in, so that the test harness can tell a
// title shown whole from an empty or cut one.
void SetPaintedTitleArea(CWnd& wnd, const RECT& area);

} // namespace ostrel::platform
