#pragma once
// Scripted modal dialogs: a test says what happens when a dialog of a given
// template opens, and the real dialog code runs headless. A dialog that opens
// without a script, or stays open past the time-out, fails the test and is
// cancelled, so nothing hangs.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Menu.h"

namespace ostrel::testing {

using ostrel::platform::PopupMenuItem;

// What a script does with the dialog that opened. Texts are UTF-8. Every
// control operation fails the test when the control is missing, hidden or
// disabled, as a user could not use it either.
class DialogDriver {
public:
    explicit DialogDriver(CDialog& dialog) : dialog_(dialog) {}

    CDialog& Dialog() { return dialog_; }
    int TemplateId() const { return static_cast<int>(dialog_.GetTemplateId()); }
    std::string Caption() const;

    std::string Text(int id) const;
    bool Checked(int id) const;
    bool Enabled(int id) const;
    bool Visible(int id) const;
    // Combo box, list box or list view: the items (list view rows as their
    // cells joined by '|') and the selected index.
    std::vector<std::string> Items(int id) const;
    // The lines of a static text that a person cannot read whole: lines
    // (as the control breaks them) that run past its rectangle or the
    // dialog, or that a control stacked above covers. Empty only when the
    // whole text shows: a hidden or zero-sized control answers a text that
    // says so, so a check of a text that ought to show fails on it.
    std::string TextNotShown(int id) const;
    int Selected(int id) const;

    // Types `text` over the contents of an edit or an editable combo box.
    void SetText(int id, const std::string& text);
    // Clicks a button, check box or radio button.
    void Click(int id);
    // Picks an entry of a combo box, list box or list view as a user does.
    void Select(int id, int index);
    void Select(int id, const std::string& text);
    // A list view's cell tapped (row, column), or a row double-clicked (a
    // list box's entry double-clicked through the window, as a person does).
    void SelectCell(int id, int row, int column);
    void DoubleClick(int id, int row);
    // A list view's cell tapped through the window, as a finger does: the
    // list also takes the focus, and with it the keys.
    void TapCell(int id, int row, int column);
    void Focus(int id);
    // A key press (virtual-key code) to the control that has the focus.
    void PressKey(UINT vk);
    // Text typed key by key into the control that has the focus, after the
    // program has handled what it queued, as a person types after a tap.
    void Type(const std::string& text);
    // A key pressed and released for control `id` that the window system
    // queued: it reaches the control when the program next takes its
    // events, as a key typed while the program is busy with a tap does.
    void QueueKey(int id, UINT vk);
    // Clicks a button the dialog put into its caption (0: the first added).
    void ClickCaptionButton(int slot);
    // A left click at a point of the dialog's client area.
    void ClickAt(int x, int y);
    // The left button pressed at a point of the client area and left held,
    // and its release: sent through the window as the window system sends
    // them, so the application's record of held buttons follows.
    void PressAt(int x, int y);
    void ReleaseAt(int x, int y);
    // A left-button drag between two points of the dialog's client area: the
    // press, a move halfway, a move to the end with the button held, the release.
    void DragAt(int x1, int y1, int x2, int y2);
    // Ends the dialog as its own code would.
    void End(int result) { dialog_.EndDialog(result); }
    // Lets the program run (timers, workers' posted calls) until `done`.
    bool WaitUntil(const std::function<bool()>& done, int ms = 20000);
    // Saves the dialog under build/screens/<name>.png.
    void SaveScreen(const std::string& name, int scale = 0);

private:
    CDialog& dialog_;
};

using DialogScript = std::function<void(DialogDriver& dialog)>;

class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // The next opening of template `template_id` runs `script` (scripts for
    // one template run in the order given). The script runs once the dialog
    // shows and its loop runs; nested dialogs opened by it are scripted too.
    void Expect(int template_id, DialogScript script);
    // Every opening of `template_id` that finds no script of its own runs
    // `script`; not opening at all is no failure (a dialog that may end by
    // itself before its loop runs, such as a notice closed by its worker).
    void Allow(int template_id, DialogScript script) { allowed_[template_id] = std::move(script); }
    // The same for the next dialog of class T, whatever its template.
    template <class T>
    void ExpectClass(DialogScript script)
    {
        class_scripts_[std::type_index(typeid(T))].push_back(std::move(script));
    }
    // The next pop-up menu picks the entry with this path of texts (UTF-8,
    // sub-menus joined by " > "); "" dismisses it.
    void ChooseMenu(const std::string& path);
    // Milliseconds a dialog may stay open; 60000 unless changed. It only
    // catches a dialog that would never close: a loaded machine or a
    // sanitized build may take many times the usual time.
    void SetTimeout(int ms) { timeout_ms_ = ms; }
    // Template numbers of the dialogs opened, in order.
    const std::vector<int>& Opened() const { return opened_; }
    // The texts of the entries of the pop-up menus shown, in order.
    const std::vector<std::vector<PopupMenuItem>>& MenusShown() const { return menus_; }

private:
    void OnOpened(CDialog& dialog);
    UINT OnMenu(const std::vector<PopupMenuItem>& items);

    std::map<int, std::deque<DialogScript>> scripts_;
    std::map<std::type_index, std::deque<DialogScript>> class_scripts_;
    std::map<int, DialogScript> allowed_;
    std::deque<std::string> menu_answers_;
    std::vector<int> opened_;
    std::vector<std::vector<PopupMenuItem>> menus_;
    int timeout_ms_ = 60000;
};

// Saves `wnd` (a dialog or any window) as a PNG the way a person sees it, at
// `scale` (0: the scale the screen shows it at, the desktop scale unless the
// window is too large for it). Answers false when it cannot be written.
bool SaveWindowPng(const CWnd& wnd, const std::string& path, int scale = 0);

// What a message box of `text`, `caption` and `type` looks like as the
// program shows it: its size before the window scale and the rectangles of
// its text and buttons inside it; with a `path`, its picture there.
struct MessageBoxPicture {
    int width = 0, height = 0;
    int textLeft = 0, textTop = 0, textRight = 0, textBottom = 0;
    std::vector<std::array<int, 4>> buttons;  // left, top, right, bottom
    bool saved = false;
    // A part of the text the box cuts off: a word wider than the text's
    // room, or lines below its bottom.
    bool textCut = false;
};
MessageBoxPicture DrawMessageBox(const std::string& text, const std::string& caption, UINT type,
                                 const std::string& path = {}, int scale = 0);

// build/screens/, made when missing, ending in '/'.
std::string ScreensFolder();

// Installed by InitTestEnvironment: dialogs and pop-up menus that open while
// no ScriptedDialogs exists fail the test and are cancelled.
void InstallUnscriptedDialogGuard();

} // namespace ostrel::testing
