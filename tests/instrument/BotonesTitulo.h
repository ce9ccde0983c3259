#pragma once
// Presses the accept or cancel button that a full-screen dialog painted in
// its own title bar, where a user taps it; lists the controls that cover
// that bar.
#include <gtest/gtest.h>

#include <vector>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {

// The template's shown controls whose window meets the painted title bar;
// empty for a dialog without one. A control there hides part of the bar (a
// square of window colour beside the caption buttons, say), so a dialog
// should list none.
inline std::vector<int> ControlesSobreTitulo(DialogDriver& d)
{
    std::vector<int> encima;
    auto* dialogo = dynamic_cast<CDialogoBRENZO*>(&d.Dialog());
    const platform::DialogTemplate* plantilla = platform::FindDialogTemplate(d.TemplateId());
    if (dialogo == nullptr || !dialogo->TieneBarraTitulo() || plantilla == nullptr)
        return encima;
    CRect cliente;
    dialogo->GetClientRect(&cliente);
    const CRect barra(0, 0, cliente.Width(), AltoBarraTitulo);
    for (const platform::DialogControl& c : plantilla->controls) {
        CWnd* control = dialogo->GetDlgItem(c.id);
        if (control == nullptr || !control->IsWindowVisible())
            continue;
        CRect r;
        control->GetWindowRect(&r);
        dialogo->ScreenToClient(&r);
        CRect comun;
        if (comun.IntersectRect(r, barra))
            encima.push_back(c.id);
    }
    return encima;
}

inline void PulsarBotonTitulo(DialogDriver& d, int id)
{
    auto* dialogo = dynamic_cast<CDialogoBRENZO*>(&d.Dialog());
    ASSERT_NE(dialogo, nullptr) << "not a full-screen base dialog";
    EXPECT_EQ(ControlesSobreTitulo(d), std::vector<int>{})
        << "a control covers the title bar of template " << d.TemplateId();
    for (int i = 0; i < dialogo->NumElementos(); ++i) {
        if (dialogo->Elemento(i).Identificador() != id)
            continue;
        const CRect r = dialogo->Elemento(i).Rectangulo();
        d.ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return;
    }
    ADD_FAILURE() << "the title bar has no button " << id;
}

inline void AceptarTitulo(DialogDriver& d) { PulsarBotonTitulo(d, IdBotonAceptar); }
inline void CancelarTitulo(DialogDriver& d) { PulsarBotonTitulo(d, IdBotonCancelar); }

// After a write at OK that failed and kept the dialog open: OK again, or
// leaving by Cancel twice, the dialog still open after the first (the user
// answers No to leaving, then Yes).
inline void AceptarDeNuevoOSalir(DialogDriver& d, bool salir)
{
    if (!salir) {
        AceptarTitulo(d);
        return;
    }
    CancelarTitulo(d);
    ASSERT_TRUE(platform::IsModalRunning(d.Dialog())) << "No stays";
    CancelarTitulo(d);
}

} // namespace ostrel::testing
