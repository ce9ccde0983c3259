#pragma once
// List boxes where several items may be selected at once (styles
// LBS_MULTIPLESEL and LBS_EXTENDEDSEL), and a list view's column fitted to
// its texts and its title (LVSCW_AUTOSIZE or LVSCW_AUTOSIZE_USEHEADER as the
// width of CListCtrl::SetColumnWidth).
#include "platform/Controls.h"

constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

// 1 when item `index` is selected, 0 when not, LB_ERR outside the list.
int ListBoxGetSel(const CListBox& list, int index);
// Selects or clears item `index`, every item when `index` is -1.
int ListBoxSetSel(CListBox& list, int index, BOOL select);
int ListBoxGetSelCount(const CListBox& list);
