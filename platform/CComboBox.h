#pragma once
// A combo box: a drop-down list, with or without an edit.
#include "platform/Wnd.h"

class CComboBox : public CWnd {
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
    int GetLBText(int index, char* buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    // Whole-text match without regard to case, from after `start` (-1: all).
    int FindStringExact(int start, const char* text) const;
    // Prefix match without regard to case.
    int FindString(int start, const char* text) const;
    int SelectString(int start, const char* text);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int SetDroppedWidth(UINT width);
    BOOL LimitText(int max_chars);
    void SetEditSel(int start, int end);
};
