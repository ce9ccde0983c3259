// The keyboard rules of dialogs and PreTranslateMessage, for every window
// of ours, and the translation between Qt's keys and virtual keys.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/Internal.h"

namespace ostrel::platform {

namespace {

// The dialog keyboard rules and PreTranslateMessage, for every window of ours.
class DialogKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, so it runs before the receiving widget does, and returning
    // true keeps the event from that widget. A focus change only moves the default mark. Key and
    // left-button input becomes a MSG that is offered to PreTranslateMessage from the target
    // window outwards, and a key press nobody took then goes to DialogKeys.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::FocusIn) {
            if (auto* widget = qobject_cast<QWidget*>(watched))
                MarkDefaultButton(widget);
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // The application filter also sees events addressed to objects that are not widgets, such
        // as Qt's own window objects; those pass through untouched.
        if (!widget || !widget->isVisible())
            return false;
        // An event that a child ignored travels to its parents: look at it once.
        if (event == last_event_ && type == last_type_)
            return false;
        WindowData* target = WindowData::From(widget);
        // A view showing a window at another scale hands the same key event
        // on to the window's control: only ours count as having seen it.
        if (!target)
            return false;
        last_event_ = event;
        last_type_ = type;
        MSG msg;
        // hwnd stays the window that received the event, even while the loop below offers the same
        // message to its parents.
        msg.hwnd = target->Handle();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(event);
            msg.message = type == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
            msg.wParam = VirtualKeyOf(k->key(), k->text());
            // The low word is a repeat count of 1. A release sets bits 30 and 31 (key was down,
            // key is going up), giving 0xC0000001, while a press gives 0x00000001.
            msg.lParam = MAKELPARAM(1, type == QEvent::KeyPress ? 0u : 0xC000u);
        } else {
            auto* m = static_cast<QMouseEvent*>(event);
            // A move carries no button of its own, so it is exempt from this test; presses and
            // releases of other buttons go to Qt without a PreTranslateMessage call.
            if (type != QEvent::MouseMove && m->button() != Qt::LeftButton)
                return false;
            msg.message = type == QEvent::MouseButtonPress ? WM_LBUTTONDOWN
                          : type == QEvent::MouseButtonRelease ? WM_LBUTTONUP
                                                                : WM_MOUSEMOVE;
            msg.wParam = MouseFlags(m->buttons(), m->modifiers());
            QWidget* wd = target->widget;
            // The point is relative to the target's widget and starts from the global position, so
            // it doesn't depend on which widget the event's local position refers to.
            msg.lParam = PointParam(MapFromScreen(wd, m->globalPosition()));
        }
        // A PreTranslateMessage override may destroy the widget, for instance by closing its
        // dialog. QPointer turns null then, and the event is reported as handled so that nothing
        // below touches the dead widget.
        QPointer<QWidget> alive(widget);
        for (WindowData* d = target; d && d->widget; d = WindowData::From(d->widget->parentWidget())) {
            CWnd* wnd = d->Object();
            if (wnd->PreTranslateMessage(&msg))
                return true;
            if (!alive)
                return true;
            // Tested after the call, so the dialog or top-level window still gets its turn, but
            // the window that owns it doesn't. For an edit in a dialog the order is edit, any
            // windows between, dialog, stop.
            if (d->dialog || d->widget->isWindow())
                break;
        }
        if (type == QEvent::KeyPress)
            return DialogKeys(widget, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    // The button Return presses is the one drawn as the default: a push
    // button that takes the focus, else the dialog's default button.
    static void MarkDefaultButton(QWidget* focused)
    {
        WindowData* dlg = DialogOf(focused);
        // Focus outside a dialog leaves the default marks as they are.
        if (!dlg || !dlg->dialog)
            return;
        QWidget* marked = nullptr;
        // A push button of empty size is never marked, even with the focus; the dialog's def_id
        // decides instead.
        if (qobject_cast<QPushButton*>(focused) && !focused->size().isEmpty())
            marked = focused;
        else if (WindowData* b = FindChild(dlg, dlg->dialog->def_id))
            marked = b->widget;
        // Goes through all the controls so that the previous mark is cleared as the new one is
        // set. With nothing to mark, every push button loses it.
        for (WindowData* c : dlg->controls)
            if (auto* push = qobject_cast<QPushButton*>(c->widget.data()))
                push->setDefault(push == marked);
    }

    // Enter presses the focused button or the default one, Escape cancels.
    static bool DialogKeys(QWidget* widget, QKeyEvent* k)
    {
        WindowData* dlg = DialogOf(widget);
        if (!dlg)
            return false;
        if (k->key() == Qt::Key_Escape) {
            // While the list is open, Escape belongs to the combo box, and the dialog stays.
            if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->view()->isVisible())
                return false;
            // The command is sent whether or not the dialog has a button with the id IDCANCEL.
            Dispatch(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        // Only push buttons are pressed this way; on a check box or radio button Enter falls
        // through to the dialog's default.
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && qobject_cast<QPushButton*>(widget)) {
            button->click();
            return true;
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            WindowData* e = WindowData::From(edit);
            // An edit with ES_WANTRETURN keeps the key as a line break; without that style Enter
            // goes on to the default button.
            if (e && (e->style & ES_WANTRETURN))
                return false;
        }
        // A def_id of 0 means the template named no default, and Enter then stands for IDOK.
        int id = dlg->dialog->def_id ? dlg->dialog->def_id : IDOK;
        // A disabled default button swallows the key without a command. If no control has this id,
        // the command is still sent.
        if (WindowData* b = FindChild(dlg, id); b && b->widget && !b->widget->isEnabled())
            return true;
        Dispatch(dlg, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED), 0);
        return true;
    }

    QEvent* last_event_ = nullptr;
    QEvent::Type last_type_ = QEvent::None;
};

} // namespace

void InstallDialogKeyFilter(QApplication* app)
{
    // The application is the filter's parent and deletes it. Each call adds another filter, so
    // call this once.
    app->installEventFilter(new DialogKeyFilter(app));
}

// Answers 0 when neither the key nor its text gives a code. The text is only consulted for keys
// the ranges and the table don't cover.
UINT VirtualKeyOf(int key, const QString& text)
{
    // Letters, digits and function keys run consecutively in both sets, so an offset is enough:
    // Key_C is 2 past Key_A and gives 'A' + 2 = 0x43.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: break;
    }
    if (!text.isEmpty()) {
        const std::string c = FromQt(text.left(1).toUpper());
        // The cast through unsigned char keeps a byte above 0x7F positive: 0xD1 stays 0xD1 instead
        // of being sign-extended to 0xFFFFFFD1.
        return static_cast<unsigned char>(c[0]);
    }
    return 0;
}

// The way back from VirtualKeyOf, but not an exact inverse: VK_RETURN always gives Key_Return and
// VK_TAB gives Key_Tab, though Enter and Backtab map to them too. Codes without an entry give 0.
int QtKeyOf(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return 0;
    }
}

} // namespace ostrel::platform
