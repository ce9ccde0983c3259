// The framework's controls on Qt widgets.
#include "platform/Controls.h"
#include "platform/ListSelection.h"

#include <algorithm>
#include <vector>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <cstring>

#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"
#include "platform/qt/ListModel.h"

namespace ostrel::platform {
namespace {

// Read-only edits show the face colour, as the window system draws them.
void ShowReadOnly(QWidget* w, bool read_only)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, read_only ? QColor(ToRgb(GetSysColor(COLOR_BTNFACE))) : QColor(Qt::white));
    w->setPalette(p);
}

// A push button that draws itself from bitmaps once it has them.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        WindowData* d = WindowData::From(this);
        if (!d || !d->button_images[0]) {
            QPushButton::paintEvent(e);
            return;
        }
        std::shared_ptr<QImage> image = d->button_images[0];
        if (!isEnabled() && d->button_images[3])
            image = d->button_images[3];
        else if (isDown() && d->button_images[1])
            image = d->button_images[1];
        else if (hasFocus() && d->button_images[2])
            image = d->button_images[2];
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        // A picture smaller than its button sits in its middle: one picture
        // serves buttons of several sizes.
        const QPoint at(std::max(0, (width() - image->width()) / 2), std::max(0, (height() - image->height()) / 2));
        if (!isEnabled() && !d->button_images[3]) {
            // Without a picture of its own a disabled button shows its
            // picture greyed and faded, as the other disabled controls.
            p.setOpacity(0.45);
            p.drawImage(at, image->convertToFormat(QImage::Format_Grayscale8));
            return;
        }
        p.drawImage(at, *image);
    }
};

// A group box as the dialogs expect it: an etched frame broken by its title,
// with nothing filled inside, so labels on it sit on the dialog's own colour.
class GroupBoxWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const QRect r = rect();
        const int top = fm.height() / 2;
        const QString text = title();
        const int textLeft = fm.averageCharWidth();
        const int textWidth = text.isEmpty() ? 0 : fm.horizontalAdvance(text) + 4;
        const QColor shadow(ToRgb(GetSysColor(COLOR_BTNSHADOW)));
        for (int k = 0; k < 2; ++k) {
            p.setPen(k == 0 ? shadow : QColor(Qt::white));
            const QRect f(r.left() + k, top + k, r.width() - 2, r.height() - top - 2);
            p.drawLine(f.topLeft(), f.bottomLeft());
            p.drawLine(f.bottomLeft(), f.bottomRight());
            p.drawLine(f.bottomRight(), f.topRight());
            p.drawLine(f.topLeft(), QPoint(f.left() + textLeft - 2, f.top()));
            p.drawLine(QPoint(f.left() + textLeft + textWidth, f.top()), f.topRight());
        }
        if (!text.isEmpty()) {
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(QRect(textLeft, 0, textWidth, fm.height()), Qt::AlignCenter, text);
        }
    }
};

class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        NotifyParent(WindowData::From(this), CBN_DROPDOWN);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        NotifyParent(WindowData::From(this), CBN_CLOSEUP);
    }
};

// Focus notifications of controls to their dialog.
class FocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        WindowData* d = WindowData::From(static_cast<QWidget*>(watched));
        if (!d)
            return false;
        const bool in = event->type() == QEvent::FocusIn;
        switch (d->kind) {
        case Ctl::Edit: NotifyParent(d, in ? EN_SETFOCUS : EN_KILLFOCUS); break;
        case Ctl::ComboBox: NotifyParent(d, in ? CBN_SETFOCUS : CBN_KILLFOCUS); break;
        case Ctl::ListBox: NotifyParent(d, in ? LBN_SETFOCUS : LBN_KILLFOCUS); break;
        case Ctl::ListView:
        case Ctl::TreeView: {
            NMHDR h;
            h.code = in ? NM_SETFOCUS : NM_KILLFOCUS;
            NotifyParent(d, &h);
            break;
        }
        default: break;
        }
        return false;
    }
};

FocusFilter* TheFocusFilter()
{
    static FocusFilter* filter = new FocusFilter;
    return filter;
}

// Automatic radio buttons: checking one clears the others of its group.
void CheckInGroup(WindowData* radio)
{
    WindowData* parent = WindowData::From(radio->widget->parentWidget());
    if (!parent)
        return;
    auto& c = parent->controls;
    auto self = std::find(c.begin(), c.end(), radio);
    if (self == c.end())
        return;
    auto first = self;
    while (first != c.begin() && !((*first)->style & WS_GROUP))
        --first;
    for (auto it = first; it != c.end(); ++it) {
        if (it != first && ((*it)->style & WS_GROUP))
            break;
        if ((*it)->kind == Ctl::RadioButton && *it != radio)
            if (auto* b = qobject_cast<QAbstractButton*>((*it)->widget.data()))
                b->setChecked(false);
    }
}

QWidget* MakeWidget(Ctl kind, DWORD style, const QString& text, QWidget* parent)
{
    switch (kind) {
    case Ctl::Edit: {
        if (style & ES_MULTILINE) {
            auto* e = new QPlainTextEdit(parent);
            e->setPlainText(text);
            e->setReadOnly(style & ES_READONLY);
            ShowReadOnly(e, style & ES_READONLY);
            e->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
            e->setLineWrapMode((style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            return e;
        }
        auto* e = new QLineEdit(text, parent);
        e->setFrame(style & WS_BORDER);
        e->setReadOnly(style & ES_READONLY);
        ShowReadOnly(e, style & ES_READONLY);
        e->setAlignment((style & ES_RIGHT) ? Qt::AlignRight : (style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
        if (style & ES_PASSWORD)
            e->setEchoMode(QLineEdit::Password);
        if (style & ES_NUMBER)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        e->setTextMargins(1, 0, 1, 0);
        return e;
    }
    case Ctl::PushButton:
    case Ctl::DefPushButton:
    case Ctl::BitmapButton: {
        auto* b = new ButtonWidget(text, parent);
        b->setAutoDefault(false);
        b->setDefault(kind == Ctl::DefPushButton);
        if (kind == Ctl::BitmapButton)
            b->setFlat(true);
        return b;
    }
    case Ctl::CheckBox:
        return new QCheckBox(text, parent);
    case Ctl::RadioButton: {
        auto* r = new QRadioButton(text, parent);
        r->setAutoExclusive(false);
        return r;
    }
    case Ctl::GroupBox: {
        auto* g = new GroupBoxWidget(text, parent);
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        return g;
    }
    case Ctl::ComboBox: {
        auto* c = new ComboWidget(parent);
        c->setEditable((style & 0x3) != CBS_DROPDOWNLIST);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMaxVisibleItems(8);
        return c;
    }
    case Ctl::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSortingEnabled(style & LBS_SORT);
        if (style & LBS_MULTIPLESEL)
            l->setSelectionMode(QAbstractItemView::MultiSelection);
        else if (style & LBS_EXTENDEDSEL)
            l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
        return l;
    }
    case Ctl::ListView: {
        if ((style & LVS_TYPEMASK) == LVS_ICON) {
            auto* l = new QListWidget(parent);
            l->setViewMode(QListView::IconMode);
            l->setMovement(QListView::Static);
            l->setResizeMode(QListView::Adjust);
            l->setWrapping(true);
            l->setSpacing(2);
            l->setUniformItemSizes(true);
            l->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
            return l;
        }
        auto* t = new QTreeView(parent);
        auto* model = new ListModel(t);
        if (style & LVS_OWNERDATA)
            model->SetOwnerData(0, nullptr);
        t->setModel(model);
        t->setRootIsDecorated(false);
        t->setItemsExpandable(false);
        t->setUniformRowHeights(true);
        t->setHeaderHidden(style & LVS_NOCOLUMNHEADER);
        t->header()->setStretchLastSection(false);
        t->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setFrameShape(QFrame::Box);
        return t;
    }
    case Ctl::TreeView: {
        auto* t = new QTreeWidget(parent);
        t->setHeaderHidden(true);
        t->setColumnCount(1);
        t->setRootIsDecorated(style & (TVS_LINESATROOT | TVS_HASBUTTONS));
        t->setFrameShape(QFrame::Box);
        return t;
    }
    case Ctl::Progress: {
        auto* p = new QProgressBar(parent);
        p->setRange(0, 100);
        p->setValue(0);
        p->setTextVisible(false);
        return p;
    }
    default: {
        QWidget* w = CreatePaintedWindow(parent, kind);
        w->setWindowTitle(text);
        if (kind != Ctl::Custom && !(style & SS_NOTIFY))
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return w;
    }
    }
}

void Connect(WindowData* d, QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QObject::connect(b, &QAbstractButton::clicked, d, [d] {
            if (d->kind == Ctl::RadioButton) {
                static_cast<QAbstractButton*>(d->widget.data())->setChecked(true);
                CheckInGroup(d);
            }
            NotifyParent(d, BN_CLICKED);
        });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(e, &QLineEdit::textChanged, d, [d] { NotifyParent(d, EN_CHANGE); });
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(pe, &QPlainTextEdit::textChanged, d, [d] { NotifyParent(d, EN_CHANGE); });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QObject::connect(c, qOverload<int>(&QComboBox::activated), d, [d] {
            NotifyParent(d, CBN_SELCHANGE);
            NotifyParent(d, CBN_SELENDOK);
        });
        QObject::connect(c, &QComboBox::editTextChanged, d, [d] { NotifyParent(d, CBN_EDITCHANGE); });
    } else if (auto* l = qobject_cast<QListWidget*>(w); l && d->kind == Ctl::ListView) {
        QObject::connect(l, &QListWidget::itemClicked, d, [d, l](QListWidgetItem* item) {
            NMLISTVIEW n;
            n.hdr.code = NM_CLICK;
            n.iItem = l->row(item);
            NotifyParent(d, &n.hdr);
        });
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        QObject::connect(l, &QListWidget::currentRowChanged, d, [d] { NotifyParent(d, LBN_SELCHANGE); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, d, [d] { NotifyParent(d, LBN_DBLCLK); });
    } else if (auto* v = qobject_cast<QTreeView*>(w); v && !qobject_cast<QTreeWidget*>(w)) {
        QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, d, [d](const QModelIndex& now) {
            NMLISTVIEW n;
            n.hdr.code = LVN_ITEMCHANGED;
            n.iItem = now.isValid() ? now.row() : -1;
            n.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
            n.uChanged = 0x8;  // the state changed
            NotifyParent(d, &n.hdr);
        });
        // Clicks say which cell: the row and the column (sub-item).
        QObject::connect(v, &QAbstractItemView::clicked, d, [d](const QModelIndex& i) {
            NMLISTVIEW n;
            n.hdr.code = NM_CLICK;
            n.iItem = i.row();
            n.iSubItem = i.column();
            NotifyParent(d, &n.hdr);
        });
        QObject::connect(v, &QAbstractItemView::doubleClicked, d, [d](const QModelIndex& i) {
            NMLISTVIEW n;
            n.hdr.code = NM_DBLCLK;
            n.iItem = i.row();
            n.iSubItem = i.column();
            NotifyParent(d, &n.hdr);
        });
    } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
        QObject::connect(t, &QTreeWidget::currentItemChanged, d, [d](QTreeWidgetItem* now, QTreeWidgetItem* old) {
            NMTREEVIEW n;
            n.hdr.code = TVN_SELCHANGED;
            n.itemNew = reinterpret_cast<HTREEITEM>(now);
            n.itemOld = reinterpret_cast<HTREEITEM>(old);
            NotifyParent(d, &n.hdr);
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, d, [d] {
            NMHDR h;
            h.code = NM_DBLCLK;
            NotifyParent(d, &h);
        });
    }
}

WindowData* DataOf(const CWnd* wnd)
{
    return wnd ? wnd->Data() : nullptr;
}

template <class W>
W* As(const CWnd* wnd)
{
    WindowData* d = DataOf(wnd);
    return d ? qobject_cast<W*>(d->widget.data()) : nullptr;
}

// Runs a change of a control as the program's, not the user's: no
// notification goes out for it, as the window system does for most changes.
template <class F>
auto Quietly(const CWnd* wnd, F&& fn)
{
    return CallOnUiThread([&] {
        WindowData* d = DataOf(wnd);
        const bool saved = d ? d->programmatic : false;
        if (d)
            d->programmatic = true;
        struct Restore {
            WindowData* d;
            bool saved;
            ~Restore() { if (d) d->programmatic = saved; }
        } restore{d, saved};
        return fn();
    });
}

int FindExact(const QStringList& items, int start, const char* text, bool prefix)
{
    const QString wanted = ToQt(text);
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        const int i = (start + 1 + k) % n;
        const QString& item = items[i];
        const bool match = prefix ? item.startsWith(wanted, Qt::CaseInsensitive)
                                  : item.compare(wanted, Qt::CaseInsensitive) == 0;
        if (match)
            return i;
    }
    return -1;
}

QStringList ComboItems(QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

QStringList ListItems(QListWidget* l)
{
    QStringList items;
    for (int i = 0; i < l->count(); ++i)
        items << l->item(i)->text();
    return items;
}

int SortedPosition(const QStringList& items, const QString& text)
{
    int i = 0;
    while (i < items.size() && items[i].compare(text, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

} // namespace

QWidget* CreateControl(Ctl kind, DWORD style, const QString& text, QWidget* parent, const QRect& geometry, int id,
                       bool hidden)
{
    QWidget* w = MakeWidget(kind, style, text, parent);
    auto* d = static_cast<WindowData*>(w->property("ostrel_wd").value<void*>());
    if (!d)
        d = new WindowData(w);
    d->kind = kind;
    d->id = id;
    d->style = style;
    if (WindowData* p = WindowData::From(parent)) {
        p->controls.push_back(d);
        d->parent = p;
    }
    QRect g = geometry;
    if (kind == Ctl::ComboBox)
        g.setHeight(std::min(g.height(), QFontMetrics(parent->font()).height() + 8));
    if (kind == Ctl::Picture) {
        d->bitmap = std::make_shared<GdiObjectData>();
        d->bitmap->kind = GdiObjectData::Kind::Bitmap;
        d->bitmap->image = LoadResourceBitmap(static_cast<UINT>(text.toInt()));
        if (d->bitmap->image && !(d->style & SS_CENTERIMAGE))
            g.setSize(d->bitmap->image->size());
    }
    w->setGeometry(g);
    if (kind == Ctl::Static || kind == Ctl::Picture || kind == Ctl::Frame || kind == Ctl::GroupBox)
        w->setFocusPolicy(Qt::NoFocus);
    else if (kind != Ctl::Custom)
        w->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    if (style & WS_DISABLED)
        w->setEnabled(false);
    w->setVisible(!hidden);
    w->installEventFilter(TheFocusFilter());
    Connect(d, w);
    return w;
}

} // namespace ostrel::platform

using namespace ostrel::platform;

// CStatic

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("STATIC", text, style | WS_CHILD, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap)
{
    return CallOnUiThread([&]() -> HBITMAP {
        WindowData* d = Data();
        if (!d)
            return nullptr;
        HBITMAP old = d->bitmap ? reinterpret_cast<HBITMAP>(d->bitmap.get()) : nullptr;
        auto* data = reinterpret_cast<GdiObjectData*>(bitmap);
        d->kind = Ctl::Picture;
        if (data && data->owner)
            d->bitmap = data->owner->Data();
        else
            d->bitmap.reset();
        InvalidateAll(d, true);
        return old;
    });
}

HBITMAP CStatic::GetBitmap() const
{
    WindowData* d = Data();
    return d && d->bitmap ? reinterpret_cast<HBITMAP>(d->bitmap.get()) : nullptr;
}

// CEdit

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("EDIT", "", style | WS_CHILD, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL)
{
    CallOnUiThread([&] {
        if (auto* e = As<QLineEdit>(this)) {
            const int n = static_cast<int>(e->text().size());
            if (start < 0) {
                e->deselect();
                return;
            }
            if (end < 0 || end > n)
                end = n;
            start = std::min(start, n);
            e->setSelection(start, end - start);
            if (end < start)
                e->setCursorPosition(end);
        } else if (auto* pe = As<QPlainTextEdit>(this)) {
            QTextCursor c = pe->textCursor();
            const int n = pe->document()->characterCount() - 1;
            c.setPosition(std::clamp(start, 0, n));
            c.setPosition(end < 0 ? n : std::clamp(end, 0, n), QTextCursor::KeepAnchor);
            pe->setTextCursor(c);
        }
    });
}

void CEdit::GetSel(int& start, int& end) const
{
    CallOnUiThread([&] {
        start = end = 0;
        if (auto* e = As<QLineEdit>(this)) {
            if (e->hasSelectedText()) {
                start = e->selectionStart();
                end = start + static_cast<int>(e->selectedText().size());
            } else {
                start = end = e->cursorPosition();
            }
        } else if (auto* pe = As<QPlainTextEdit>(this)) {
            start = pe->textCursor().selectionStart();
            end = pe->textCursor().selectionEnd();
        }
    });
}

DWORD CEdit::GetSel() const
{
    int s = 0, e = 0;
    GetSel(s, e);
    return static_cast<DWORD>(MAKELPARAM(static_cast<unsigned>(s), static_cast<unsigned>(e)));
}

void CEdit::ReplaceSel(const char* text, BOOL)
{
    CallOnUiThread([&] {
        if (auto* e = As<QLineEdit>(this))
            e->insert(ToQt(text));
        else if (auto* pe = As<QPlainTextEdit>(this))
            pe->insertPlainText(ToQt(text));
    });
}

void CEdit::SetReadOnly(BOOL read_only)
{
    CallOnUiThread([&] {
        if (WindowData* d = Data())
            d->style = read_only ? (d->style | ES_READONLY) : (d->style & ~ES_READONLY);
        if (auto* e = As<QLineEdit>(this))
            e->setReadOnly(read_only);
        else if (auto* pe = As<QPlainTextEdit>(this))
            pe->setReadOnly(read_only);
        if (WindowData* d = Data(); d && d->widget)
            ShowReadOnly(d->widget, read_only);
    });
}

void CEdit::SetLimitText(UINT max_chars)
{
    CallOnUiThread([&] {
        if (auto* e = As<QLineEdit>(this))
            e->setMaxLength(max_chars ? static_cast<int>(max_chars) : 32767);
    });
}

int CEdit::LineLength(int) const
{
    return GetWindowTextLength();
}

// CButton

BOOL CButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("BUTTON", text, style | WS_CHILD, rect, parent, id);
}

int CButton::GetCheck() const
{
    return CallOnUiThread([this] {
        if (auto* c = As<QCheckBox>(this))
            return c->checkState() == Qt::Checked ? BST_CHECKED
                   : c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                              : BST_UNCHECKED;
        auto* b = As<QAbstractButton>(this);
        return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    });
}

void CButton::SetCheck(int check)
{
    Quietly(this, [&] {
        if (auto* c = As<QCheckBox>(this)) {
            c->setTristate(check == BST_INDETERMINATE);
            c->setCheckState(check == BST_CHECKED ? Qt::Checked
                             : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                          : Qt::Unchecked);
        } else if (auto* b = As<QAbstractButton>(this)) {
            b->setCheckable(true);
            b->setChecked(check == BST_CHECKED);
        }
        return 0;
    });
}

UINT CButton::GetState() const
{
    return CallOnUiThread([this]() -> UINT {
        auto* b = As<QAbstractButton>(this);
        if (!b)
            return 0;
        UINT s = static_cast<UINT>(GetCheck());
        if (b->isDown())
            s |= 0x0004;
        if (b->hasFocus())
            s |= 0x0008;
        return s;
    });
}

void CButton::SetState(BOOL highlight)
{
    CallOnUiThread([&] {
        if (auto* b = As<QAbstractButton>(this))
            b->setDown(highlight);
    });
}

UINT CButton::GetButtonStyle() const
{
    WindowData* d = Data();
    return d ? (d->style & 0xFFFF) : 0;
}

void CButton::SetButtonStyle(UINT style, BOOL)
{
    CallOnUiThread([&] {
        WindowData* d = Data();
        if (!d)
            return;
        d->style = (d->style & 0xFFFF0000u) | (style & 0xFFFF);
        if (auto* b = qobject_cast<QPushButton*>(d->widget.data()))
            b->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    });
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap)
{
    return CallOnUiThread([&]() -> HBITMAP {
        WindowData* d = Data();
        if (!d)
            return nullptr;
        auto* data = reinterpret_cast<GdiObjectData*>(bitmap);
        d->button_images[0] = data ? data->image : nullptr;
        if (d->widget)
            d->widget->update();
        return nullptr;
    });
}

// CBitmapButton

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled)
{
    return CallOnUiThread([&]() -> BOOL {
        WindowData* d = Data();
        if (!d)
            return FALSE;
        const UINT ids[4] = {up, down, focus, disabled};
        for (int i = 0; i < 4; ++i)
            d->button_images[i] = ids[i] ? LoadResourceBitmap(ids[i]) : nullptr;
        if (auto* b = qobject_cast<QPushButton*>(d->widget.data()))
            b->setFlat(true);
        if (d->widget)
            d->widget->update();
        return d->button_images[0] ? TRUE : FALSE;
    });
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent, UINT up, UINT down, UINT focus, UINT disabled)
{
    if (!SubclassDlgItem(id, parent) || !LoadBitmaps(up, down, focus, disabled))
        return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent()
{
    CallOnUiThread([&] {
        WindowData* d = Data();
        if (d && d->widget && d->button_images[0])
            d->widget->resize(d->button_images[0]->size());
    });
}

// CComboBox

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("COMBOBOX", "", style | WS_CHILD, rect, parent, id);
}

int CComboBox::AddString(const char* text)
{
    return Quietly(this, [&] {
        auto* c = As<QComboBox>(this);
        if (!c)
            return CB_ERR;
        const QString t = ToQt(text);
        int at = c->count();
        if (Data()->style & CBS_SORT)
            at = SortedPosition(ComboItems(c), t);
        c->insertItem(at, t);
        if (c->count() == 1 && !c->isEditable())
            c->setCurrentIndex(-1);
        return at;
    });
}

int CComboBox::InsertString(int index, const char* text)
{
    return Quietly(this, [&] {
        auto* c = As<QComboBox>(this);
        if (!c)
            return CB_ERR;
        const int at = index < 0 || index > c->count() ? c->count() : index;
        const int current = c->currentIndex();
        c->insertItem(at, ToQt(text));
        if (current < 0)
            c->setCurrentIndex(-1);
        return at;
    });
}

int CComboBox::DeleteString(UINT index)
{
    return Quietly(this, [&] {
        auto* c = As<QComboBox>(this);
        if (!c || static_cast<int>(index) >= c->count())
            return CB_ERR;
        c->removeItem(static_cast<int>(index));
        return c->count();
    });
}

void CComboBox::ResetContent()
{
    Quietly(this, [&] {
        if (auto* c = As<QComboBox>(this)) {
            c->clear();
            if (c->isEditable())
                c->setEditText(QString());
        }
        return 0;
    });
}

int CComboBox::GetCount() const
{
    return CallOnUiThread([this] {
        auto* c = As<QComboBox>(this);
        return c ? c->count() : 0;
    });
}

int CComboBox::GetCurSel() const
{
    return CallOnUiThread([this] {
        auto* c = As<QComboBox>(this);
        if (!c)
            return CB_ERR;
        // An editable combo whose text was typed over has no selection.
        if (c->isEditable() && c->currentIndex() >= 0 && c->currentText() != c->itemText(c->currentIndex()))
            return CB_ERR;
        return c->currentIndex();
    });
}

int CComboBox::SetCurSel(int index)
{
    return Quietly(this, [&] {
        auto* c = As<QComboBox>(this);
        if (!c)
            return CB_ERR;
        if (index < 0 || index >= c->count()) {
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->setEditText(QString());
            return CB_ERR;
        }
        c->setCurrentIndex(index);
        return index;
    });
}

int CComboBox::GetLBText(int index, char* buffer) const
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        if (!c || index < 0 || index >= c->count())
            return CB_ERR;
        const std::string t = FromQt(c->itemText(index));
        std::memcpy(buffer, t.c_str(), t.size() + 1);
        return static_cast<int>(t.size());
    });
}

void CComboBox::GetLBText(int index, CString& text) const
{
    text = CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        return c && index >= 0 && index < c->count() ? FromQt(c->itemText(index)) : std::string();
    });
}

int CComboBox::GetLBTextLen(int index) const
{
    CString t;
    GetLBText(index, t);
    return index >= 0 && index < GetCount() ? t.GetLength() : CB_ERR;
}

int CComboBox::FindStringExact(int start, const char* text) const
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        return c && c->count() ? FindExact(ComboItems(c), start, text, false) : CB_ERR;
    });
}

int CComboBox::FindString(int start, const char* text) const
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        return c && c->count() ? FindExact(ComboItems(c), start, text, true) : CB_ERR;
    });
}

int CComboBox::SelectString(int start, const char* text)
{
    const int i = FindString(start, text);
    return i >= 0 ? SetCurSel(i) : CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        if (!c || index < 0 || index >= c->count())
            return CB_ERR;
        c->setItemData(index, QVariant::fromValue<qulonglong>(data));
        return 0;
    });
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return CallOnUiThread([&]() -> DWORD_PTR {
        auto* c = As<QComboBox>(this);
        return c && index >= 0 && index < c->count() ? c->itemData(index).value<qulonglong>() : 0;
    });
}

void CComboBox::ShowDropDown(BOOL show)
{
    CallOnUiThread([&] {
        if (auto* c = As<QComboBox>(this))
            show ? c->showPopup() : c->hidePopup();
    });
}

BOOL CComboBox::GetDroppedState() const
{
    return CallOnUiThread([this] {
        auto* c = As<QComboBox>(this);
        return c && c->view()->isVisible() ? TRUE : FALSE;
    });
}

int CComboBox::SetDroppedWidth(UINT width)
{
    return CallOnUiThread([&] {
        if (auto* c = As<QComboBox>(this))
            c->view()->setMinimumWidth(static_cast<int>(width));
        return static_cast<int>(width);
    });
}

BOOL CComboBox::LimitText(int max_chars)
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        if (!c || !c->lineEdit())
            return FALSE;
        c->lineEdit()->setMaxLength(max_chars > 0 ? max_chars : 32767);
        return TRUE;
    });
}

void CComboBox::SetEditSel(int start, int end)
{
    CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        if (c && c->lineEdit()) {
            const int n = static_cast<int>(c->currentText().size());
            end = end < 0 || end > n ? n : end;
            c->lineEdit()->setSelection(std::min(start, n), end - std::min(start, n));
        }
    });
}

// CListBox

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("LISTBOX", "", style | WS_CHILD, rect, parent, id);
}

int CListBox::AddString(const char* text)
{
    return Quietly(this, [&] {
        auto* l = As<QListWidget>(this);
        if (!l)
            return LB_ERR;
        const QString t = ToQt(text);
        int at = l->count();
        if (Data()->style & LBS_SORT)
            at = SortedPosition(ListItems(l), t);
        l->insertItem(at, t);
        return at;
    });
}

int CListBox::InsertString(int index, const char* text)
{
    return Quietly(this, [&] {
        auto* l = As<QListWidget>(this);
        if (!l)
            return LB_ERR;
        const int at = index < 0 || index > l->count() ? l->count() : index;
        l->insertItem(at, ToQt(text));
        return at;
    });
}

int CListBox::DeleteString(UINT index)
{
    return Quietly(this, [&] {
        auto* l = As<QListWidget>(this);
        if (!l || static_cast<int>(index) >= l->count())
            return LB_ERR;
        delete l->takeItem(static_cast<int>(index));
        return l->count();
    });
}

void CListBox::ResetContent()
{
    Quietly(this, [&] {
        if (auto* l = As<QListWidget>(this))
            l->clear();
        return 0;
    });
}

int CListBox::GetCount() const
{
    return CallOnUiThread([this] {
        auto* l = As<QListWidget>(this);
        return l ? l->count() : 0;
    });
}

int CListBox::GetCurSel() const
{
    return CallOnUiThread([this] {
        auto* l = As<QListWidget>(this);
        return l && l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : LB_ERR;
    });
}

int CListBox::SetCurSel(int index)
{
    return Quietly(this, [&] {
        auto* l = As<QListWidget>(this);
        if (!l)
            return LB_ERR;
        if (index < 0 || index >= l->count()) {
            l->setCurrentRow(-1);
            l->clearSelection();
            return LB_ERR;
        }
        l->setCurrentRow(index);
        return index;
    });
}

int CListBox::GetText(int index, char* buffer) const
{
    return CallOnUiThread([&] {
        auto* l = As<QListWidget>(this);
        if (!l || index < 0 || index >= l->count())
            return LB_ERR;
        const std::string t = FromQt(l->item(index)->text());
        std::memcpy(buffer, t.c_str(), t.size() + 1);
        return static_cast<int>(t.size());
    });
}

void CListBox::GetText(int index, CString& text) const
{
    text = CallOnUiThread([&] {
        auto* l = As<QListWidget>(this);
        return l && index >= 0 && index < l->count() ? FromQt(l->item(index)->text()) : std::string();
    });
}

int CListBox::GetTextLen(int index) const
{
    CString t;
    GetText(index, t);
    return index >= 0 && index < GetCount() ? t.GetLength() : LB_ERR;
}

int CListBox::FindStringExact(int start, const char* text) const
{
    return CallOnUiThread([&] {
        auto* l = As<QListWidget>(this);
        return l && l->count() ? FindExact(ListItems(l), start, text, false) : LB_ERR;
    });
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    return CallOnUiThread([&] {
        auto* l = As<QListWidget>(this);
        if (!l || index < 0 || index >= l->count())
            return LB_ERR;
        l->item(index)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
        return 0;
    });
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    return CallOnUiThread([&]() -> DWORD_PTR {
        auto* l = As<QListWidget>(this);
        return l && index >= 0 && index < l->count() ? l->item(index)->data(Qt::UserRole).value<qulonglong>() : 0;
    });
}

int ListBoxGetSel(const CListBox& list, int index)
{
    return CallOnUiThread([&] {
        auto* l = As<QListWidget>(&list);
        if (!l || index < 0 || index >= l->count())
            return LB_ERR;
        return l->item(index)->isSelected() ? 1 : 0;
    });
}

int ListBoxSetSel(CListBox& list, int index, BOOL select)
{
    return Quietly(&list, [&] {
        auto* l = As<QListWidget>(&list);
        if (!l || index >= l->count())
            return LB_ERR;
        if (index < 0) {  // every item
            for (int i = 0; i < l->count(); i++)
                l->item(i)->setSelected(select != FALSE);
        } else {
            l->item(index)->setSelected(select != FALSE);
        }
        return 0;
    });
}

int ListBoxGetSelCount(const CListBox& list)
{
    return CallOnUiThread([&list] {
        auto* l = As<QListWidget>(&list);
        return l ? static_cast<int>(l->selectedItems().size()) : LB_ERR;
    });
}

int CListBox::SetTopIndex(int index)
{
    return CallOnUiThread([&] {
        auto* l = As<QListWidget>(this);
        if (!l || index < 0 || index >= l->count())
            return LB_ERR;
        l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
        return 0;
    });
}

// CListCtrl

namespace {
// A report-view list: its view and the rows behind it.
struct Report {
    QTreeView* view = nullptr;
    ListModel* model = nullptr;
    explicit operator bool() const { return model != nullptr; }
};

Report ReportOf(const CWnd* wnd)
{
    auto* v = As<QTreeView>(wnd);
    if (!v || qobject_cast<QTreeWidget*>(v))
        return {};
    return {v, dynamic_cast<ListModel*>(v->model())};
}

bool ValidRow(const Report& r, int index)
{
    return index >= 0 && index < r.model->rowCount();
}
} // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysListView32", "", style | WS_CHILD, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width, int)
{
    return CallOnUiThread([&] {
        Report r = ReportOf(this);
        if (!r)
            return -1;
        const Qt::Alignment align = format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
        const int at = r.model->InsertColumn(column, ToQt(heading), align);
        if (width >= 0)
            r.view->setColumnWidth(at, width);
        return at;
    });
}

BOOL CListCtrl::DeleteColumn(int column)
{
    return CallOnUiThread([&] {
        Report r = ReportOf(this);
        return r && r.model->RemoveColumn(column) ? TRUE : FALSE;
    });
}

int CListCtrl::GetColumnCount() const
{
    return CallOnUiThread([this] {
        Report r = ReportOf(this);
        return r ? r.model->Columns() : 0;
    });
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    return CallOnUiThread([&] {
        Report r = ReportOf(this);
        if (!r || column < 0 || column >= r.model->columnCount())
            return FALSE;
        if (width == LVSCW_AUTOSIZE)
            r.view->resizeColumnToContents(column);
        else
            r.view->setColumnWidth(column, width);
        return TRUE;
    });
}

int CListCtrl::InsertItem(int index, const char* text)
{
    return Quietly(this, [&] {
        if (auto* l = As<QListWidget>(this)) {
            const int at = index < 0 || index > l->count() ? l->count() : index;
            l->insertItem(at, ToQt(text));
            l->item(at)->setTextAlignment(Qt::AlignCenter);
            return at;
        }
        Report r = ReportOf(this);
        return r ? r.model->InsertRow(index, ToQt(text)) : -1;
    });
}

int CListCtrl::AppendItems(int count, const std::function<std::string(int row, int column)>& text,
                           const std::function<DWORD_PTR(int row)>& data)
{
    if (count <= 0)
        return 0;
    return Quietly(this, [&] {
        Report r = ReportOf(this);
        if (!r || r.model->OwnerData())
            return 0;
        r.model->AppendRows(count, text, [&data](int row) { return static_cast<unsigned long long>(data(row)); });
        return count;
    });
}

BOOL CListCtrl::SetItemCountEx(int count)
{
    return Quietly(this, [&] {
        Report r = ReportOf(this);
        if (!r || !r.model->OwnerData() || count < 0)
            return FALSE;
        r.model->SetOwnerCount(count);
        return TRUE;
    });
}

void CListCtrl::SetOwnerDataSource(std::function<std::string(int row, int column)> text)
{
    CallOnUiThread([&] {
        if (Report r = ReportOf(this); r && r.model->OwnerData()) {
            r.model->SetOwnerSource(std::move(text));
            r.model->Refresh(0, r.model->rowCount() - 1);
        }
    });
}

BOOL CListCtrl::RedrawItems(int first, int last)
{
    return CallOnUiThread([&] {
        Report r = ReportOf(this);
        if (!r)
            return FALSE;
        r.model->Refresh(first, last);
        return TRUE;
    });
}

BOOL CListCtrl::SetItemText(int index, int sub_item, const char* text)
{
    return Quietly(this, [&] {
        Report r = ReportOf(this);
        return r && r.model->SetText(index, sub_item, ToQt(text)) ? TRUE : FALSE;
    });
}

CString CListCtrl::GetItemText(int index, int sub_item) const
{
    return CString(CallOnUiThread([&] {
        if (auto* l = As<QListWidget>(this))
            return index >= 0 && index < l->count() && sub_item == 0 ? FromQt(l->item(index)->text()) : std::string();
        Report r = ReportOf(this);
        return r ? FromQt(r.model->Text(index, sub_item)) : std::string();
    }));
}

int CListCtrl::GetItemText(int index, int sub_item, char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    const CString text = GetItemText(index, sub_item);
    const int n = std::min(text.GetLength(), size - 1);
    std::memcpy(buffer, text.GetString(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

BOOL CListCtrl::DeleteItem(int index)
{
    return Quietly(this, [&] {
        Report r = ReportOf(this);
        return r && r.model->RemoveRow(index) ? TRUE : FALSE;
    });
}

BOOL CListCtrl::DeleteAllItems()
{
    return Quietly(this, [&] {
        if (auto* l = As<QListWidget>(this)) {
            l->clear();
            return TRUE;
        }
        Report r = ReportOf(this);
        if (!r)
            return FALSE;
        r.model->Clear();
        return TRUE;
    });
}

int CListCtrl::GetItemCount() const
{
    return CallOnUiThread([this] {
        if (auto* l = As<QListWidget>(this))
            return l->count();
        Report r = ReportOf(this);
        return r ? r.model->rowCount() : 0;
    });
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data)
{
    return CallOnUiThread([&] {
        Report r = ReportOf(this);
        return r && r.model->SetItemData(index, data) ? TRUE : FALSE;
    });
}

DWORD_PTR CListCtrl::GetItemData(int index) const
{
    return CallOnUiThread([&]() -> DWORD_PTR {
        Report r = ReportOf(this);
        return r ? static_cast<DWORD_PTR>(r.model->ItemData(index)) : 0;
    });
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask)
{
    return Quietly(this, [&] {
        if (auto* l = As<QListWidget>(this)) {
            if (index < 0 || index >= l->count())
                return FALSE;
            if (mask & LVIS_SELECTED)
                l->item(index)->setSelected(state & LVIS_SELECTED);
            if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
                l->setCurrentRow(index, QItemSelectionModel::NoUpdate);
            return TRUE;
        }
        Report r = ReportOf(this);
        if (!r || index < -1 || index >= r.model->rowCount())
            return FALSE;
        QItemSelectionModel* s = r.view->selectionModel();
        if (index < 0) {
            // Every row at once: one change of the selection, not one per row.
            if (mask & LVIS_SELECTED) {
                if (state & LVIS_SELECTED)
                    s->select(QItemSelection(r.model->index(0, 0), r.model->index(r.model->rowCount() - 1, 0)),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
                else
                    s->clearSelection();
            }
            return TRUE;
        }
        const QModelIndex i = r.model->index(index, 0);
        if (mask & LVIS_SELECTED)
            s->select(i, ((state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                             QItemSelectionModel::Rows);
        if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
            s->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        return TRUE;
    });
}

UINT CListCtrl::GetItemState(int index, UINT mask) const
{
    return CallOnUiThread([&]() -> UINT {
        Report r = ReportOf(this);
        if (!r || !ValidRow(r, index))
            return 0;
        QItemSelectionModel* s = r.view->selectionModel();
        UINT state = 0;
        if (s->isRowSelected(index, QModelIndex()))
            state |= LVIS_SELECTED;
        if (s->currentIndex().isValid() && s->currentIndex().row() == index)
            state |= LVIS_FOCUSED;
        return state & mask;
    });
}

int CListCtrl::GetNextItem(int start, int flags) const
{
    return CallOnUiThread([&] {
        if (auto* l = As<QListWidget>(this)) {
            for (int i = start + 1; i < l->count(); ++i)
                if (!(flags & LVNI_SELECTED) || l->item(i)->isSelected())
                    return i;
            return -1;
        }
        Report r = ReportOf(this);
        if (!r)
            return -1;
        const int n = r.model->rowCount();
        if (!(flags & LVNI_SELECTED))
            return start + 1 < n ? std::max(start + 1, 0) : -1;
        // The first selected row after `start`, from the selection's ranges.
        int next = -1;
        for (const QItemSelectionRange& range : r.view->selectionModel()->selection()) {
            const int i = std::max(range.top(), start + 1);
            if (i <= range.bottom() && (next < 0 || i < next))
                next = i;
        }
        return next;
    });
}

int CListCtrl::SetSelectionMark(int index)
{
    return Quietly(this, [&] {
        const int before = GetSelectionMark();
        if (auto* l = As<QListWidget>(this); l && index >= 0 && index < l->count())
            l->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        else if (Report r = ReportOf(this); r && ValidRow(r, index))
            r.view->selectionModel()->setCurrentIndex(r.model->index(index, 0), QItemSelectionModel::NoUpdate);
        return before;
    });
}

int CListCtrl::GetSelectionMark() const
{
    return CallOnUiThread([this] {
        if (auto* l = As<QListWidget>(this))
            return l->currentRow();
        Report r = ReportOf(this);
        if (!r)
            return -1;
        const QModelIndex i = r.view->selectionModel()->currentIndex();
        return i.isValid() ? i.row() : -1;
    });
}

int CListCtrl::GetSelectedCount() const
{
    return CallOnUiThread([this] {
        Report r = ReportOf(this);
        if (!r)
            return 0;
        int count = 0;
        for (const QItemSelectionRange& range : r.view->selectionModel()->selection())
            count += range.height();
        return count;
    });
}

BOOL CListCtrl::EnsureVisible(int index, BOOL)
{
    return CallOnUiThread([&] {
        if (auto* l = As<QListWidget>(this)) {
            if (index < 0 || index >= l->count())
                return FALSE;
            l->scrollToItem(l->item(index));
            return TRUE;
        }
        Report r = ReportOf(this);
        if (!r || !ValidRow(r, index))
            return FALSE;
        r.view->scrollTo(r.model->index(index, 0));
        return TRUE;
    });
}

DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    return CallOnUiThread([&] {
        WindowData* d = Data();
        if (!d)
            return DWORD(0);
        const DWORD old = d->ex_style;
        d->ex_style = style;
        if (Report r = ReportOf(this))
            // A style sheet for the grid lines must keep the selection visible.
            r.view->setStyleSheet((style & LVS_EX_GRIDLINES) ? "QTreeView::item { border: 1px solid #c0c0c0; }"
                                                               "QTreeView::item:selected { background: palette(highlight);"
                                                               " color: palette(highlighted-text); }"
                                                             : "");
        return old;
    });
}

DWORD CListCtrl::GetExtendedStyle() const
{
    WindowData* d = Data();
    return d ? d->ex_style : 0;
}

// CTreeCtrl

namespace {
QTreeWidgetItem* Item(HTREEITEM h)
{
    return reinterpret_cast<QTreeWidgetItem*>(h);
}
HTREEITEM Handle(QTreeWidgetItem* i)
{
    return reinterpret_cast<HTREEITEM>(i);
}
} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysTreeView32", "", style | WS_CHILD, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM after)
{
    return Quietly(this, [&]() -> HTREEITEM {
        auto* t = As<QTreeWidget>(this);
        if (!t)
            return nullptr;
        auto* item = new QTreeWidgetItem;
        item->setText(0, ToQt(text));
        QTreeWidgetItem* p = parent == TVI_ROOT || !parent ? t->invisibleRootItem() : Item(parent);
        if (after == TVI_FIRST)
            p->insertChild(0, item);
        else if (after == TVI_LAST || !after)
            p->addChild(item);
        else
            p->insertChild(p->indexOfChild(Item(after)) + 1, item);
        return Handle(item);
    });
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    return Quietly(this, [&] {
        if (!item || item == TVI_ROOT)
            return DeleteAllItems();
        delete Item(item);
        return TRUE;
    });
}

BOOL CTreeCtrl::DeleteAllItems()
{
    return Quietly(this, [&] {
        auto* t = As<QTreeWidget>(this);
        if (t)
            t->clear();
        return t ? TRUE : FALSE;
    });
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return CString(CallOnUiThread([&] { return item ? FromQt(Item(item)->text(0)) : std::string(); }));
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text)
{
    return CallOnUiThread([&] {
        if (!item)
            return FALSE;
        Item(item)->setText(0, ToQt(text));
        return TRUE;
    });
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    return CallOnUiThread([&] {
        if (!item)
            return FALSE;
        Item(item)->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(data));
        return TRUE;
    });
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    return CallOnUiThread([&]() -> DWORD_PTR {
        return item ? Item(item)->data(0, Qt::UserRole).value<qulonglong>() : 0;
    });
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return CallOnUiThread([this]() -> HTREEITEM {
        auto* t = As<QTreeWidget>(this);
        return t ? Handle(t->currentItem()) : nullptr;
    });
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    return CallOnUiThread([&] {
        auto* t = As<QTreeWidget>(this);
        if (!t)
            return FALSE;
        t->setCurrentItem(Item(item));
        return TRUE;
    });
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return CallOnUiThread([this]() -> HTREEITEM {
        auto* t = As<QTreeWidget>(this);
        return t && t->topLevelItemCount() ? Handle(t->topLevelItem(0)) : nullptr;
    });
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    return CallOnUiThread([&]() -> HTREEITEM {
        QTreeWidgetItem* i = Item(item);
        return i && i->childCount() ? Handle(i->child(0)) : nullptr;
    });
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    return CallOnUiThread([&]() -> HTREEITEM {
        auto* t = As<QTreeWidget>(this);
        QTreeWidgetItem* i = Item(item);
        if (!t || !i)
            return nullptr;
        QTreeWidgetItem* p = i->parent() ? i->parent() : t->invisibleRootItem();
        const int at = p->indexOfChild(i) + 1;
        return at < p->childCount() ? Handle(p->child(at)) : nullptr;
    });
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return CallOnUiThread([&]() -> HTREEITEM { return item ? Handle(Item(item)->parent()) : nullptr; });
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
    }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    return CallOnUiThread([&] { return item && Item(item)->childCount() ? TRUE : FALSE; });
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    return CallOnUiThread([&] {
        if (!item)
            return FALSE;
        QTreeWidgetItem* i = Item(item);
        if (code == TVE_EXPAND)
            i->setExpanded(true);
        else if (code == TVE_COLLAPSE)
            i->setExpanded(false);
        else if (code == TVE_TOGGLE)
            i->setExpanded(!i->isExpanded());
        return TRUE;
    });
}

UINT CTreeCtrl::GetCount() const
{
    return CallOnUiThread([this]() -> UINT {
        auto* t = As<QTreeWidget>(this);
        if (!t)
            return 0;
        UINT n = 0;
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            ++n;
        return n;
    });
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    return CallOnUiThread([&] {
        auto* t = As<QTreeWidget>(this);
        if (!t || !item)
            return FALSE;
        t->scrollToItem(Item(item));
        return TRUE;
    });
}

// CProgressCtrl

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_progress32", "", style | WS_CHILD, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    QPointer<WindowData> d = Data();
    RunOnUiThread([d, lower, upper] {
        if (auto* p = d ? qobject_cast<QProgressBar*>(d->widget.data()) : nullptr)
            p->setRange(lower, upper);
    }, false);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    CallOnUiThread([&] {
        auto* p = As<QProgressBar>(this);
        lower = p ? p->minimum() : 0;
        upper = p ? p->maximum() : 0;
    });
}

int CProgressCtrl::SetPos(int pos)
{
    // Workers move progress bars: the change is posted, the old position answered.
    const int old = GetPos();
    QPointer<WindowData> d = Data();
    RunOnUiThread([d, pos] {
        if (auto* p = d ? qobject_cast<QProgressBar*>(d->widget.data()) : nullptr)
            p->setValue(std::clamp(pos, p->minimum(), p->maximum()));
    }, false);
    return old;
}

int CProgressCtrl::GetPos() const
{
    return CallOnUiThread([this] {
        auto* p = As<QProgressBar>(this);
        return p ? std::max(p->value(), p->minimum()) : 0;
    });
}

int CProgressCtrl::OffsetPos(int delta)
{
    return SetPos(GetPos() + delta);
}

int CProgressCtrl::SetStep(int step)
{
    return CallOnUiThread([&] {
        WindowData* d = Data();
        if (!d || !d->widget)
            return 0;
        const int old = d->widget->property("step").isValid() ? d->widget->property("step").toInt() : 10;
        d->widget->setProperty("step", step);
        return old;
    });
}

int CProgressCtrl::StepIt()
{
    const int step = CallOnUiThread([this] {
        WindowData* d = Data();
        return d && d->widget && d->widget->property("step").isValid() ? d->widget->property("step").toInt() : 10;
    });
    return OffsetPos(step);
}
