// CTreeCtrl on Qt widgets.
#include "platform/CTreeCtrl.h"

#include <string>

#include <QTreeWidget>

#include "platform/UiThread.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

namespace {
// A handle is the item's own address, with no table or check between. TVI_ROOT, TVI_FIRST and
// TVI_LAST are no addresses, so a method that accepts them has to sort them out before it follows
// this pointer.
QTreeWidgetItem* Item(HTREEITEM h)
{
    return reinterpret_cast<QTreeWidgetItem*>(h);
}
// Null stays null, so a missing item from Qt becomes the null handle without a test.
HTREEITEM Handle(QTreeWidgetItem* i)
{
    return reinterpret_cast<HTREEITEM>(i);
}
} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysTreeView32", "", style | WS_CHILD, rect, parent, id);
}

// Answers null when no tree widget stands behind the control. The new item belongs to the parent
// it is put under, and its address is the handle the caller keeps.
HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM after)
{
    return Quietly(this, [&]() -> HTREEITEM {
        auto* t = As<QTreeWidget>(this);
        if (!t)
            return nullptr;
        auto* item = new QTreeWidgetItem;
        item->setText(0, ToQt(text));
        QTreeWidgetItem* p = parent == TVI_ROOT || !parent ? t->invisibleRootItem() : Item(parent);
        // With children A, B, C and `after` = A, indexOfChild gives 0 and the item goes in at 1.
        // An `after` that is no child of p gives -1, so the item lands at 0, in front.
        if (after == TVI_FIRST)
            p->insertChild(0, item);
        else if (after == TVI_LAST || !after)
            p->addChild(item);
        else
            p->insertChild(p->indexOfChild(Item(after)) + 1, item);
        return Handle(item);
    });
}

// Deleting the Qt item takes it out of the tree together with its descendants, so the handles of
// the whole branch are dead afterwards. Null and TVI_ROOT empty the tree; that path enters Quietly
// a second time from inside, so Quietly must bear nesting.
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

// Kept in column 0 under the user role as a 64-bit number, wide enough for a pointer. GetItemData
// must use the same column and role.
BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    return CallOnUiThread([&] {
        if (!item)
            return FALSE;
        Item(item)->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(data));
        return TRUE;
    });
}

// An item that was never given data holds an invalid QVariant, which converts to 0. A null item
// answers 0 too, so 0 does not tell these cases from a stored 0.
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

// Unlike SetItemText, this does not refuse a null item: it goes on to setCurrentItem, and the
// answer is still TRUE.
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

// The first top-level item, not Qt's invisible root, which has no handle here; null for an empty
// tree.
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
        // Qt answers null as the parent of a top-level item although it sits under the invisible
        // root, so that root is searched instead. For the last of three siblings `at` is 3, equal
        // to childCount, and the answer is null.
        QTreeWidgetItem* p = i->parent() ? i->parent() : t->invisibleRootItem();
        const int at = p->indexOfChild(i) + 1;
        return at < p->childCount() ? Handle(p->child(at)) : nullptr;
    });
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return CallOnUiThread([&]() -> HTREEITEM { return item ? Handle(Item(item)->parent()) : nullptr; });
}

// `item` plays no part for TVGN_ROOT and TVGN_CARET. A code without a case here answers null, the
// same as when there is no such item.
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
        // TVE_TOGGLE is 3, the bits of the other two together, so the codes are compared whole and
        // not tested as flags. An unknown code changes nothing and still answers TRUE.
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
        // Visits items at all depths, under collapsed parents too, so the cost grows with the size
        // of the tree.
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
