#include "platform/testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/MessageBox.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"
#include "platform/testing/ScreenChecks.h"

using namespace ostrel::platform;

namespace ostrel::testing {
namespace {

ScriptedDialogs* active = nullptr;

std::string Describe(CDialog& dialog)
{
    CString caption;
    dialog.GetWindowText(caption);
    return "dialog " + std::to_string(dialog.GetTemplateId()) + " \"" + ToQt(caption).toStdString() + "\"";
}

// Cancels a dialog left open too long and fails the test.
void ArmTimeout(CDialog& dialog, int ms)
{
    WindowData* d = dialog.Data();
    if (!d)
        return;
    auto* timer = new QTimer(d);
    timer->setSingleShot(true);
    QPointer<WindowData> alive(d);
    QObject::connect(timer, &QTimer::timeout, d, [alive, &dialog, ms] {
        if (!alive || !IsModalRunning(dialog))
            return;
        ADD_FAILURE() << Describe(dialog) << " was still open after " << ms << " ms; cancelled";
        dialog.EndDialog(IDCANCEL);
    });
    timer->start(ms);
}

WindowData* Control(const CDialog& dialog, int id, bool usable)
{
    WindowData* c = FindChild(dialog.Data(), id);
    if (!c || !c->widget) {
        ADD_FAILURE() << "dialog " << dialog.GetTemplateId() << " has no control " << id;
        return nullptr;
    }
    if (usable && (!c->widget->isVisible() || !c->widget->isEnabled())) {
        ADD_FAILURE() << "control " << id << " of dialog " << dialog.GetTemplateId()
                      << (c->widget->isVisible() ? " is disabled" : " is hidden");
        return nullptr;
    }
    return c;
}

// The rows of a report-view list control; null for any other control.
QAbstractItemModel* ListRows(WindowData* c)
{
    auto* view = c ? qobject_cast<QTreeView*>(c->widget.data()) : nullptr;
    return view && !qobject_cast<QTreeWidget*>(view) ? view->model() : nullptr;
}

} // namespace

std::string DialogDriver::Caption() const
{
    CString caption;
    dialog_.GetWindowText(caption);
    return ToQt(caption).toStdString();
}

std::string DialogDriver::Text(int id) const
{
    WindowData* c = Control(dialog_, id, false);
    if (!c)
        return {};
    CString text;
    c->Object()->GetWindowText(text);
    return ToQt(text).toStdString();
}

bool DialogDriver::Checked(int id) const
{
    WindowData* c = Control(dialog_, id, false);
    auto* b = c ? qobject_cast<QAbstractButton*>(c->widget.data()) : nullptr;
    return b && b->isChecked();
}

bool DialogDriver::Enabled(int id) const
{
    WindowData* c = FindChild(dialog_.Data(), id);
    return c && c->widget && c->widget->isEnabled();
}

bool DialogDriver::Visible(int id) const
{
    WindowData* c = FindChild(dialog_.Data(), id);
    return c && c->widget && c->widget->isVisible();
}

std::string DialogDriver::TextNotShown(int id) const
{
    WindowData* c = Control(dialog_, id, false);
    if (!c)
        return "(no such control)";
    // A text nobody can see is not shown, whatever it says.
    if (!c->widget->isVisible())
        return "(hidden) " + Text(id);
    if (c->widget->width() <= 0 || c->widget->height() <= 0)
        return "(zero-sized) " + Text(id);
    if (c->kind != Ctl::Static) {
        ADD_FAILURE() << "control " << id << " of dialog " << dialog_.GetTemplateId() << " is not a static text";
        return {};
    }
    QWidget* w = c->widget;
    QWidget* client = dialog_.Data()->widget;
    const QFontMetrics fm(w->font());
    int flags = 0;
    const QStringList lines = StaticTextLayout(c, &flags).split('\n');
    const QRect own = w->rect();
    const int spacing = fm.lineSpacing();
    int top = own.top();
    if (flags & Qt::AlignVCenter)
        top += (own.height() - spacing * static_cast<int>(lines.size())) / 2;
    // What lies over the control: its visible siblings stacked above it,
    // group frames aside, in the control's own coordinates.
    std::vector<QRect> above;
    const QObjectList& siblings = w->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        auto* s = qobject_cast<QWidget*>(siblings[i]);
        WindowData* sd = s ? WindowData::From(s) : nullptr;
        if (s && s->isVisible() && !(sd && sd->kind == Ctl::GroupBox))
            above.push_back(QRect(w->mapFrom(s->parentWidget(), s->pos()), s->size()));
    }
    const QRect visible = own & QRect(w->mapFrom(client, QPoint(0, 0)), client->size());
    std::string cut;
    for (const QString& line : lines) {
        const int width = fm.horizontalAdvance(line);
        int left = own.left();
        if (flags & Qt::AlignHCenter)
            left += (own.width() - width) / 2;
        else if (flags & Qt::AlignRight)
            left += own.width() - width;
        // A line reads whole when it shows down to its baseline: only the
        // tails of a few letters hang below it.
        const QRect box(left, top, width, fm.ascent() + 1);
        top += spacing;
        if (line.trimmed().isEmpty())
            continue;
        bool whole = visible.contains(box);
        for (const QRect& r : above)
            whole = whole && !r.intersects(box);
        if (!whole)
            cut += (cut.empty() ? "" : "\n") + line.toStdString();
    }
    return cut;
}

std::vector<std::string> DialogDriver::Items(int id) const
{
    std::vector<std::string> items;
    WindowData* c = Control(dialog_, id, false);
    if (!c)
        return items;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget.data())) {
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(combo->itemText(i).toStdString());
    } else if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(c->widget.data())) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int col = 0; col < std::max(1, tree->columnCount()); ++col)
                cells << tree->topLevelItem(i)->text(col);
            items.push_back(cells.join('|').toStdString());
        }
    } else if (QAbstractItemModel* m = ListRows(c)) {
        for (int i = 0; i < m->rowCount(); ++i) {
            QStringList cells;
            for (int col = 0; col < m->columnCount(); ++col)
                cells << m->index(i, col).data().toString();
            items.push_back(cells.join('|').toStdString());
        }
    }
    return items;
}

int DialogDriver::Selected(int id) const
{
    WindowData* c = Control(dialog_, id, false);
    if (!c)
        return -1;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget.data()))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(c->widget.data()))
        return list->currentRow();
    if (auto* tree = qobject_cast<QTreeWidget*>(c->widget.data()))
        return tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
    if (auto* view = qobject_cast<QTreeView*>(c->widget.data()))
        return view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    return -1;
}

void DialogDriver::SetText(int id, const std::string& text)
{
    WindowData* c = Control(dialog_, id, true);
    if (!c)
        return;
    c->widget->setFocus(Qt::MouseFocusReason);
    const QString q = QString::fromStdString(text);
    if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) {
        if (e->isReadOnly()) {
            ADD_FAILURE() << "edit " << id << " is read-only";
            return;
        }
        e->selectAll();
        e->insert(q);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(c->widget.data())) {
        pe->setPlainText(q);
    } else if (auto* combo = qobject_cast<QComboBox*>(c->widget.data()); combo && combo->isEditable()) {
        combo->lineEdit()->selectAll();
        combo->lineEdit()->insert(q);
    } else {
        ADD_FAILURE() << "control " << id << " takes no typed text";
    }
}

void DialogDriver::Click(int id)
{
    WindowData* c = Control(dialog_, id, true);
    if (!c)
        return;
    auto* b = qobject_cast<QAbstractButton*>(c->widget.data());
    if (!b) {
        ADD_FAILURE() << "control " << id << " is not a button";
        return;
    }
    b->setFocus(Qt::MouseFocusReason);
    b->click();
}

void DialogDriver::Select(int id, int index)
{
    WindowData* c = Control(dialog_, id, true);
    if (!c)
        return;
    c->widget->setFocus(Qt::MouseFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(c->widget.data())) {
        if (index < 0 || index >= combo->count()) {
            ADD_FAILURE() << "combo box " << id << " has no entry " << index;
            return;
        }
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
        if (index < 0 || index >= list->count()) {
            ADD_FAILURE() << "list box " << id << " has no entry " << index;
            return;
        }
        // A tap on the entry: the list makes it current, selects it and
        // notifies as it does for a person's tap.
        list->scrollToItem(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(index)).center());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(c->widget.data())) {
        if (index < 0 || index >= tree->topLevelItemCount()) {
            ADD_FAILURE() << "list " << id << " has no row " << index;
            return;
        }
        tree->setCurrentItem(tree->topLevelItem(index));
        emit tree->itemClicked(tree->topLevelItem(index), 0);
    } else if (ListRows(c)) {
        SelectCell(id, index, 0);
    } else {
        ADD_FAILURE() << "control " << id << " has no entries to pick";
    }
}

void DialogDriver::SelectCell(int id, int row, int column)
{
    WindowData* c = Control(dialog_, id, true);
    QAbstractItemModel* m = ListRows(c);
    if (!m || row < 0 || row >= m->rowCount() || column < 0 || column >= m->columnCount()) {
        ADD_FAILURE() << "list " << id << " has no cell " << row << "," << column;
        return;
    }
    // As a tap does: the row becomes the selection and the list hears the click.
    auto* view = qobject_cast<QTreeView*>(c->widget.data());
    const QModelIndex cell = m->index(row, column);
    view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit view->clicked(cell);
}

namespace {
void MouseThroughWindow(CDialog& dialog, QTest::MouseAction action, int x, int y)
{
    QWidget* top = WidgetOf(&dialog);
    QWidget* shown = TopLevelWindow(top);
    if (!top || !shown || !shown->windowHandle()) {
        ADD_FAILURE() << "dialog " << dialog.GetTemplateId() << " is not on the screen";
        return;
    }
    // Through the screen: a window shown at another scale maps the point.
    QWindow* window = shown->windowHandle();
    const QPoint at = shown->mapFromGlobal(MapToScreen(top, QPoint(x, y)));
    QTest::mouseEvent(action, window, Qt::LeftButton, Qt::NoModifier, at);
}
} // namespace

void DialogDriver::TapCell(int id, int row, int column)
{
    WindowData* c = Control(dialog_, id, true);
    QAbstractItemModel* m = ListRows(c);
    auto* view = c ? qobject_cast<QTreeView*>(c->widget.data()) : nullptr;
    if (!m || !view || row < 0 || row >= m->rowCount() || column < 0 || column >= m->columnCount()) {
        ADD_FAILURE() << "list " << id << " has no cell " << row << "," << column;
        return;
    }
    const QModelIndex cell = m->index(row, column);
    view->scrollTo(cell);
    const QPoint at = view->viewport()->mapTo(WidgetOf(&dialog_), view->visualRect(cell).center());
    MouseThroughWindow(dialog_, QTest::MouseClick, at.x(), at.y());
}

void DialogDriver::DoubleClick(int id, int row)
{
    WindowData* c = Control(dialog_, id, true);
    if (auto* list = c ? qobject_cast<QListWidget*>(c->widget.data()) : nullptr) {
        if (row < 0 || row >= list->count()) {
            ADD_FAILURE() << "list box " << id << " has no entry " << row;
            return;
        }
        // Two clicks on the entry, sent through the window as a person's are.
        list->scrollToItem(list->item(row));
        const QPoint at = list->viewport()->mapTo(WidgetOf(&dialog_), list->visualItemRect(list->item(row)).center());
        MouseThroughWindow(dialog_, QTest::MouseDClick, at.x(), at.y());
        return;
    }
    QAbstractItemModel* m = ListRows(c);
    if (!m || row < 0 || row >= m->rowCount()) {
        ADD_FAILURE() << "list " << id << " has no row " << row;
        return;
    }
    emit qobject_cast<QTreeView*>(c->widget.data())->doubleClicked(m->index(row, 0));
}

void DialogDriver::Select(int id, const std::string& text)
{
    const auto items = Items(id);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text || items[i].substr(0, items[i].find('|')) == text) {
            Select(id, static_cast<int>(i));
            return;
        }
    ADD_FAILURE() << "control " << id << " has no entry \"" << text << "\"";
}

void DialogDriver::Focus(int id)
{
    if (WindowData* c = Control(dialog_, id, true))
        c->widget->setFocus(Qt::TabFocusReason);
}

void DialogDriver::PressKey(UINT vk)
{
    QWidget* target = FocusWidget();
    if (!target || TopLevelWindow(target) != Outer(dialog_.Data()))
        target = WidgetOf(&dialog_);
    const int key = QtKeyOf(vk);
    QString text;
    if (vk >= 'A' && vk <= 'Z')
        text = QChar(static_cast<char16_t>(vk + ('a' - 'A')));
    else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        text = QChar(static_cast<char16_t>(vk));
    else if (vk == VK_RETURN)
        text = "\r";
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QPointer<QWidget> alive(target);
    if (alive) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }
}

void DialogDriver::Type(const std::string& text)
{
    for (const QChar c : QString::fromUtf8(text.c_str())) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QWidget* target = FocusWidget();
        if (!target || TopLevelWindow(target) != Outer(dialog_.Data()))
            target = WidgetOf(&dialog_);
        // Qt numbers the keys of printable characters as their upper case.
        const int key = c.toUpper().unicode();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent k(type, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &k);
        }
    }
}

void DialogDriver::QueueKey(int id, UINT vk)
{
    WindowData* c = Control(dialog_, id, true);
    if (!c)
        return;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(c->widget.data(), new QKeyEvent(type, QtKeyOf(vk), Qt::NoModifier));
}

void DialogDriver::ClickCaptionButton(int slot)
{
    auto* b = qobject_cast<QAbstractButton*>(CaptionButton(dialog_.Data(), slot));
    if (!b || !b->isVisible()) {
        ADD_FAILURE() << "dialog " << dialog_.GetTemplateId() << " has no caption button " << slot;
        return;
    }
    b->click();
}

void DialogDriver::ClickAt(int x, int y)
{
    QWidget* top = WidgetOf(&dialog_);
    if (!top)
        return;
    QWidget* target = top->childAt(x, y);
    if (!target)
        target = top;
    const QPoint local = target->mapFrom(top, QPoint(x, y));
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
}

void DialogDriver::PressAt(int x, int y) { MouseThroughWindow(dialog_, QTest::MousePress, x, y); }

void DialogDriver::ReleaseAt(int x, int y) { MouseThroughWindow(dialog_, QTest::MouseRelease, x, y); }

void DialogDriver::DragAt(int x1, int y1, int x2, int y2)
{
    QWidget* top = WidgetOf(&dialog_);
    if (!top)
        return;
    QWidget* target = top->childAt(x1, y1);
    if (!target)
        target = top;
    const QPoint start = target->mapFrom(top, QPoint(x1, y1));
    const QPoint end = target->mapFrom(top, QPoint(x2, y2));
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, start);
    // QTest's moves carry no held button: send the moves as the window system would.
    for (const QPoint& p : {(start + end) / 2, end}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(MapToScreen(target, p)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, end);
}

bool DialogDriver::WaitUntil(const std::function<bool()>& done, int ms)
{
    ProcessEventsUntil(done, ms);
    return done();
}

void DialogDriver::SaveScreen(const std::string& name, int scale)
{
    const std::string path = ScreensFolder() + name + ".png";
    EXPECT_TRUE(SaveWindowPng(dialog_, path, scale)) << path;
    // What the screen shows must be readable: no cut text, no empty title.
    for (const std::string& fallo : TextsNotShownWhole(dialog_))
        ADD_FAILURE() << "screen " << name << " (" << Describe(dialog_) << "): " << fallo;
}

ScriptedDialogs::ScriptedDialogs()
{
    active = this;
    SetDialogHooks([](CDialog& dialog) {
        if (active)
            active->OnOpened(dialog);
    }, nullptr);
    SetPopupMenuChooser([](const std::vector<PopupMenuItem>& items) -> UINT {
        return active ? active->OnMenu(items) : 0;
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    for (auto& [id, scripts] : scripts_)
        if (!scripts.empty())
            ADD_FAILURE() << "dialog " << id << " was expected " << scripts.size() << " more time(s) but did not open";
    for (auto& [type, scripts] : class_scripts_)
        if (!scripts.empty())
            ADD_FAILURE() << "a dialog of class " << type.name() << " was expected but did not open";
    if (!menu_answers_.empty())
        ADD_FAILURE() << "pop-up menu choice \"" << menu_answers_.front() << "\" was never asked for";
    active = nullptr;
    InstallUnscriptedDialogGuard();
}

void ScriptedDialogs::Expect(int template_id, DialogScript script)
{
    scripts_[template_id].push_back(std::move(script));
}

void ScriptedDialogs::ChooseMenu(const std::string& path)
{
    menu_answers_.push_back(path);
}

void ScriptedDialogs::OnOpened(CDialog& dialog)
{
    const int id = static_cast<int>(dialog.GetTemplateId());
    opened_.push_back(id);
    auto by_class = class_scripts_.find(std::type_index(typeid(dialog)));
    auto by_id = scripts_.find(id);
    std::deque<DialogScript>* queue = nullptr;
    if (by_class != class_scripts_.end() && !by_class->second.empty())
        queue = &by_class->second;
    else if (by_id != scripts_.end() && !by_id->second.empty())
        queue = &by_id->second;
    DialogScript script;
    if (queue) {
        script = std::move(queue->front());
        queue->pop_front();
    } else if (auto allowed = allowed_.find(id); allowed != allowed_.end()) {
        script = allowed->second;
    } else {
        ADD_FAILURE() << Describe(dialog) << " opened without a script; cancelled";
        dialog.EndDialog(IDCANCEL);
        return;
    }
    ArmTimeout(dialog, timeout_ms_);
    DialogDriver driver(dialog);
    if (script)
        script(driver);
}

UINT ScriptedDialogs::OnMenu(const std::vector<PopupMenuItem>& items)
{
    menus_.push_back(items);
    if (menu_answers_.empty()) {
        ADD_FAILURE() << "a pop-up menu opened without a scripted choice";
        return 0;
    }
    const std::string wanted = menu_answers_.front();
    menu_answers_.pop_front();
    if (wanted.empty())
        return 0;
    for (const PopupMenuItem& item : items)
        if (item.path == wanted && item.id) {
            if (!item.enabled)
                ADD_FAILURE() << "pop-up menu entry \"" << wanted << "\" is disabled";
            return item.enabled ? item.id : 0;
        }
    ADD_FAILURE() << "the pop-up menu has no entry \"" << wanted << "\"";
    return 0;
}

void InstallUnscriptedDialogGuard()
{
    // A real menu would wait for a click that never comes.
    SetPopupMenuChooser([](const std::vector<PopupMenuItem>&) -> UINT {
        ADD_FAILURE() << "a pop-up menu opened but the test scripts no menus; dismissed";
        return 0;
    });
    SetDialogHooks([](CDialog& dialog) {
        ADD_FAILURE() << Describe(dialog) << " opened but the test scripts no dialogs; cancelled";
        dialog.EndDialog(IDCANCEL);
    }, nullptr);
}

std::string ScreensFolder()
{
#ifdef OSTREL_BUILD_DIR
    const std::string folder = std::string(OSTREL_BUILD_DIR) + "/screens/";
#else
    const std::string folder = "screens/";
#endif
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

bool SaveWindowPng(const CWnd& wnd, const std::string& path, int scale)
{
    return CallOnUiThread([&] {
        QWidget* w = WidgetOf(&wnd);
        if (!w)
            return false;
        int shown = WindowScale();
        // A dialog is seen with its caption, at the scale the screen shows it.
        if (WindowData* d = wnd.Data(); d && d->dialog)
            w = FramePicture(d, &shown);
        if (scale <= 0)
            scale = shown;
        QImage image(w->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return image.save(QString::fromStdString(path), "PNG");
    });
}

MessageBoxPicture DrawMessageBox(const std::string& text, const std::string& caption, UINT type,
                                 const std::string& path, int scale)
{
    return CallOnUiThread([&] {
        MessageBoxPicture picture;
        std::vector<std::pair<QAbstractButton*, int>> answers;
        std::unique_ptr<QDialog> box = MakeMessageBox({text, caption, type}, answers);
        std::unique_ptr<QWidget> frame = MakeCaptionFrame(*box, box->windowTitle(), nullptr);
        // Laid out as when it is shown, without showing it.
        frame->setAttribute(Qt::WA_DontShowOnScreen, true);
        frame->show();
        picture.width = frame->width();
        picture.height = frame->height();
        const auto inFrame = [&](QWidget* w, std::array<int, 4>& r) {
            const QRect g(w->mapTo(frame.get(), QPoint(0, 0)), w->size());
            r = {g.left(), g.top(), g.right() + 1, g.bottom() + 1};
        };
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty()) {
                std::array<int, 4> r{};
                inFrame(label, r);
                picture.textLeft = r[0], picture.textTop = r[1], picture.textRight = r[2], picture.textBottom = r[3];
                const QFontMetrics fm(label->font());
                for (const QString& palabra : label->text().split(QRegularExpression("[ \\n\\x{200B}]")))
                    picture.textCut = picture.textCut || fm.horizontalAdvance(palabra) > label->width();
                picture.textCut = picture.textCut || label->heightForWidth(label->width()) > label->height();
            }
        for (auto& [button, answer] : answers) {
            picture.buttons.emplace_back();
            inFrame(button, picture.buttons.back());
        }
        if (!path.empty()) {
            if (scale <= 0)
                scale = WindowScale();
            QImage image(frame->size() * scale, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            frame->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            picture.saved = image.save(QString::fromStdString(path), "PNG");
        }
        frame->hide();
        return picture;
    });
}

} // namespace ostrel::testing
