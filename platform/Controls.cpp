// The widgets behind the framework's controls: buttons drawn from bitmaps,
// group boxes, combo boxes, focus notifications, radio groups, and the
// making of a control's widget with its window data and notifications.
#include <algorithm>
#include <functional>
#include <utility>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include "platform/Controls.h"
#include "platform/ListSelection.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Internal.h"
#include "platform/qt/ListModel.h"

namespace ostrel::platform {
namespace {

// A push button that draws itself from bitmaps once it has them.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // Slot 0 decides: without it Qt paints the button, whatever the other slots hold. Slots 1,
        // 2 and 3 are the pictures for pressed, focused and disabled, and a missing one falls back
        // to slot 0. The order of the tests sets the precedence, so a pressed button that also has
        // the focus shows slot 1.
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
        // Covers what the picture leaves free. A picture 60 wide in a button 100 wide starts at
        // 20; one wider than the button starts at 0 and is cut off on the right.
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
        // The top edge runs through the middle of the title's line: with a font height of 16 it
        // lies at 8, and the title is drawn from 0 to 16 around it.
        const int top = fm.height() / 2;
        const QString text = title();
        const int textLeft = fm.averageCharWidth();
        const int textWidth = text.isEmpty() ? 0 : fm.horizontalAdvance(text) + 4;
        const QColor shadow(ToRgb(GetSysColor(COLOR_BTNSHADOW)));
        // Two outlines one pixel apart, first shadow and then white, look like a groove. Both are
        // 2 narrower than the box so that the shifted one still fits: at width 100 they span 0 to
        // 97 and 1 to 98.
        for (int k = 0; k < 2; ++k) {
            p.setPen(k == 0 ? shadow : QColor(Qt::white));
            const QRect f(r.left() + k, top + k, r.width() - 2, r.height() - top - 2);
            p.drawLine(f.topLeft(), f.bottomLeft());
            p.drawLine(f.bottomLeft(), f.bottomRight());
            p.drawLine(f.bottomRight(), f.topRight());
            // The top edge is drawn in two pieces, up to the title and on from its end. Nothing is
            // filled behind the text, so a line drawn right through would show in it.
            p.drawLine(f.topLeft(), QPoint(f.left() + textLeft - 2, f.top()));
            p.drawLine(QPoint(f.left() + textLeft + textWidth, f.top()), f.topRight());
        }
        if (!text.isEmpty()) {
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(QRect(textLeft, 0, textWidth, fm.height()), Qt::AlignCenter, text);
        }
    }
};

// Tells the dialog when the list opens and closes. CBN_DROPDOWN goes out before the list is shown,
// so entries a handler changes are in place when it appears; CBN_CLOSEUP follows once the list has
// been hidden.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        NotifyParent(WindowData::From(this), CBN_DROPDOWN);
        // Repeated at each opening without piling up: Qt removes an object's earlier registration
        // first and then puts it in front, so this filter sees the keys ahead of those installed
        // before it.
        view()->installEventFilter(this);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        NotifyParent(WindowData::From(this), CBN_CLOSEUP);
    }

protected:
    // Tab in the dropped list does what it does in the window system's:
    // the entry the keys or the stylus highlighted is chosen, the list
    // closes and the focus goes on to the next field (Shift+Tab: back),
    // rather than the keys staying in the list with nothing chosen.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != view() || event->type() != QEvent::KeyPress)
            return QComboBox::eventFilter(watched, event);
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) ||
            (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QComboBox::eventFilter(watched, event);
        // Read before the list closes, while the view's current row is still the entry highlighted
        // in it. It can differ from currentIndex(), which is the entry chosen so far.
        const int fila = view()->currentIndex().row();
        hidePopup();
        // setCurrentIndex does not emit `activated`, and Connect sends CBN_SELCHANGE from that
        // signal, so it is emitted by hand. With entry 2 chosen and row 4 highlighted the dialog
        // hears of 4; with row 2 highlighted, or none, it hears of no new choice. CBN_CLOSEUP has
        // already gone out by then.
        if (fila >= 0 && fila != currentIndex()) {
            setCurrentIndex(fila);
            emit activated(fila);
        }
        // A fresh key event goes to the combo box itself, whose normal Tab handling moves the
        // focus on. Returning true keeps the first event from the list.
        QKeyEvent tab(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
        QCoreApplication::sendEvent(this, &tab);
        return true;
    }
};

// A report view: a press or a drag makes a row current before it moves the
// selection there, so the dialog hears of the new current row once the
// selection has followed, and finds the two agreeing.
class ReportView : public QTreeView {
public:
    using QTreeView::QTreeView;
    // Set by Connect, and may be empty until then, so it is tested before each call.
    std::function<void(const QModelIndex&)> currentMoved;

    // Receives the selection model's change of current row. During a mouse event the change is
    // just noted, and Settled reports it afterwards; otherwise it is passed on at once.
    void CurrentChanged(const QModelIndex& now)
    {
        if (inMouse_)
            pending_ = true;
        else if (currentMoved)
            currentMoved(now);
    }

protected:
    // As the window system's list view, a key that moves the highlight
    // highlights the row it lands on, also the row that focus alone made
    // current: Home in a list with nothing highlighted highlights its first
    // row, and the dialog hears of it.
    void keyPressEvent(QKeyEvent* e) override
    {
        // Qt handles the key first; what follows deals with the case where the current row is
        // still not highlighted afterwards.
        QTreeView::keyPressEvent(e);
        static constexpr int kMoveKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                            Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        const bool moveKey = std::find(std::begin(kMoveKeys), std::end(kMoveKeys), e->key()) != std::end(kMoveKeys);
        const QModelIndex current = currentIndex();
        // A highlighted current row needs no more work. Keys with a modifier are left alone, since
        // Ctrl with an arrow moves the current row on purpose without selecting it.
        if (!moveKey || e->modifiers() != Qt::NoModifier || !current.isValid() ||
            selectionModel()->isSelected(current))
            return;
        // Selecting a row that is already current does not raise currentChanged, so CurrentChanged
        // is not reached and the dialog has to be told directly.
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (currentMoved)
            currentMoved(current);
    }
    void mousePressEvent(QMouseEvent* e) override { Settled([&] { QTreeView::mousePressEvent(e); }); }
    void mouseMoveEvent(QMouseEvent* e) override { Settled([&] { QTreeView::mouseMoveEvent(e); }); }
    void mouseReleaseEvent(QMouseEvent* e) override { Settled([&] { QTreeView::mouseReleaseEvent(e); }); }

private:
    // Runs one mouse handler with reports held back, then sends at most one, for the row that is
    // current at the end: if a drag step passes over rows 3 and 4, the dialog hears of 4. pending_
    // is cleared before the call, so a further event started by the receiver begins with a clean
    // slate.
    template <class F>
    void Settled(F&& handle)
    {
        inMouse_ = true;
        handle();
        inMouse_ = false;
        if (std::exchange(pending_, false) && currentMoved)
            currentMoved(currentIndex());
    }
    bool inMouse_ = false;
    bool pending_ = false;
};

// Focus notifications of controls to their dialog.
class FocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Answers false on every path, so the control still gets its focus event. The cast to QWidget
    // holds because CreateControl installs the filter on widgets. Edits, combo boxes and list
    // boxes send a plain code, list and tree views a notification header, and other kinds send
    // nothing.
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

// One filter serves all controls, since it keeps no state and finds the control through the
// watched widget. It has no parent and is never deleted, so no dialog takes it along when it
// closes.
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
    // Stops at once if the radio button itself starts the group. With no WS_GROUP before it, the
    // group begins at the parent's first control.
    while (first != c.begin() && !((*first)->style & WS_GROUP))
        --first;
    for (auto it = first; it != c.end(); ++it) {
        // The first control's own WS_GROUP must not end the loop; the next one met does.
        if (it != first && ((*it)->style & WS_GROUP))
            break;
        // Labels, check boxes and other kinds within the run keep their state. setChecked does not
        // emit `clicked`, so the cleared buttons send no BN_CLICKED.
        if ((*it)->kind == Ctl::RadioButton && *it != radio)
            if (auto* b = qobject_cast<QAbstractButton*>((*it)->widget.data()))
                b->setChecked(false);
    }
}

// Builds the bare widget and turns the style bits into Qt settings. Connect runs later, so the
// text and values set here reach the dialog as no change. The Qt parent owns the result.
QWidget* MakeWidget(Ctl kind, DWORD style, const QString& text, QWidget* parent)
{
    switch (kind) {
    case Ctl::Edit: {
        // The two kinds of edit are different Qt classes with no common text interface, so code
        // that works on an edit has to handle both. Alignment, password and number styles are
        // applied to the single-line one alone.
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
        // The pattern also matches empty text, so the field can be cleared. A validator restrains
        // what is typed or pasted, not what the program sets.
        if (style & ES_NUMBER)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        e->setTextMargins(1, 0, 1, 0);
        return e;
    }
    case Ctl::PushButton:
    case Ctl::DefPushButton:
    case Ctl::BitmapButton: {
        auto* b = new ButtonWidget(text, parent);
        // In a dialog Qt makes an auto-default button the default while it has the focus. With
        // that off, Enter stays with the button of kind DefPushButton.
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
        // Qt would treat all radio buttons of one parent as a single group and knows nothing of
        // WS_GROUP, so its rule is switched off and CheckInGroup does the work.
        r->setAutoExclusive(false);
        return r;
    }
    case Ctl::GroupBox: {
        auto* g = new GroupBoxWidget(text, parent);
        // Clicks pass through to what lies beneath, so controls inside the frame stay within reach
        // even where the box covers them.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        return g;
    }
    case Ctl::ComboBox: {
        auto* c = new ComboWidget(parent);
        // The two low bits are a number, not flags: CBS_DROPDOWNLIST has both set and the editable
        // styles one each, so the pair is compared as a whole.
        c->setEditable((style & 0x3) != CBS_DROPDOWNLIST);
        // Otherwise Enter in an editable box would add the typed text to the list as a new entry.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMaxVisibleItems(8);
        return c;
    }
    case Ctl::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSortingEnabled(style & LBS_SORT);
        // LBS_MULTIPLESEL wins if both bits are set. With neither, the widget keeps Qt's default
        // of a single selection.
        if (style & LBS_MULTIPLESEL)
            l->setSelectionMode(QAbstractItemView::MultiSelection);
        else if (style & LBS_EXTENDEDSEL)
            l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
        return l;
    }
    case Ctl::ListView: {
        // The view type is a number too, and LVS_ICON is 0, so it can be recognised only by
        // masking and comparing. Icon views are QListWidgets and the other types ReportViews; code
        // that handles a list view must expect either.
        if ((style & LVS_TYPEMASK) == LVS_ICON) {
            auto* l = new QListWidget(parent);
            l->setViewMode(QListView::IconMode);
            // Icon mode lets the user drag the icons about by default; Static holds them in place.
            l->setMovement(QListView::Static);
            l->setResizeMode(QListView::Adjust);
            l->setWrapping(true);
            l->setSpacing(2);
            l->setUniformItemSizes(true);
            l->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
            return l;
        }
        auto* t = new ReportView(parent);
        // setModel does not take ownership, so the model is made a child of the view and goes with
        // it.
        auto* model = new ListModel(t);
        if (style & LVS_OWNERDATA)
            model->SetOwnerData(0, nullptr);
        // This also creates the selection model that Connect hooks into, so it must come first.
        // Setting another model later would bring a new selection model without those connections.
        t->setModel(model);
        t->setRootIsDecorated(false);
        t->setItemsExpandable(false);
        // Qt then measures one row and takes its height for the rest, which keeps long lists
        // quick.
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
        // The kinds without a case above are painted by the platform's own window and carry their
        // text as the window title.
        QWidget* w = CreatePaintedWindow(parent, kind);
        w->setWindowTitle(text);
        // Without SS_NOTIFY such a control lets clicks through to what lies beneath it. A custom
        // control keeps its mouse events whatever that bit says.
        if (kind != Ctl::Custom && !(style & SS_NOTIFY))
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return w;
    }
    }
}

// Translates Qt's signals into the codes a dialog expects, choosing by the widget's class. `d` is
// the context object of the connections, so they end when it is destroyed. A widget that fits no
// branch, such as a progress bar, gets none.
void Connect(WindowData* d, QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QObject::connect(b, &QAbstractButton::clicked, d, [d] {
            if (d->kind == Ctl::RadioButton) {
                // With Qt's exclusivity off, a click on a checked radio button unchecks it, so it
                // is set again. This and the clearing of the group come before BN_CLICKED, so the
                // handler finds the buttons settled.
                static_cast<QAbstractButton*>(d->widget.data())->setChecked(true);
                CheckInGroup(d);
            }
            NotifyParent(d, BN_CLICKED);
        });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // textChanged also fires when the program sets the text, so EN_CHANGE is not limited to
        // typing unless the signals are blocked.
        QObject::connect(e, &QLineEdit::textChanged, d, [d] { NotifyParent(d, EN_CHANGE); });
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(pe, &QPlainTextEdit::textChanged, d, [d] { NotifyParent(d, EN_CHANGE); });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // `activated` reports the user's choice, even of the entry already chosen; a
        // setCurrentIndex by the program does not raise it.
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
        // The highlight moved, by key or stylus.
        QObject::connect(l, &QListWidget::currentRowChanged, d, [d, l](int row) {
            NMLISTVIEW n;
            n.hdr.code = LVN_ITEMCHANGED;
            n.iItem = row;
            // Row is -1 when nothing is current any more; item(-1) is then null and the state
            // holds LVIS_FOCUSED alone.
            n.uNewState = LVIS_FOCUSED | (l->item(row) && l->item(row)->isSelected() ? LVIS_SELECTED : 0u);
            n.uChanged = 0x8;  // the state changed
            NotifyParent(d, &n.hdr);
        });
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        // From the selection, not the current row: a press makes the row
        // current before it selects it, and focus alone makes a row current.
        QObject::connect(l->selectionModel(), &QItemSelectionModel::selectionChanged, d,
                         [d] { NotifyParent(d, LBN_SELCHANGE); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, d, [d] { NotifyParent(d, LBN_DBLCLK); });
    } else if (auto* v = dynamic_cast<ReportView*>(w)) {
        // ReportView has no meta-object of its own, hence the dynamic_cast. A QTreeWidget is a
        // QTreeView but no ReportView, so it falls through to the tree branch below.
        v->currentMoved = [d, v](const QModelIndex& now) {
            NMLISTVIEW n;
            n.hdr.code = LVN_ITEMCHANGED;
            n.iItem = now.isValid() ? now.row() : -1;
            // Focus alone makes a row current without highlighting it.
            n.uNewState = LVIS_FOCUSED | (now.isValid() && v->selectionModel()->isSelected(now) ? LVIS_SELECTED : 0u);
            n.uChanged = 0x8;  // the state changed
            NotifyParent(d, &n.hdr);
        };
        // Goes through CurrentChanged and not straight to currentMoved, so that changes made
        // during a mouse event are held back until the selection has followed.
        QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, d,
                         [v](const QModelIndex& now) { v->CurrentChanged(now); });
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
            // The same cast as Handle in CTreeCtrl.cpp, so these handles match the ones InsertItem
            // gave out. Either is null when there was no current item before or is none now.
            n.itemNew = reinterpret_cast<HTREEITEM>(now);
            n.itemOld = reinterpret_cast<HTREEITEM>(old);
            NotifyParent(d, &n.hdr);
        });
        // The bare header names no item; a handler can get the current one from GetSelectedItem.
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, d, [d] {
            NMHDR h;
            h.code = NM_DBLCLK;
            NotifyParent(d, &h);
        });
    }
}

} // namespace

// Makes a control in steps whose order counts: the widget, its window data, its place in the
// parent's list, then size and state, and last the focus filter and the connections, so that
// setting it up does not pass through them to the dialog.
QWidget* CreateControl(Ctl kind, DWORD style, const QString& text, QWidget* parent, const QRect& geometry, int id,
                       bool hidden)
{
    QWidget* w = MakeWidget(kind, style, text, parent);
    // A widget may arrive with its window data already attached; that is used again, as a second
    // set would split the control's state.
    auto* d = static_cast<WindowData*>(w->property("ostrel_wd").value<void*>());
    if (!d)
        d = new WindowData(w);
    d->kind = kind;
    d->id = id;
    d->style = style;
    if (WindowData* p = WindowData::From(parent)) {
        // The position in this list decides the radio groups in CheckInGroup, so controls must be
        // created in the dialog's own order.
        p->controls.push_back(d);
        d->parent = p;
    }
    QRect g = geometry;
    // On Windows a combo box's height includes its dropped list, while here it is the closed field
    // alone. With a font height of 15, a requested 100 becomes 23, and a requested 20 stays.
    if (kind == Ctl::ComboBox)
        g.setHeight(std::min(g.height(), QFontMetrics(parent->font()).height() + 8));
    // A picture's text is its bitmap's number: "132" loads bitmap 132, and text that is no number
    // gives 0. Unless it is to be centred, the control takes the picture's size; if no image was
    // loaded it keeps the size asked for.
    if (kind == Ctl::Picture) {
        d->bitmap = std::make_shared<GdiObjectData>();
        d->bitmap->kind = GdiObjectData::Kind::Bitmap;
        d->bitmap->image = LoadResourceBitmap(static_cast<UINT>(text.toInt()));
        if (d->bitmap->image && !(d->style & SS_CENTERIMAGE))
            g.setSize(d->bitmap->image->size());
    }
    w->setGeometry(g);
    // Labels, pictures and frames never take the focus. Other controls without WS_TABSTOP are
    // passed over by Tab but still take it on a click, and a custom control keeps the policy its
    // widget came with.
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
