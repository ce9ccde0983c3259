#pragma once
// Where the keys go in a scripted dialog: the keyboard focus on a control,
// given as a tap or Tab gives it, and waited for while the window system
// hands it over.
#include <gtest/gtest.h>

#include "platform/Afx.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {

// Whether the keyboard focus is on control `id` (or inside it, as in the
// edit line of a drop-down).
inline bool EnfocadoEn(int id)
{
    CWnd* foco = CWnd::GetFocus();
    return foco && (foco->GetDlgCtrlID() == id || (foco->GetParent() && foco->GetParent()->GetDlgCtrlID() == id));
}

// False when the focus never comes to the control.
inline bool EsperarFoco(DialogDriver& d, int id)
{
    return d.WaitUntil([id] { return EnfocadoEn(id); }, 3000);
}

inline void Enfocar(DialogDriver& d, int id)
{
    d.Dialog().GetDlgItem(id)->SetFocus();
    EXPECT_TRUE(EsperarFoco(d, id)) << "control " << id;
}

// The user leaves edit `id`: the notification its dialog gets (an offscreen
// window is never active, so moving the focus sends none).
inline void SalirDeCampo(DialogDriver& d, int id)
{
    d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), 0);
}

} // namespace ostrel::testing
