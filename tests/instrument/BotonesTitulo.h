#pragma once
// Presses the accept or cancel button that a full-screen dialog painted in
// its own title bar, where a user taps it.
#include <gtest/gtest.h>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {

inline void PulsarBotonTitulo(DialogDriver& d, int id)
{
    auto* dialogo = dynamic_cast<CDialogoBRENZO*>(&d.Dialog());
    ASSERT_NE(dialogo, nullptr) << "not a full-screen base dialog";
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

} // namespace ostrel::testing
