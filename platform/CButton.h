#pragma once
// A push button, check box, radio button or group box.
#include "platform/Wnd.h"

class CButton : public CWnd {
public:
    using CWnd::Create;  // CWnd's form stays callable beside this one
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HBITMAP SetBitmap(HBITMAP bitmap);
};
