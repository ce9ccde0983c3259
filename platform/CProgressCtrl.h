#pragma once
// A progress bar.
#include "platform/Wnd.h"

class CProgressCtrl : public CWnd {
public:
    using CWnd::Create;  // CWnd's form stays callable beside this one
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
};
