#pragma once
// A static control: a text, a picture or a frame.
#include "platform/Wnd.h"

class CStatic : public CWnd {
public:
    using CWnd::Create;  // CWnd's form stays callable beside this one
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // Shows a bitmap (SS_BITMAP); answers the previous one.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};
