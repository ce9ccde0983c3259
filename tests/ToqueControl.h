#pragma once
// A finger's tap on a control of a scripted dialog: pressed and released at
// its middle through the window, as the window system sends them, so that
// the control takes the focus on the press and the application knows the
// button held until the release.
#include "platform/Afx.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {

inline void TocarControl(DialogDriver& d, int id)
{
    CRect r;
    d.Dialog().GetDlgItem(id)->GetWindowRect(&r);
    d.Dialog().ScreenToClient(&r);
    d.PressAt(r.CenterPoint().x, r.CenterPoint().y);
    d.ReleaseAt(r.CenterPoint().x, r.CenterPoint().y);
}

} // namespace ostrel::testing
