#pragma once
#include <functional>
#include <string>

#include "platform/Wnd.h"

constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_SELECTED = 0x0002;

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};

// A list view: in report view (LVS_REPORT) rows of texts under column
// headings; in icon view (LVS_ICON) a grid of items with a text each.
class CListCtrl : public CWnd {
public:
    using CWnd::Create;  // CWnd's form stays callable beside this one
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1, int sub_item = -1);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const;
    BOOL SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    int InsertItem(int index, const char* text);
    // Appends `count` rows at the end in one go, as InsertItem, SetItemText
    // and SetItemData row by row would: `text` gives each row's cell of each
    // column, `data` its item data. The count of rows appended.
    int AppendItems(int count, const std::function<std::string(int row, int column)>& text,
                    const std::function<DWORD_PTR(int row)>& data);
    // An owner-data list (style LVS_OWNERDATA) holds no rows: it shows
    // `count` rows whose cells its source gives as they come into view, and
    // keeps only the selection. Rows are neither inserted nor given texts
    // or item data one by one; after the owner changes rows, RedrawItems.
    BOOL SetItemCountEx(int count);
    void SetOwnerDataSource(std::function<std::string(int row, int column)> text);
    BOOL RedrawItems(int first, int last);
    BOOL SetItemText(int index, int sub_item, const char* text);
    CString GetItemText(int index, int sub_item) const;
    int GetItemText(int index, int sub_item, char* buffer, int size) const;
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    UINT GetItemState(int index, UINT mask) const;
    int GetNextItem(int start, int flags) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int index);
    int GetSelectedCount() const;
    // The rows a report view shows whole at once (at least 1).
    int GetCountPerPage() const;
    BOOL EnsureVisible(int index, BOOL partial_ok);
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
};
