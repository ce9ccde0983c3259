// CListCtrl on Qt widgets.
#include "platform/CListCtrl.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include <QListWidget>
#include <QTreeWidget>

#include "platform/ListSelection.h"
#include "platform/UiThread.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Internal.h"
#include "platform/qt/ListModel.h"

using namespace ostrel::platform;

namespace {
// A report-view list: its view and the rows behind it.
struct Report {
    // Neither pointer is owned. Both come from the widget and serve for one call, so a Report is
    // looked up anew each time and not kept.
    QTreeView* view = nullptr;
    ListModel* model = nullptr;
    // Tests the model, not the view: a tree view with another kind of model gives a view and a
    // null model, which must count as no report.
    explicit operator bool() const { return model != nullptr; }
};

Report ReportOf(const CWnd* wnd)
{
    auto* v = As<QTreeView>(wnd);
    // QTreeWidget is itself a QTreeView but brings its own model, so it is turned away here.
    if (!v || qobject_cast<QTreeWidget*>(v))
        return {};
    return {v, dynamic_cast<ListModel*>(v->model())};
}

// Dereferences the model, so `r` must have tested true first.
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
        // The width goes to the position the model answered, not to the one asked for. A negative
        // width, the default, leaves the view's own.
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
        // Wide enough for the texts shown and the column's title.
        if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
            r.view->resizeColumnToContents(column);
        else
            r.view->setColumnWidth(column, width);
        return TRUE;
    });
}

int CListCtrl::GetColumnWidth(int column) const
{
    return CallOnUiThread([&] {
        Report r = ReportOf(this);
        return r && column >= 0 && column < r.model->columnCount() ? r.view->columnWidth(column) : 0;
    });
}

// The list lives in one of two widgets: a QListWidget for the icon grid, or a tree view over a
// ListModel for rows and columns. Methods that serve both try the first and then the second.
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
        // The wrapper only changes the result type. It holds `data` by reference, so it must not
        // be kept beyond this call. `data` has to hold a function, since calling an empty one
        // throws.
        r.model->AppendRows(count, text, [&data](int row) { return static_cast<unsigned long long>(data(row)); });
        return count;
    });
}

BOOL CListCtrl::SetItemCountEx(int count)
{
    return Quietly(this, [&] {
        Report r = ReportOf(this);
        // Only an owner-data list takes a bare count; a list with rows of its own gets FALSE.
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
            // Cells already on view came from the former source, so the whole range is refreshed
            // once the new one is in place.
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

// An icon item has just one text, so any sub-item other than 0 is empty there. A missing row in
// the icon view also gives an empty string, so the text alone does not tell whether the item
// exists.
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
    // `size` counts the closing null: with 4 chars for "abcdef", n is 3, the buffer gets "abc" and
    // the answer is 3.
    const int n = std::min(text.GetLength(), size - 1);
    std::memcpy(buffer, text.GetString(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

// Rows below move up by one, so a loop that deletes several should run from the highest index
// down.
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

// `mask` names the bits to touch and `state` gives their values: state 0 with mask LVIS_SELECTED
// deselects the row and leaves the focus alone. Index -1 means every row, in a report view only.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask)
{
    return Quietly(this, [&] {
        if (auto* l = As<QListWidget>(this)) {
            if (index < 0 || index >= l->count())
                return FALSE;
            if (mask & LVIS_SELECTED)
                l->item(index)->setSelected(state & LVIS_SELECTED);
            // Focus is given here but not taken away; a request to clear it is passed over.
            // NoUpdate keeps the move of the current row from changing the selection.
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
        // Column 0 stands for the row; the Rows flag widens the selection to all its columns.
        const QModelIndex i = r.model->index(index, 0);
        if (mask & LVIS_SELECTED)
            s->select(i, ((state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                             QItemSelectionModel::Rows);
        if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
            s->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        return TRUE;
    });
}

// Focus is Qt's current row, which need not be selected, so the two bits are read apart. A row
// both selected and current has state 3, and mask LVIS_SELECTED then answers 2.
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

// `start` itself is left out: begin with -1 and pass each answer back in until -1 comes. Flags
// other than LVNI_SELECTED make no difference.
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
            // The ranges need not come in row order, so the lowest fitting row wins. With start 3
            // and ranges 8-9 and 2-5, the first gives 8, the second max(2, 4) = 4, and 4 is the
            // answer. A range that ends at or before `start` fails the test against bottom().
            const int i = std::max(range.top(), start + 1);
            if (i <= range.bottom() && (next < 0 || i < next))
                next = i;
        }
        return next;
    });
}

// The mark is Qt's current row, the same one SetItemState moves for LVIS_FOCUSED, so setting
// either moves both. The former mark must be read before the move; an index out of range moves
// nothing but gets the same answer.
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
        // Adds up heights: ranges 2-5 and 8-9 give 4 + 2 = 6. That equals the number of rows as
        // long as whole rows are selected; a row split between two ranges of columns would count
        // twice.
        for (const QItemSelectionRange& range : r.view->selectionModel()->selection())
            count += range.height();
        return count;
    });
}

int CListCtrl::GetCountPerPage() const
{
    return CallOnUiThread([this] {
        Report r = ReportOf(this);
        if (!r)
            return 1;
        // The first row's height stands for all; an empty list falls back to the line height of
        // the view's font.
        const int fila = r.model->rowCount() > 0 ? r.view->sizeHintForRow(0) : r.view->fontMetrics().height();
        // Whole rows only: 205 pixels at 20 each give 10. The test of `fila` keeps a zero or
        // negative hint out of the division.
        return std::max(1, fila > 0 ? r.view->viewport()->height() / fila : 1);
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
        // scrollTo moves the view no more than needed, and not at all if the row is already in
        // full sight.
        r.view->scrollTo(r.model->index(index, 0));
        return TRUE;
    });
}

// Replaces the whole set of bits, so to add one, combine it with GetExtendedStyle() first. The
// former set is the answer.
DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    return CallOnUiThread([&] {
        WindowData* d = Data();
        if (!d)
            return DWORD(0);
        const DWORD old = d->ex_style;
        d->ex_style = style;
        // The call below replaces any style sheet set on this view before, so other styling must
        // not be put there.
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
