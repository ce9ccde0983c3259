#pragma once
// An edit control, one line or several.
#include "platform/Wnd.h"

class CEdit : public CWnd {
public:
    using CWnd::Create;  // CWnd's form stays callable beside this one
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(int start, int end, BOOL no_scroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(const char* text, BOOL can_undo = FALSE);
    void SetReadOnly(BOOL read_only = TRUE);
    void SetLimitText(UINT max_chars);
    void LimitText(int max_chars = 0) { SetLimitText(static_cast<UINT>(max_chars)); }
    int LineLength(int line = -1) const;
};
