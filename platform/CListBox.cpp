// CListBox on Qt widgets.
#include "platform/CListBox.h"

#include <cstring>
#include <string>

#include <QAbstractItemView>
#include <QListWidget>

#include "platform/ListSelection.h"
#include "platform/UiThread.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

namespace {

// Copies every text in row order, so a position found in the result is also a row of the widget.
// Each call costs a pass over the whole list.
QStringList ListItems(QListWidget* l)
{
    QStringList items;
    for (int i = 0; i < l->count(); ++i)
        items << l->item(i)->text();
    return items;
}

} // namespace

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
        // The sorted place is worked out from the rows before the insertion; without LBS_SORT the
        // text goes last. Callers must use the returned row, as it need not be the last one.
        if (Data()->style & LBS_SORT)
            at = SortedPosition(ListItems(l), t);
        l->insertItem(at, t);
        return at;
    });
}

// Takes the index as given, even in a list with LBS_SORT. A negative index or one past the end
// appends: in a list of three, -1 and 7 both give row 3.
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
        // takeItem only detaches the row and hands over its ownership, so it is deleted here. The
        // answer is the count left, not a row.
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
        // Qt's current item can stay current while unselected, so its row counts only if it is
        // also selected.
        return l && l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : LB_ERR;
    });
}

// An index outside the list, such as -1, clears the selection. LB_ERR is the answer then too, and
// does not mean that clearing failed.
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

// The buffer must hold GetTextLen(index) + 1 chars: "abc" writes four and answers 3.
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
    // A bad index empties `text`, just as an empty item does; GetTextLen tells the two apart.
    text = CallOnUiThread([&] {
        auto* l = As<QListWidget>(this);
        return l && index >= 0 && index < l->count() ? FromQt(l->item(index)->text()) : std::string();
    });
}

int CListBox::GetTextLen(int index) const
{
    CString t;
    GetText(index, t);
    // The length alone would be 0 for a bad index, hence the range check that turns it into
    // LB_ERR.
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
        // The number belongs to the item, so it stays with its text when rows above come or go.
        // GetItemData must read the same role and type.
        l->item(index)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
        return 0;
    });
}

// Zero stands for a bad index as well as for data never set, so it cannot serve as an error test.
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
        // Only the upper bound is refused, since a negative index has its own meaning below.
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
        // Qt scrolls no further than the end of the list, so one of the last rows may come to rest
        // below the top.
        l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
        return 0;
    });
}
