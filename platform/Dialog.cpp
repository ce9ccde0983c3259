// Dialogs from templates, modal loops and dialog data exchange.
#include "platform/Dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "platform/NumberText.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

// The registered templates. Registration runs before the table it names is
// initialised, so the number is read only at look-up.
std::vector<const DialogTemplate*>& Templates()
{
    static std::vector<const DialogTemplate*> templates;
    return templates;
}

DialogHook opened_hook;
DialogHook closed_hook;
std::vector<QPointer<WindowData>> modal_stack;

// Dialog base units of a font as the window system measures them: the average
// width of the 52 letters, rounded, and the font's cell height.
void MeasureBaseUnits(DialogState& s)
{
    QFontMetrics fm(s.font);
    const int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    s.base_x = std::max(1, (width / 26 + 1) / 2);
    s.base_y = std::max(1, fm.ascent() + fm.descent());
}

bool IsBehind(Ctl kind, DWORD)
{
    return kind == Ctl::GroupBox || kind == Ctl::Frame;
}

// Makes the dialog's window and its controls; binds `dialog` to it.
bool CreateDialogWindow(CDialog& dialog, const DialogTemplate& t, CWnd* parent)
{
    // A dialog opened without a parent belongs to the innermost dialog
    // running, as the window system's own dialogs do. The owner is always
    // the top-level window (the frame around a dialog), so that centring
    // over it uses screen coordinates.
    QWidget* owner = WidgetOf(parent);
    if (!owner)
        if (CDialog* top = TopModalDialog())
            owner = WidgetOf(top);
    if (owner)
        owner = TopLevelWindow(owner);
    QWidget* w = CreatePaintedWindow(nullptr, Ctl::Custom);
    WindowData* d = WindowData::From(w);
    d->style = t.style;
    d->dialog = std::make_unique<DialogState>();
    DialogState& s = *d->dialog;
    s.tmpl = &t;
    s.font = DialogFont(t.font_face, t.font_points);
    MeasureBaseUnits(s);
    w->setFont(s.font);
    w->setWindowTitle(ToQt(t.caption));
    const QRect client = DialogUnitsToPixels(s, 0, 0, t.cx, t.cy);
    w->setFixedSize(client.size());
    // The dialog takes the keys only when given them (a dialog with no
    // field), never by a tap on its ground or a label, nor by Tab: the
    // field being typed into keeps them, and Tab goes round the controls.
    w->setFocusPolicy(Qt::NoFocus);
    for (const DialogControl& c : t.controls) {
        const QRect r = DialogUnitsToPixels(s, c.x, c.y, c.cx, c.cy);
        CreateControl(c.kind, c.style, ToQt(c.text), w, r, c.id, c.hidden);
        if (c.kind == Ctl::DefPushButton)
            s.def_id = c.id;
    }
    // Group boxes and frames stay behind the controls they surround.
    for (auto it = d->controls.rbegin(); it != d->controls.rend(); ++it)
        if (IsBehind((*it)->kind, (*it)->style))
            (*it)->widget->lower();
    d->Bind(&dialog);
    QWidget* frame = MakeDialogFrame(d, owner);
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    const QSize size = frame->size();
    QPoint at;
    if (owner && owner->isVisible())
        at = owner->geometry().center() - QPoint(size.width() / 2, size.height() / 2);
    else if (screen.isValid())
        at = screen.center() - QPoint(size.width() / 2, size.height() / 2);
    // A window larger than the screen keeps its caption on the screen.
    if (screen.isValid())
        at = QPoint(std::max(at.x(), screen.left()), std::max(at.y(), screen.top()));
    frame->move(at);
    return true;
}

bool TakesTypedText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return !e->isReadOnly();
    return false;
}

bool TakesFocus(WindowData* d, WindowData* c)
{
    QWidget* w = c->widget;
    return w && w->isVisibleTo(d->widget) && w->isEnabled() && (c->style & WS_TABSTOP) &&
           w->focusPolicy() != Qt::NoFocus;
}

// The first field of `d` that takes typed text, or else its first control
// that takes the focus; nullptr when none.
WindowData* FirstFocusControl(WindowData* d, bool typing_only)
{
    WindowData* first = nullptr;
    for (WindowData* c : d->controls) {
        if (!TakesFocus(d, c))
            continue;
        if (TakesTypedText(c->widget))
            return c;
        if (!first && !typing_only)
            first = c;
    }
    return first;
}

// Gives the focus to the first field that takes typed text, so that what
// the user types at once lands there; without one, to the first enabled
// control that takes the focus.
void FocusFirstControl(WindowData* d)
{
    WindowData* first = FirstFocusControl(d, false);
    if (!first) {
        d->widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* w = first->widget;
    w->setFocus(Qt::TabFocusReason);
    // The window is not shown yet, so the focus reaches the edit without the
    // tab's selection: typing must replace what it shows.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

void ShowDialog(WindowData* d)
{
    QWidget* w = Outer(d);
    w->show();
    if (QGuiApplication::platformName() != "offscreen")
        w->raise();
    w->activateWindow();
    InvalidateAll(d, true);
}

} // namespace

CWnd* FirstTypingControl(CWnd& dialog)
{
    WindowData* d = dialog.Data();
    WindowData* c = d ? FirstFocusControl(d, true) : nullptr;
    return c ? c->Object() : nullptr;
}

RegisteredTemplate::RegisteredTemplate(const DialogTemplate* t) : registered(t)
{
    Templates().push_back(t);
}

RegisteredTemplate::~RegisteredTemplate()
{
    auto& all = Templates();
    all.erase(std::remove(all.begin(), all.end(), registered), all.end());
}

const DialogTemplate* FindDialogTemplate(int id)
{
    // The last registered wins, as a library loaded later replaces a table.
    const auto& all = Templates();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->id == id)
            return *it;
    return nullptr;
}

QRect DialogUnitsToPixels(const DialogState& d, int x, int y, int cx, int cy)
{
    return QRect(MulDiv(x, d.base_x, 4), MulDiv(y, d.base_y, 8), MulDiv(cx, d.base_x, 4), MulDiv(cy, d.base_y, 8));
}

void SetDialogHooks(DialogHook opened, DialogHook closed)
{
    opened_hook = std::move(opened);
    closed_hook = std::move(closed);
}

bool IsModalRunning(const CDialog& dialog)
{
    WindowData* d = dialog.Data();
    return d && d->dialog && d->dialog->loop && !d->dialog->ended;
}

CDialog* TopModalDialog()
{
    for (auto it = modal_stack.rbegin(); it != modal_stack.rend(); ++it)
        if (*it && (*it)->dialog && !(*it)->dialog->ended)
            return dynamic_cast<CDialog*>((*it)->Object());
    return nullptr;
}

} // namespace ostrel::platform

using namespace ostrel::platform;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT template_id, CWnd* parent) : m_nIDTemplate(template_id), m_pParentWnd(parent) {}

CDialog::~CDialog()
{
    if (m_hWnd && IsUiThread())
        DestroyWindow();
}

INT_PTR CDialog::DoModal()
{
    if (!IsUiThread())
        return CallOnUiThread([this] { return DoModal(); });
    const DialogTemplate* t = FindDialogTemplate(static_cast<int>(m_nIDTemplate));
    if (!t || m_hWnd)
        return -1;
    CreateDialogWindow(*this, *t, m_pParentWnd);
    QPointer<WindowData> d = Data();
    d->dialog->modal = true;
    if (OnInitDialog() && d && !d->dialog->ended)
        FocusFirstControl(d);
    if (d && !d->dialog->ended) {
        Outer(d)->setWindowModality(Qt::ApplicationModal);
        ShowDialog(d);
        QEventLoop loop;
        d->dialog->loop = &loop;
        modal_stack.push_back(d);
        // The hook runs once this dialog is the innermost one running: a
        // dialog that a worker opens on top before the hook's turn (a loading
        // notice) runs its own loop first, and a hook nested in that loop
        // could wait for something only the outer loop's return can give.
        auto opened = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> self = opened;
        *opened = [this, d, &loop, self] {
            if (!d || d->dialog->ended)
                return;
            if (!modal_stack.empty() && modal_stack.back() != d) {
                QTimer::singleShot(10, &loop, [again = self.lock()] { (*again)(); });
                return;
            }
            // What the hook looks at is what a user would see: painted.
            RepaintNow(d);
            if (d && !d->dialog->ended && opened_hook)
                opened_hook(*this);
        };
        QTimer::singleShot(0, &loop, [opened] { (*opened)(); });
        if (!d->dialog->ended)
            loop.exec(QEventLoop::DialogExec);
        modal_stack.erase(std::remove(modal_stack.begin(), modal_stack.end(), d), modal_stack.end());
        if (d)
            d->dialog->loop = nullptr;
    }
    const int result = d && d->dialog ? d->dialog->result : IDCANCEL;
    if (closed_hook)
        closed_hook(*this);
    if (d && m_hWnd)
        DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT template_id, CWnd* parent)
{
    if (!IsUiThread())
        return CallOnUiThread([&] { return Create(template_id, parent); });
    m_nIDTemplate = template_id;
    m_pParentWnd = parent;
    const DialogTemplate* t = FindDialogTemplate(static_cast<int>(template_id));
    if (!t || m_hWnd)
        return FALSE;
    CreateDialogWindow(*this, *t, parent);
    WindowData* d = Data();
    if (OnInitDialog())
        FocusFirstControl(d);
    if (t->style & WS_VISIBLE)
        ShowDialog(d);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    QPointer<WindowData> d = Data();
    auto end = [d, result] {
        if (!d || !d->dialog)
            return;
        d->dialog->result = result;
        d->dialog->ended = true;
        if (d->dialog->loop)
            d->dialog->loop->exit(result);
        else if (!d->dialog->modal && d->widget)
            Outer(d)->hide();
    };
    if (IsUiThread())
        end();
    else
        PostToUiThread(end);
}

void CDialog::SetDefID(UINT id)
{
    WindowData* d = Data();
    if (!d || !d->dialog)
        return;
    // The button Return presses is drawn as the default one, as the window
    // system draws it.
    auto mark = [d](int button, bool on) {
        if (WindowData* b = FindChild(d, button))
            if (auto* push = qobject_cast<QPushButton*>(b->widget.data()))
                push->setDefault(on);
    };
    mark(d->dialog->def_id, false);
    d->dialog->def_id = static_cast<int>(id);
    mark(d->dialog->def_id, true);
}

DWORD CDialog::GetDefID() const
{
    WindowData* d = Data();
    return d && d->dialog && d->dialog->def_id ? (0x534B0000u | static_cast<DWORD>(d->dialog->def_id)) : 0;
}

namespace {

// The control Tab (or Shift+Tab) reaches from `from` in its window: labels
// and hidden or disabled controls are passed over; `from` itself when no
// other control takes the focus.
QWidget* NextTabStop(QWidget* from, bool forward)
{
    QWidget* window = from->window();
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    return from;
}

}  // namespace

void CDialog::NextDlgCtrl() const
{
    CallOnUiThread([this] {
        if (WindowData* d = Data(); d && d->widget)
            {
            QWidget* f = FocusWidget();
            if (f && TopLevelWindow(f) == Outer(d))
                NextTabStop(f, true)->setFocus(Qt::TabFocusReason);
            else
                FocusFirstControl(d);
        }
    });
}

void CDialog::PrevDlgCtrl() const
{
    CallOnUiThread([this] {
        if (WindowData* d = Data(); d && d->widget)
            {
            QWidget* f = FocusWidget();
            if (f && TopLevelWindow(f) == Outer(d))
                NextTabStop(f, false)->setFocus(Qt::BacktabFocusReason);
        }
    });
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        control->SetFocus();
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    return CWnd::PreTranslateMessage(msg);
}

// Dialog data exchange.

BOOL CWnd::UpdateData(BOOL save_and_validate)
{
    if (!IsUiThread())
        return CallOnUiThread([=, this] { return UpdateData(save_and_validate); });
    CDataExchange dx(this, save_and_validate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

CDataExchange::CDataExchange(CWnd* dlg, BOOL save_and_validate)
    : m_bSaveAndValidate(save_and_validate), m_pDlgWnd(dlg)
{
}

void CDataExchange::Fail()
{
    if (!failed_ && last_id_)
        if (CWnd* c = m_pDlgWnd->GetDlgItem(last_id_)) {
            c->SetFocus();
        }
    failed_ = true;
}

namespace {

// After a failed exchange nothing more is read or written.
bool Skip(CDataExchange* dx, int id)
{
    if (dx->Failed())
        return true;
    dx->PrepareCtrl(id);
    return dx->m_pDlgWnd->GetDlgItem(id) == nullptr;
}

template <class T>
void ExchangeNumber(CDataExchange* dx, int id, T& value, const char* format, bool (*parse)(const char*, T&))
{
    if (Skip(dx, id))
        return;
    CWnd* c = dx->m_pDlgWnd->GetDlgItem(id);
    if (dx->m_bSaveAndValidate) {
        CString text;
        c->GetWindowText(text);
        text.Trim();
        T parsed{};
        if (!parse(text, parsed)) {
            AfxMessageBox("Escriba un n\xFAmero.", MB_OK | MB_ICONEXCLAMATION);
            dx->Fail();
            return;
        }
        value = parsed;
    } else {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, value);
        c->SetWindowText(buffer);
    }
}

bool ParseInt(const char* s, int& v)
{
    char* end = nullptr;
    errno = 0;
    long r = std::strtol(s, &end, 10);
    if (!*s || *end || errno || r < INT32_MIN || r > INT32_MAX)
        return false;
    v = static_cast<int>(r);
    return true;
}

bool ParseUInt(const char* s, UINT& v)
{
    char* end = nullptr;
    errno = 0;
    if (*s == '-')
        return false;
    unsigned long r = std::strtoul(s, &end, 10);
    if (!*s || *end || errno || r > UINT32_MAX)
        return false;
    v = static_cast<UINT>(r);
    return true;
}

bool ParseLong(const char* s, long& v)
{
    char* end = nullptr;
    errno = 0;
    v = std::strtol(s, &end, 10);
    return *s && !*end && !errno;
}

// A decimal number and nothing else: strtod would also take "0x10" as 16.
bool ParseDouble(const char* s, double& v)
{
    return ReadWholeReal(s, v, std::numeric_limits<double>::max());
}

// The same within what a float holds: a double past it has no float to
// become (the conversion is undefined), so "1e39" is refused like "abc".
bool ParseFloat(const char* s, double& v)
{
    return ReadWholeReal(s, v, std::numeric_limits<float>::max());
}

} // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    if (Skip(dx, id))
        return;
    CWnd* c = dx->m_pDlgWnd->GetDlgItem(id);
    if (dx->m_bSaveAndValidate)
        c->GetWindowText(value);
    else
        c->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, char* buffer, int size)
{
    if (Skip(dx, id) || !buffer || size <= 0)
        return;
    CWnd* c = dx->m_pDlgWnd->GetDlgItem(id);
    if (dx->m_bSaveAndValidate)
        c->GetWindowText(buffer, size);
    else
        c->SetWindowText(buffer);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeNumber(dx, id, value, "%d", ParseInt); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeNumber(dx, id, value, "%u", ParseUInt); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeNumber(dx, id, value, "%ld", ParseLong); }
// Doubles show with 15 significant digits, as the framework writes them.
void DDX_Text(CDataExchange* dx, int id, double& value) { ExchangeNumber(dx, id, value, "%.15g", ParseDouble); }
void DDX_Text(CDataExchange* dx, int id, float& value)
{
    double d = value;
    ExchangeNumber(dx, id, d, "%.6g", ParseFloat);
    value = static_cast<float>(d);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    if (Skip(dx, id))
        return;
    auto* b = static_cast<CButton*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (dx->m_bSaveAndValidate)
        value = b->GetCheck();
    else
        b->SetCheck(value);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    if (Skip(dx, id))
        return;
    WindowData* parent = dx->m_pDlgWnd->Data();
    auto& controls = parent->controls;
    auto first = std::find_if(controls.begin(), controls.end(), [id](WindowData* c) { return c->id == id; });
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (auto it = first; it != controls.end(); ++it) {
        WindowData* c = *it;
        if (it != first && (c->style & WS_GROUP))
            break;
        if (c->kind != Ctl::RadioButton)
            continue;
        auto* b = static_cast<CButton*>(c->Object());
        if (dx->m_bSaveAndValidate) {
            if (b->GetCheck())
                value = index;
        } else {
            b->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value)
{
    if (Skip(dx, id))
        return;
    auto* c = static_cast<CComboBox*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (dx->m_bSaveAndValidate)
        value = c->GetCurSel();
    else
        c->SetCurSel(value);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    if (Skip(dx, id))
        return;
    auto* c = static_cast<CComboBox*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (dx->m_bSaveAndValidate) {
        c->GetWindowText(value);
    } else if (c->SelectString(-1, value) == CB_ERR) {
        c->SetWindowText(value);
    }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& value)
{
    if (Skip(dx, id))
        return;
    auto* c = static_cast<CListBox*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (dx->m_bSaveAndValidate)
        value = c->GetCurSel();
    else
        c->SetCurSel(value);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd || dx->Failed())
        return;
    dx->PrepareCtrl(id);
    control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int max_chars)
{
    if (dx->m_bSaveAndValidate && value.GetLength() > max_chars) {
        char text[96];
        std::snprintf(text, sizeof text, "Escriba como m\xE1ximo %d caracteres.", max_chars);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
}
