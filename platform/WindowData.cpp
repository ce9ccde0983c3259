// The data behind every window of ours: its binding to the framework's
// objects, message dispatch and the notifications a control sends its
// parent; and the texts that cross the window boundary.
#include "platform/Controls.h"
#include "platform/Encoding.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {

QString ToQt(const char* cp1252)
{
    return cp1252 ? QString::fromStdString(Cp1252ToUtf8(cp1252)) : QString();
}

// A negative count means the text runs to its terminating zero; otherwise exactly count bytes are
// converted, and no zero is needed after them.
QString ToQt(const char* cp1252, int count)
{
    if (!cp1252)
        return {};
    if (count < 0)
        return ToQt(cp1252);
    return QString::fromStdString(Cp1252ToUtf8(std::string_view(cp1252, static_cast<std::size_t>(count))));
}

std::string FromQt(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

// Drops the & that marks a shortcut letter and keeps what follows it: "&Save" gives "Save", "A&&B"
// gives "A&B", and a lone & at the end stays.
QString StripPrefix(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// Being a QObject child of the widget, the data is deleted with it; the property lets From find it
// from a plain QWidget.
WindowData::WindowData(QWidget* w) : QObject(w), widget(w)
{
    w->setProperty("ostrel_wd", QVariant::fromValue(static_cast<void*>(this)));
}

WindowData::~WindowData()
{
    // Bound objects may outlive the window, so their handles are cleared.
    for (CWnd* o : objects)
        o->m_hWnd = nullptr;
    objects.clear();
    receiver = nullptr;
    if (parent) {
        auto& c = parent->controls;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    standin.reset();
}

WindowData* WindowData::From(const QWidget* w)
{
    // Climbs to the nearest widget that has data, so an inner part of a control finds the control.
    // It stops at a top-level window, so as not to answer with the data of that window's owner.
    for (; w; w = w->parentWidget()) {
        if (void* p = w->property("ostrel_wd").value<void*>())
            return static_cast<WindowData*>(p);
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

// Several objects may share a window; the one bound last receives its messages. Binding an object
// again adds no second entry but makes it the receiver.
void WindowData::Bind(CWnd* object)
{
    if (std::find(objects.begin(), objects.end(), object) == objects.end())
        objects.push_back(object);
    object->m_hWnd = Handle();
    receiver = object;
}

void WindowData::Unbind(CWnd* object)
{
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
    object->m_hWnd = nullptr;
    // Only the receiver's leaving changes where messages go: to the last object still in the list.
    if (receiver == object)
        receiver = objects.empty() ? nullptr : objects.back();
}

namespace {

// The object handed out for a window no object is bound to is of the
// control's class, so that the casts callers make of GetDlgItem's answer
// (to CEdit*, CButton*, ...) name the object's real class.
std::unique_ptr<CWnd> NewObjectOfKind(Ctl kind)
{
    switch (kind) {
    case Ctl::Static:
    case Ctl::Picture:
    case Ctl::Frame:
        return std::make_unique<CStatic>();
    case Ctl::Edit:
        return std::make_unique<CEdit>();
    case Ctl::GroupBox:
    case Ctl::PushButton:
    case Ctl::DefPushButton:
    case Ctl::CheckBox:
    case Ctl::RadioButton:
        return std::make_unique<CButton>();
    case Ctl::BitmapButton:
        return std::make_unique<CBitmapButton>();
    case Ctl::ComboBox:
        return std::make_unique<CComboBox>();
    case Ctl::ListBox:
        return std::make_unique<CListBox>();
    case Ctl::ListView:
        return std::make_unique<CListCtrl>();
    case Ctl::TreeView:
        return std::make_unique<CTreeCtrl>();
    case Ctl::Progress:
        return std::make_unique<CProgressCtrl>();
    // With no default label, a compiler that checks switches can point out a Ctl added without a
    // case.
    case Ctl::Custom:
        break;
    }
    return std::make_unique<CWnd>();
}

} // namespace

CWnd* WindowData::Object()
{
    if (receiver)
        return receiver;
    standin = NewObjectOfKind(kind);
    Bind(standin.get());
    return standin.get();
}

// Runs one message through the object's WindowProc and returns whether default_requested was set
// meanwhile. The message in progress is saved and put back, so a handler can send others to the
// same window and still find its own. Null data gives true; a window destroyed by its handler
// gives false.
bool Dispatch(WindowData* d, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!d)
        return true;
    CWnd* wnd = d->Object();
    const bool saved_default = d->default_requested;
    const UINT saved_message = d->current_message;
    const WPARAM saved_w = d->current_wparam;
    const LPARAM saved_l = d->current_lparam;
    d->default_requested = false;
    d->current_message = message;
    d->current_wparam = wParam;
    d->current_lparam = lParam;
    // The handler may destroy the window; this pointer then turns null, and d must not be touched
    // again, not even to restore the saved values.
    QPointer<WindowData> alive(d);
    ++d->dispatch_depth;
    LRESULT r = wnd->WindowProc(message, wParam, lParam);
    if (result)
        *result = r;
    if (!alive)
        return false;
    --d->dispatch_depth;
    const bool wants_default = d->default_requested;
    d->default_requested = saved_default;
    d->current_message = saved_message;
    d->current_wparam = saved_w;
    d->current_lparam = saved_l;
    return wants_default;
}

void NotifyParent(WindowData* d, UINT code)
{
    if (!d || !d->widget || d->programmatic)
        return;
    WindowData* parent = WindowData::From(d->widget->parentWidget());
    if (!parent)
        return;
    // MAKEWPARAM cuts the id to 16 bits, so -1 arrives as 0xFFFF; the WM_NOTIFY version below
    // passes it whole.
    Dispatch(parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(d->id), code),
             reinterpret_cast<LPARAM>(d->Handle()));
}

// Returns the parent's answer, or 0 when nothing was sent.
LRESULT NotifyParent(WindowData* d, NMHDR* header)
{
    if (!d || !d->widget || d->programmatic)
        return 0;
    WindowData* parent = WindowData::From(d->widget->parentWidget());
    if (!parent)
        return 0;
    header->hwndFrom = d->Handle();
    header->idFrom = static_cast<UINT_PTR>(d->id);
    LRESULT result = 0;
    Dispatch(parent, WM_NOTIFY, static_cast<WPARAM>(d->id), reinterpret_cast<LPARAM>(header), &result);
    return result;
}

// A dialog is asked about itself, a control's colours are asked of its parent. The handler works
// on a temporary CDC, whose text colour, background colour and mode are copied to dc even when the
// answer is false; background is written only on true.
bool AskControlColor(WindowData* control, UINT kind, DcState& dc, COLORREF* background)
{
    QWidget* parent_widget = control->widget ? control->widget->parentWidget() : nullptr;
    WindowData* target = kind == CTLCOLOR_DLG ? control : WindowData::From(parent_widget);
    if (!target || !target->receiver)
        return false;
    CDC cdc;
    cdc.State().target = dc.target;
    CtlColorRequest request{control->Object(), kind};
    LRESULT r = 0;
    Dispatch(target, WM_CTLCOLOR_INTERNAL, reinterpret_cast<WPARAM>(&cdc), reinterpret_cast<LPARAM>(&request), &r);
    dc.text_color = cdc.State().text_color;
    dc.bk_color = cdc.State().bk_color;
    dc.bk_mode = cdc.State().bk_mode;
    // The message result is the brush itself, as an integer; BS_NULL means a brush that paints
    // nothing.
    auto* brush = reinterpret_cast<GdiObjectData*>(r);
    if (!brush || brush->kind != GdiObjectData::Kind::Brush || brush->style == BS_NULL)
        return false;
    *background = brush->color;
    return true;
}

// Looks at direct controls only; where ids repeat, the first in the list is found.
WindowData* FindChild(WindowData* parent, int id)
{
    if (!parent)
        return nullptr;
    for (WindowData* c : parent->controls)
        if (c->id == id)
            return c;
    return nullptr;
}

QWidget* WidgetOf(const CWnd* wnd)
{
    WindowData* d = wnd ? WindowData::From(wnd->m_hWnd) : nullptr;
    return d ? d->widget.data() : nullptr;
}

void InvalidateAll(WindowData* d, bool erase)
{
    if (!d || !d->widget)
        return;
    d->invalid = QRegion(d->widget->rect());
    // A request to erase is kept even if a later call comes without one; update() only queues the
    // painting.
    d->erase = d->erase || erase;
    d->widget->update();
}

WindowData* DialogOf(QWidget* w)
{
    // Starts with w itself, so a dialog's own widget finds that dialog. Restarting from the parent
    // widget carries the search past a top-level window to its owner.
    for (WindowData* d = WindowData::From(w); d && d->widget; d = WindowData::From(d->widget->parentWidget()))
        if (d->dialog)
            return d;
    return nullptr;
}

} // namespace ostrel::platform
