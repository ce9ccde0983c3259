/*
 * Declares a list window whose texts are added, removed, found and read by zero-based row, with a
 * number kept beside each text; insertions and deletions shift the rows after them, so a stored
 * index can go stale.
 */
#pragma once
// A list box of texts.
#include "platform/Wnd.h"

class CListBox : public CWnd {
public:
    using CWnd::Create;  // CWnd's form stays callable beside this one
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, char* buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int FindStringExact(int start, const char* text) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetTopIndex(int index);
};
