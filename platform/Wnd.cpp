// CWnd on Qt widgets: message dispatch through the message maps, texts,
// geometry, styles, painting requests, timers and posted messages. The window
// that paints itself, the dialog frame and the dialog keys have files of
// their own (PaintedWidget.cpp, DialogFrame.cpp, DialogKeyFilter.cpp).
#include "platform/Wnd.h"

#include <cstring>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/UiWait.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

namespace {
// Gives null when the focused widget carries no window data or no object is bound to it.
CWnd* FocusedObject()
{
    QWidget* w = FocusWidget();
    WindowData* d = WindowData::From(w);
    return d ? d->Object() : nullptr;
}

// Declared ahead because the metrics code needs it before its body appears. Unnamed namespaces in
// one source file are the same namespace, so the later definition is this function.
QRect ScreenRectImpl();
QRect ScreenRect()
{
    return ScreenRectImpl();
}
} // namespace

CWnd::CWnd() = default;

// Markers compared by address; they stand for no window.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndTopMost;

// The screen is read on the UI thread, so a worker thread waits here. An index other than the two
// screen sizes gives 0.
int GetSystemMetrics(int index)
{
    const QRect s = CallOnUiThread([] { return ScreenRect(); });
    switch (index) {
    case SM_CXSCREEN: return s.width();
    case SM_CYSCREEN: return s.height();
    default: return 0;
    }
}

// Answers for the left mouse button alone and gives 0 for the other keys. A held button sets the
// top bit of the short, so the result is -32768 and passes both a test for below zero and a test
// with 0x8000.
short GetAsyncKeyState(int vk)
{
    if (vk != VK_LBUTTON)
        return 0;
    const bool held = CallOnUiThread([] { return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0; });
    return held ? static_cast<short>(0x8000) : 0;
}

CWnd::~CWnd()
{
    WindowData* d = Data();
    if (!d)
        return;
    // The widget goes with the object only if the object's window owns it, this object is the one
    // receiving its messages, and this is the UI thread, where Qt widgets must be deleted.
    // Otherwise the object only lets go and the widget lives on.
    if (d->owns_widget && d->receiver == this && IsUiThread()) {
        // Unbound before the delete, so that events raised while the widget is torn down don't
        // reach an object whose destructor is already running.
        d->Unbind(this);
        delete d->widget.data();
        return;
    }
    d->Unbind(this);
}

// The way from an object to its window. It is looked up anew from the handle on each call, and
// callers take null to mean that there is no window.
WindowData* CWnd::Data() const
{
    return WindowData::From(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    WindowData* d = WindowData::From(hwnd);
    return d ? d->Object() : nullptr;
}

// The end of the chain of maps: it has no base, which stops the walk in FindHandler, and its
// single entry has no handler, which marks the end of a list of entries.
const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Walks from the object's own map towards the base maps, so an entry of a derived class wins over
// one of its base, and within one map the first match wins. A null handler ends each list, so
// every entry before it needs a handler.
const MessageMapEntry* CWnd::FindHandler(UINT message, UINT code, UINT id) const
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* e = map->entries; e->handler; ++e) {
            if (e->message != message)
                continue;
            // Commands and notifications must also match the code and an id range that includes
            // both ends: with a range of 100 to 105, id 105 matches and id 106 searches on. Other
            // messages match by number alone, so one WM_TIMER entry receives the ticks of all the
            // window's timers.
            if (message == WM_COMMAND || message == WM_NOTIFY) {
                if (e->code == code && id >= e->id_first && id <= e->id_last)
                    return e;
            } else {
                return e;
            }
        }
    }
    return nullptr;
}

// Returns false and leaves the result untouched when no entry fits, which lets the caller fall
// back to the default handling.
bool CWnd::DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    UINT code = 0, id = 0;
    if (message == WM_COMMAND) {
        // The high word holds the notification code and the low word the control id, the reverse
        // of the argument order in MAKEWPARAM(id, code).
        code = HIWORD(wParam);
        id = LOWORD(wParam);
    } else if (message == WM_NOTIFY) {
        // The sender must pass a pointer to an NMHDR in lParam, because the code and the id are
        // read through it before any handler is looked up.
        auto* h = reinterpret_cast<NMHDR*>(lParam);
        code = h->code;
        id = static_cast<UINT>(h->idFrom);
    }
    const MessageMapEntry* e = FindHandler(message, code, id);
    if (!e)
        return false;
    *result = e->handler(this, wParam, lParam);
    return true;
}

// Commands and notifications take the way through OnCommand and OnNotify, other messages go
// straight to the map. What none of them handles ends in DefWindowProc. A handled command gives 0,
// whatever its handler returned.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    }
    LRESULT result = 0;
    if (DispatchToMap(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    return DispatchToMap(WM_COMMAND, wParam, lParam, &result) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT r = 0;
    if (!DispatchToMap(WM_NOTIFY, wParam, lParam, &r))
        return FALSE;
    // The caller may pass null if it doesn't need the handler's result.
    if (result)
        *result = r;
    return TRUE;
}

// Carries out a message by calling the matching method of this object. It serves messages that no
// map entry took as well as handlers that ask for the default through Default.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowData* d = Data();
    if (!d)
        return 0;
    // Notes that the default was asked for the message now being dispatched. All three values must
    // agree, so that another message passed here from inside a handler isn't mistaken for the
    // current one.
    if (message == d->current_message && wParam == d->current_wparam && lParam == d->current_lparam)
        d->default_requested = true;
    switch (message) {
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return GetWindowText(reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return GetWindowTextLength();
    // Closing a dialog is turned into a click on Cancel, so it runs the same handler as the
    // button. For other windows nothing happens here: they are neither hidden nor destroyed.
    case WM_CLOSE:
        if (d->dialog)
            Dispatch(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_NEXTDLGCTL: {
        // With lParam set, wParam is the handle of the control to focus. Without it, wParam is a
        // direction, nonzero for the previous control and zero for the next, and only a dialog
        // object can follow it.
        if (lParam) {
            if (CWnd* w = FromHandle(reinterpret_cast<HWND>(wParam)))
                w->SetFocus();
        } else if (auto* dlg = dynamic_cast<CDialog*>(this)) {
            wParam ? dlg->PrevDlgCtrl() : dlg->NextDlgCtrl();
        }
        return 0;
    }
    case BM_CLICK:
        if (auto* b = qobject_cast<QAbstractButton*>(d->widget.data()))
            b->click();
        return 0;
    // From here on the object is cast to its control class without a check, so these messages must
    // go only to objects of the matching class.
    case BM_GETCHECK: return static_cast<CButton*>(this)->GetCheck();
    case BM_SETCHECK: static_cast<CButton*>(this)->SetCheck(static_cast<int>(wParam)); return 0;
    case EM_REPLACESEL:
        static_cast<CEdit*>(this)->ReplaceSel(reinterpret_cast<const char*>(lParam), static_cast<BOOL>(wParam));
        return 0;
    case EM_SETSEL: static_cast<CEdit*>(this)->SetSel(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
    case EM_GETSEL: return static_cast<CEdit*>(this)->GetSel();
    case EM_LIMITTEXT: static_cast<CEdit*>(this)->SetLimitText(static_cast<UINT>(wParam)); return 0;
    case EM_SETREADONLY: static_cast<CEdit*>(this)->SetReadOnly(static_cast<BOOL>(wParam)); return TRUE;
    case CB_GETCOUNT: return static_cast<CComboBox*>(this)->GetCount();
    case CB_GETCURSEL: return static_cast<CComboBox*>(this)->GetCurSel();
    case CB_SETCURSEL: return static_cast<CComboBox*>(this)->SetCurSel(static_cast<int>(wParam));
    case CB_SHOWDROPDOWN: static_cast<CComboBox*>(this)->ShowDropDown(static_cast<BOOL>(wParam)); return TRUE;
    case LB_GETCOUNT: return static_cast<CListBox*>(this)->GetCount();
    case LB_GETCURSEL: return static_cast<CListBox*>(this)->GetCurSel();
    case LB_SETCURSEL: return static_cast<CListBox*>(this)->SetCurSel(static_cast<int>(wParam));
    default:
        return 0;
    }
}

// Repeats the current message with the parameters it arrived with, not with values the handler may
// have changed. DefWindowProc therefore recognises it as the current one and sets
// default_requested. Outside a dispatch there is no meaningful message to repeat.
LRESULT CWnd::Default()
{
    WindowData* d = Data();
    if (!d)
        return 0;
    return DefWindowProc(d->current_message, d->current_wparam, d->current_lparam);
}

// These base handlers ignore their arguments and hand the current message to Default, so a derived
// handler that calls its base version gets the default treatment.
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
// The default result is dropped and a null brush returned, which means that no brush was chosen.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { Default(); return nullptr; }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnSettingChange(UINT, const char*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }

// FALSE says that the message was not consumed and should go on to its window.
BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}
void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

namespace {
// Names are compared in upper case, so "Edit" and "EDIT" both give Ctl::Edit. A null or unknown
// name becomes Ctl::Custom. For buttons and statics the class alone is not enough and the type
// bits of the style decide.
Ctl KindOfClass(const char* class_name, DWORD style)
{
    const QString c = QString::fromLatin1(class_name ? class_name : "").toUpper();
    if (c == "BUTTON") {
        switch (style & BS_TYPEMASK) {
        case BS_DEFPUSHBUTTON: return Ctl::DefPushButton;
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: return Ctl::CheckBox;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return Ctl::RadioButton;
        case BS_GROUPBOX: return Ctl::GroupBox;
        case BS_OWNERDRAW: return Ctl::BitmapButton;
        default: return Ctl::PushButton;
        }
    }
    if (c == "EDIT") return Ctl::Edit;
    if (c == "STATIC") {
        // The low five bits hold the type of a static control. The mask keeps the other style
        // flags from spoiling the comparison.
        switch (style & 0x1F) {
        case SS_BITMAP: return Ctl::Picture;
        case SS_BLACKFRAME: case SS_ETCHEDFRAME: case SS_BLACKRECT: return Ctl::Frame;
        default: return Ctl::Static;
        }
    }
    if (c == "COMBOBOX") return Ctl::ComboBox;
    if (c == "LISTBOX") return Ctl::ListBox;
    if (c == "SYSLISTVIEW32") return Ctl::ListView;
    if (c == "SYSTREEVIEW32") return Ctl::TreeView;
    if (c == "MSCTLS_PROGRESS32") return Ctl::Progress;
    return Ctl::Custom;
}
} // namespace

// Makes a control inside the parent or a window of its own, then binds this object to it. The
// references are captured as they are, which works because a call from another thread waits until
// the UI thread has finished.
BOOL CWnd::Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id)
{
    if (!IsUiThread())
        return CallOnUiThread([&] { return Create(class_name, window_name, style, rect, parent, id); });
    QWidget* parent_widget = WidgetOf(parent);
    const Ctl kind = KindOfClass(class_name, style);
    const CRect r(rect);
    QWidget* w = nullptr;
    // A parent alone is enough for a control unless the style says WS_POPUP, and WS_CHILD wins if
    // both are set. A popup with a parent still becomes a separate window, created without a Qt
    // parent.
    if (parent_widget && (style & WS_CHILD || !(style & WS_POPUP))) {
        w = CreateControl(kind, style, ToQt(window_name), parent_widget, QRect(r.left, r.top, r.Width(), r.Height()),
                          static_cast<int>(id), !(style & WS_VISIBLE));
    } else {
        w = CreatePaintedWindow(nullptr, Ctl::Custom);
        w->setWindowTitle(ToQt(window_name));
        // An empty or inverted rectangle still gives a window of at least 1 by 1.
        w->setGeometry(r.left, r.top, std::max(1, r.Width()), std::max(1, r.Height()));
        // Must come before show, because Qt hides a window whose flags change.
        if (!(style & WS_CAPTION))
            w->setWindowFlag(Qt::FramelessWindowHint);
        if (style & WS_VISIBLE)
            w->show();
    }
    WindowData* d = WindowData::From(w);
    // Lets the destructor delete the widget together with this object. A window taken over through
    // SubclassWindow doesn't get this mark there.
    d->owns_widget = true;
    d->style = style;
    // Bound before PreSubclassWindow, so that the hook already finds its window through this
    // object.
    d->Bind(this);
    PreSubclassWindow();
    return TRUE;
}

// Sends WM_DESTROY through the whole tree first, then hides and deletes the widget, and calls
// PostNcDestroy at the end. Returns FALSE if there is no window to destroy.
BOOL CWnd::DestroyWindow()
{
    if (!IsUiThread())
        return CallOnUiThread([this] { return DestroyWindow(); });
    WindowData* d = Data();
    if (!d || !d->widget)
        return FALSE;
    // A WM_DESTROY handler may itself destroy the window. The guarded pointer then turns null and
    // the rest is skipped, PostNcDestroy included.
    QPointer<WindowData> alive(d);
    std::function<void(WindowData*)> destroy_children = [&](WindowData* w) {
        // A window hears of its end before its controls do, so its handler can still use them.
        Dispatch(w, WM_DESTROY, 0, 0);
        // The walk uses a copy, since a handler may change the list of controls.
        auto controls = w->controls;
        for (WindowData* c : controls)
            destroy_children(c);
    };
    destroy_children(d);
    if (!alive)
        return TRUE;
    QWidget* widget = Outer(d);
    widget->hide();
    CWnd* self = this;
    // While a message of this window is still being dispatched, its widget is in use further up
    // the call stack and can't be deleted yet. The objects are unbound at once, so nothing more
    // reaches them, and Qt deletes the widget once control is back in the event loop.
    if (d->dispatch_depth > 0) {
        // Goes through a copy, so that Unbind can change the original list during the loop.
        for (CWnd* o : std::vector<CWnd*>(d->objects))
            d->Unbind(o);
        widget->deleteLater();
    } else {
        delete widget;
    }
    // Must stay the last use of the object, since an override may delete it here. Nothing after
    // this line touches a member.
    self->PostNcDestroy();
    return TRUE;
}

// Finds the control by its id under the parent and binds this object to it. It fails if no such
// control is found.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!IsUiThread())
        return CallOnUiThread([&] { return SubclassDlgItem(id, parent); });
    WindowData* d = FindChild(parent ? parent->Data() : nullptr, static_cast<int>(id));
    if (!d)
        return FALSE;
    return SubclassWindow(d->Handle());
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    WindowData* d = WindowData::From(hwnd);
    if (!d)
        return FALSE;
    // If this object already receives the window's messages, it isn't bound a second time and
    // PreSubclassWindow doesn't run again.
    if (d->receiver == this)
        return TRUE;
    d->Bind(this);
    PreSubclassWindow();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    // The handle is saved first, so that the caller gets it whatever Unbind does to the member.
    HWND h = m_hWnd;
    if (WindowData* d = Data())
        d->Unbind(this);
    return h;
}

// Puts the text where the kind of widget keeps it: content, label, group title or window title. A
// null text counts as empty.
void CWnd::SetWindowText(const char* text)
{
    // Copied, because a call from another thread is only posted and the caller's buffer may be
    // gone by the time it runs.
    const std::string t = text ? text : "";
    auto apply = [t](WindowData* d) {
        if (!d || !d->widget)
            return;
        // Callers pass text in code page 1252, while Qt needs Unicode.
        const QString q = QString::fromStdString(Cp1252ToUtf8(t));
        QWidget* w = d->widget;
        d->programmatic = false;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(q);
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            QString multi = q;
            // The Windows line end becomes Qt's single newline. TextOf turns it back when the text
            // is read.
            multi.replace("\r\n", "\n");
            pe->setPlainText(multi);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(q);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A combo box with a fixed list has no text of its own to set, so the call leaves it
            // unchanged.
            if (c->isEditable())
                c->setEditText(q);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(q);
        } else {
            w->setWindowTitle(q);
            // A dialog needs its frame laid out again for the new title, and a child that paints
            // itself needs a repaint to show its text.
            if (d->dialog)
                LayoutFrame(d);
            else if (d->painted && !w->isWindow())
                InvalidateAll(d, true);
        }
    };
    // Another thread doesn't wait for the change. If the window goes away before the posted call
    // runs, the guarded pointer is null and the call does nothing.
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostWindowCall([d, apply] { apply(d.data()); });
        return;
    }
    apply(Data());
}

namespace {
// Reads the text from the place where SetWindowText puts it, testing the widget kinds in the same
// order. A missing window reads as empty text.
QString TextOf(WindowData* d)
{
    if (!d || !d->widget)
        return {};
    QWidget* w = d->widget;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        return pe->toPlainText().replace("\n", "\r\n");
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return w->windowTitle();
}
} // namespace

int CWnd::GetWindowText(char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    const std::string t = CallOnUiThread([this] { return FromQt(TextOf(Data())); });
    // The size includes the closing zero. With a size of 5 and the text "Sample", n is min(6, 4) =
    // 4, the buffer holds "Samp" and a zero, and 4 is returned.
    const int n = std::min(static_cast<int>(t.size()), size - 1);
    std::memcpy(buffer, t.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

void CWnd::GetWindowText(CString& text) const
{
    text = CallOnUiThread([this] { return FromQt(TextOf(Data())); });
}

// Measured after the conversion from Qt, so it agrees with what GetWindowText copies. The closing
// zero isn't counted, so a buffer needs one byte more.
int CWnd::GetWindowTextLength() const
{
    return CallOnUiThread([this] { return static_cast<int>(FromQt(TextOf(Data())).size()); });
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return CallOnUiThread([this, id]() -> CWnd* {
        WindowData* c = FindChild(Data(), id);
        return c ? c->Object() : nullptr;
    });
}

int CWnd::GetDlgCtrlID() const
{
    WindowData* d = Data();
    return d ? d->id : 0;
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    // From another thread both the search and the change are posted as one call. Searching here
    // through GetDlgItem would make the caller wait for the UI thread.
    if (!IsUiThread()) {
        const std::string t = text ? text : "";
        QPointer<WindowData> d = Data();
        PostWindowCall([d, id, t] {
            if (WindowData* c = FindChild(d.data(), id))
                c->Object()->SetWindowText(t.c_str());
        });
        return;
    }
    if (CWnd* c = GetDlgItem(id))
        c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, char* buffer, int size) const
{
    CWnd* c = GetDlgItem(id);
    if (!c) {
        // A missing control leaves an empty string rather than the buffer's old content.
        if (buffer && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return c->GetWindowText(buffer, size);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    CWnd* c = GetDlgItem(id);
    if (!c) {
        text.Empty();
        return 0;
    }
    c->GetWindowText(text);
    return text.GetLength();
}

// The same bits are printed in two ways: 4294967295 becomes "-1" when signed and "4294967295" when
// not.
void CWnd::SetDlgItemInt(int id, UINT value, BOOL is_signed)
{
    char buffer[32];
    if (is_signed)
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%u", value);
    SetDlgItemText(id, buffer);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL is_signed) const
{
    CString text;
    GetDlgItemText(id, text);
    text.Trim();
    char* end = nullptr;
    const long long v = is_signed ? std::strtoll(text, &end, 10) : static_cast<long long>(std::strtoull(text, &end, 10));
    // The whole trimmed text must be a number: " 42 " gives 42, while "42x" stops at the x and
    // gives 0 with translated set to false. Empty text needs its own test, because there the end
    // pointer also stands on the closing zero.
    const bool ok = !text.IsEmpty() && end && *end == '\0';
    if (translated)
        *translated = ok;
    return ok ? static_cast<UINT>(v) : 0;
}

// The id must belong to a button, since the object is cast without a check. A missing control is
// ignored.
void CWnd::CheckDlgButton(int id, UINT check)
{
    if (CWnd* c = GetDlgItem(id))
        static_cast<CButton*>(c)->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* c = GetDlgItem(id);
    return c ? static_cast<UINT>(static_cast<CButton*>(c)->GetCheck()) : 0;
}

// Sets each button of the range, both ends included, and skips ids without a control. With 101 to
// 103 and check_id 102, the outer two are cleared. A check_id outside the range clears them all.
void CWnd::CheckRadioButton(int first_id, int last_id, int check_id)
{
    for (int id = first_id; id <= last_id; ++id)
        if (CWnd* c = GetDlgItem(id))
            static_cast<CButton*>(c)->SetCheck(id == check_id ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the first button with a nonzero check state, or 0 if there is none, so 0 can't serve as
// the id of a button in the group.
int CWnd::GetCheckedRadioButton(int first_id, int last_id) const
{
    for (int id = first_id; id <= last_id; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

// Returns whether the window was visible before. A call from another thread is posted without
// waiting, so its TRUE says nothing about the earlier state.
BOOL CWnd::ShowWindow(int command)
{
    auto apply = [command](WindowData* d) -> BOOL {
        QWidget* w = Outer(d);
        if (!w)
            return FALSE;
        const BOOL was = w->isVisible();
        if (command == SW_HIDE) {
            w->hide();
        } else {
            w->show();
            // Only a top-level window is raised and activated, and SW_SHOWNA shows it without
            // taking the focus from the current window.
            if (w->isWindow() && command != SW_SHOWNA) {
                if (QGuiApplication::platformName() != "offscreen")
                    w->raise();
                w->activateWindow();
            }
        }
        return was;
    };
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostWindowCall([d, apply] { apply(d.data()); });
        return TRUE;
    }
    return apply(Data());
}

BOOL CWnd::IsWindowVisible() const
{
    return CallOnUiThread([this] {
        WindowData* d = Data();
        // Qt counts a widget as visible only if its parents are shown too, so a control in a
        // hidden dialog gives FALSE here although its WS_VISIBLE style may be set.
        return d && d->widget && d->widget->isVisible() ? TRUE : FALSE;
    });
}

// Returns whether the window was disabled before, not whether the call succeeded. From another
// thread the change is posted and the result is FALSE in any case.
BOOL CWnd::EnableWindow(BOOL enable)
{
    auto apply = [enable](WindowData* d) -> BOOL {
        if (!d || !d->widget)
            return FALSE;
        const BOOL was_disabled = !d->widget->isEnabled();
        d->widget->setEnabled(enable != FALSE);
        if (enable)
            d->style &= ~WS_DISABLED;
        else
            d->style |= WS_DISABLED;
        return was_disabled;
    };
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostWindowCall([d, apply] { apply(d.data()); });
        return FALSE;
    }
    return apply(Data());
}

BOOL CWnd::IsWindowEnabled() const
{
    return CallOnUiThread([this] {
        WindowData* d = Data();
        return d && d->widget && d->widget->isEnabled() ? TRUE : FALSE;
    });
}

BOOL CWnd::IsWindow() const
{
    return CallOnUiThread([this] {
        WindowData* d = Data();
        return d && d->widget ? TRUE : FALSE;
    });
}

CWnd* CWnd::SetFocus()
{
    return CallOnUiThread([this]() -> CWnd* {
        // Taken before the focus moves, because the caller gets the previous owner back.
        CWnd* old = FocusedObject();
        if (WindowData* d = Data(); d && d->widget) {
            QWidget* w = d->widget;
            // Qt gives the keyboard focus only to a widget in the active window, so the window is
            // activated first.
            if (QWidget* top = TopLevelWindow(w); !top->isActiveWindow())
                top->activateWindow();
            w->setFocus(Qt::OtherFocusReason);
            // The text is selected, so that typing replaces it.
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->selectAll();
            else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
                c->lineEdit()->selectAll();
        }
        return old;
    });
}

CWnd* CWnd::GetFocus()
{
    return CallOnUiThread([] { return FocusedObject(); });
}

CWnd* CWnd::GetParent() const
{
    return CallOnUiThread([this]() -> CWnd* {
        WindowData* d = Data();
        if (!d || !d->widget)
            return nullptr;
        WindowData* p = WindowData::From(d->widget->parentWidget());
        return p ? p->Object() : nullptr;
    });
}

CWnd* CWnd::GetTopLevelParent() const
{
    return CallOnUiThread([this]() -> CWnd* {
        WindowData* d = Data();
        if (!d || !d->widget)
            return nullptr;
        // The dialog around the widget is preferred. Only without one does Qt's top-level window
        // count.
        WindowData* t = DialogOf(d->widget);
        if (!t)
            t = WindowData::From(d->widget->window());
        return t ? t->Object() : nullptr;
    });
}

// An object without a window of its own. The geometry methods recognise it by its address and
// answer with the screen instead.
CWnd* CWnd::GetDesktopWindow()
{
    static CWnd desktop;
    return &desktop;
}

namespace {
// Turns null by itself when the window is destroyed, so ReleaseCapture and the next SetCapture
// never follow a stale pointer.
QPointer<WindowData> capture_window;
}

// Returns the object that held the capture before, or null. Without a window nothing is grabbed,
// and the record is cleared.
CWnd* CWnd::SetCapture()
{
    if (WindowData* d = Data(); d && d->widget)
        d->widget->grabMouse();
    WindowData* old = capture_window.data();
    capture_window = Data();
    return old ? old->Object() : nullptr;
}

BOOL CWnd::ReleaseCapture()
{
    if (WindowData* d = capture_window.data(); d && d->widget)
        d->widget->releaseMouse();
    capture_window = nullptr;
    return TRUE;
}

namespace {
QRect ScreenRectImpl()
{
    QScreen* s = QGuiApplication::primaryScreen();
    // With no screen present a size of 240 by 320 stands in, so that the callers still get a
    // usable area.
    return s ? s->geometry() : QRect(0, 0, 240, 320);
}
} // namespace

void CWnd::GetClientRect(RECT* rect) const
{
    if (!rect)
        return;
    *rect = CallOnUiThread([this]() -> RECT {
        WindowData* d = Data();
        if (this == GetDesktopWindow()) {
            const QRect s = ScreenRect();
            return CRect(0, 0, s.width(), s.height());
        }
        if (!d || !d->widget)
            return CRect();
        return CRect(0, 0, d->widget->width(), d->widget->height());
    });
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!rect)
        return;
    *rect = CallOnUiThread([this]() -> RECT {
        if (this == GetDesktopWindow()) {
            const QRect s = ScreenRect();
            // Qt's right and bottom are the last pixels inside, while a RECT ends one past them: a
            // screen 240 wide starting at 0 has right() 239 and gives 240.
            return CRect(s.left(), s.top(), s.right() + 1, s.bottom() + 1);
        }
        WindowData* d = Data();
        if (!d || !d->widget)
            return CRect();
        QWidget* w = Outer(d);
        // Both corners through the screen, which a window shown at another
        // scale than the desktop's shrinks.
        const QRect g = w->isWindow()
                            ? w->frameGeometry()
                            : QRect(MapToScreen(w, QPoint(0, 0)),
                                    MapToScreen(w, QPoint(w->width(), w->height())) - QPoint(1, 1));
        return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
    });
}

void CWnd::ClientToScreen(POINT* point) const
{
    if (!point)
        return;
    // The point may be captured by reference because the call waits for the UI thread. Without a
    // window it keeps its old value.
    CallOnUiThread([&] {
        if (WindowData* d = Data(); d && d->widget) {
            const QPoint g = MapToScreen(d->widget, QPoint(point->x, point->y));
            point->x = g.x();
            point->y = g.y();
        }
    });
}

// Both corners are converted on their own, so a scale between window and screen changes the size
// as well as the position. The rectangle must not be null.
void CWnd::ClientToScreen(RECT* rect) const
{
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::ScreenToClient(POINT* point) const
{
    if (!point)
        return;
    CallOnUiThread([&] {
        if (WindowData* d = Data(); d && d->widget) {
            const QPoint c = MapFromScreen(d->widget, QPoint(point->x, point->y));
            point->x = c.x();
            point->y = c.y();
        }
    });
}

void CWnd::ScreenToClient(RECT* rect) const
{
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    // Position and size refer to the outer widget, including the frame where there is one, and not
    // to the client area.
    CallOnUiThread([=, this] {
        const QPoint at(x, y);
        const QSize size(width, height);
        SetOuterGeometry(Data(), &at, &size);
    });
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint)
{
    const CRect r(*rect);
    MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insert_after, int x, int y, int cx, int cy, UINT flags)
{
    return CallOnUiThread([=, this]() -> BOOL {
        WindowData* d = Data();
        if (!d || !d->widget)
            return FALSE;
        QWidget* w = Outer(d);
        const QPoint at(x, y);
        const QSize size(cx, cy);
        SetOuterGeometry(d, (flags & SWP_NOMOVE) ? nullptr : &at, (flags & SWP_NOSIZE) ? nullptr : &size);
        // A null insert_after means the top as well. Both markers only raise the window once, so
        // wndTopMost doesn't keep it in front. Another window as insert_after leaves the order as
        // it is.
        if (!(flags & SWP_NOZORDER) && (insert_after == nullptr || insert_after == &wndTop || insert_after == &wndTopMost) &&
            QGuiApplication::platformName() != "offscreen")
            w->raise();
        if (flags & SWP_SHOWWINDOW)
            w->show();
        // Comes after the show, so with both flags set the window ends up hidden.
        if (flags & SWP_HIDEWINDOW)
            w->hide();
        return TRUE;
    });
}

void CWnd::CenterWindow(CWnd* alternate_owner)
{
    CallOnUiThread([=, this] {
        WindowData* d = Data();
        QWidget* w = Outer(d);
        if (!w)
            return;
        QRect area = ScreenRect();
        // Centres over the given owner in screen coordinates. Without an owner, or with the
        // desktop, the screen is the area.
        if (alternate_owner && alternate_owner != GetDesktopWindow()) {
            if (QWidget* o = Outer(alternate_owner->Data()))
                area = QRect(o->mapToGlobal(QPoint(0, 0)), o->size());
        }
        const QSize size = w->isWindow() ? w->frameGeometry().size() : w->size();
        // For a 240 by 320 screen Qt's centre is (119, 159), so a window of 100 by 60 is placed at
        // (69, 129).
        QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
        // A window larger than the screen keeps its caption, and the
        // buttons at its left end, on the screen.
        if (w->isWindow()) {
            const QRect screen = ScreenRect();
            at.setY(std::max(at.y(), std::max(area.top(), screen.top())));
            // A window 300 wide on a 240 wide screen would start at 119 - 150 = -31 and is moved
            // to 0. Its right side then runs off the screen.
            at.setX(std::max(at.x(), screen.left()));
        }
        else
            at = MapFromScreen(w->parentWidget(), at);
        w->move(at);
    });
}

void CWnd::BringWindowToTop()
{
    CallOnUiThread([this] {
        if (QWidget* w = Outer(Data())) {
            w->raise();
            w->activateWindow();
        }
    });
}

DWORD CWnd::GetStyle() const
{
    return CallOnUiThread([this]() -> DWORD {
        WindowData* d = Data();
        if (!d || !d->widget)
            return 0;
        // The visible and disabled bits come from the widget, not from the stored style, since
        // hide, show and setEnabled can change the widget without touching that style.
        DWORD s = d->style & ~(WS_VISIBLE | WS_DISABLED);
        // Tests the widget's own hidden state and not that of its parents, so a control in a
        // hidden dialog keeps WS_VISIBLE.
        if (!d->widget->isHidden())
            s |= WS_VISIBLE;
        if (!d->widget->isEnabled())
            s |= WS_DISABLED;
        if (auto* e = qobject_cast<QLineEdit*>(d->widget.data()); e && e->isReadOnly())
            s |= ES_READONLY;
        return s;
    });
}

DWORD CWnd::GetExStyle() const
{
    WindowData* d = Data();
    return d ? d->ex_style : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    return CallOnUiThread([=, this]() -> BOOL {
        WindowData* d = Data();
        if (!d || !d->widget)
            return FALSE;
        // Bits are removed before others are added, so a bit given in both ends up set.
        d->style = (d->style & ~remove) | add;
        QWidget* w = d->widget;
        if (d->dialog)
            LayoutFrame(d);
        // Most style bits are only stored. Read-only and single selection are passed on to the Qt
        // widget, and only when the call names them, so other changes leave those settings alone.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && ((remove | add) & ES_READONLY))
            e->setReadOnly(d->style & ES_READONLY);
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && d->kind == Ctl::ListView && ((remove | add) & LVS_SINGLESEL))
            v->setSelectionMode((d->style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                           : QAbstractItemView::ExtendedSelection);
        if (d->painted)
            InvalidateAll(d, true);
        return TRUE;
    });
}

// Only records the bits for GetExStyle and changes nothing on the widget.
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    WindowData* d = Data();
    if (!d)
        return FALSE;
    d->ex_style = (d->ex_style & ~remove) | add;
    return TRUE;
}

void CWnd::Invalidate(BOOL erase)
{
    InvalidateRect(nullptr, erase);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase)
{
    const bool whole = rect == nullptr;
    // Copied, because the caller's rectangle may be gone when a posted call runs.
    const CRect r = rect ? CRect(*rect) : CRect();
    auto apply = [whole, r, erase](WindowData* d) {
        if (!d || !d->widget)
            return;
        const QRegion region = whole ? QRegion(d->widget->rect()) : QRegion(r.left, r.top, r.Width(), r.Height());
        // A window that paints itself collects the areas until it is painted. A request to erase
        // stays in force: a later call with erase FALSE doesn't take it back.
        if (d->painted) {
            d->invalid += region;
            d->erase = d->erase || erase;
        }
        d->widget->update(region);
    };
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostWindowCall([d, apply] { apply(d.data()); });
        return;
    }
    apply(Data());
}

void CWnd::ValidateRect(const RECT* rect)
{
    // Trims only the area collected for the window's own painting. A repaint already requested
    // from Qt is not called off.
    CallOnUiThread([=, this] {
        if (WindowData* d = Data()) {
            if (!rect)
                d->invalid = QRegion();
            else
                d->invalid -= QRegion(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
        }
    });
}

void CWnd::UpdateWindow()
{
    CallOnUiThread([this] {
        RepaintNow(Data());
    });
}

BOOL CWnd::RedrawWindow(const RECT* rect, CRgn*, UINT flags)
{
    // Marks the area before the immediate repaint, so that the repaint includes it. The region
    // argument is not used, only the rectangle.
    if (flags & RDW_INVALIDATE)
        InvalidateRect(rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW)
        UpdateWindow();
    return TRUE;
}

void CWnd::SetFont(CFont* font, BOOL)
{
    CallOnUiThread([=, this] {
        WindowData* d = Data();
        if (!d || !d->widget || !font || !font->Data())
            return;
        // The pointer itself is kept and returned by GetFont, so the font object must live as long
        // as the window uses it. A null or empty font leaves the old one in place.
        d->font = font;
        d->widget->setFont(FontFromLogFont(font->Data()->logfont));
        if (d->painted)
            InvalidateAll(d, true);
    });
}

CFont* CWnd::GetFont() const
{
    WindowData* d = Data();
    return d ? d->font : nullptr;
}

// The caller owns the result and must hand it to ReleaseDC, which deletes it.
CDC* CWnd::GetDC()
{
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* dc)
{
    delete dc;
    return 1;
}

// Starts the timer, or restarts it with the new interval if the id is already running. Ticks
// arrive as WM_TIMER, and the third argument is not used. The result is 0 without a window,
// otherwise the id, which another thread gets before the timer has started.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse_ms, void*)
{
    auto apply = [id, elapse_ms](WindowData* d) {
        if (!d)
            return;
        // The lookup adds a null entry for a new id, which is filled just below. An existing timer
        // is used again, so its tick isn't connected twice.
        QTimer*& t = d->timers[id];
        if (!t) {
            t = new QTimer(d);
            QPointer<WindowData> alive(d);
            QObject::connect(t, &QTimer::timeout, d, [alive, id] {
                // A tick that comes while the thread waits is dropped, so that
                // no exchange with the instrument starts inside another.
                if (alive && !InUiThreadWait())
                    Dispatch(alive.data(), WM_TIMER, id, 0);
            });
        }
        // At least one millisecond, since Qt fires a timer of zero on every pass of the event
        // loop.
        t->start(static_cast<int>(std::max<UINT>(elapse_ms, 1)));
    };
    if (!Data())
        return 0;
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostWindowCall([d, apply] { apply(d.data()); });
        return id;
    }
    apply(Data());
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return CallOnUiThread([=, this]() -> BOOL {
        WindowData* d = Data();
        if (!d)
            return FALSE;
        auto it = d->timers.find(id);
        if (it == d->timers.end())
            return FALSE;
        it->second->stop();
        // The timer may be stopped from its own WM_TIMER handler, while its signal is still
        // running, so it can't be deleted on the spot. With the entry gone, a new SetTimer with
        // this id makes a fresh timer.
        it->second->deleteLater();
        d->timers.erase(it);
        return TRUE;
    });
}

// Returns as soon as the message is queued. TRUE doesn't mean that it was handled: if the window
// is gone by then, the message is dropped. Pointers in the parameters must stay valid until it is
// delivered.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QPointer<WindowData> d = Data();
    if (!d)
        return FALSE;
    PostToUiThread([d, message, wParam, lParam] {
        if (d)
            Dispatch(d.data(), message, wParam, lParam);
    });
    return TRUE;
}

// Waits for the handler and returns its result, also from another thread, so pointers to the
// caller's own variables may be passed. Without a window the result is 0.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallOnUiThread([=, this]() -> LRESULT {
        LRESULT r = 0;
        if (WindowData* d = Data())
            Dispatch(d, message, wParam, lParam, &r);
        return r;
    });
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* c = GetDlgItem(id);
    return c ? c->SendMessage(message, wParam, lParam) : 0;
}
