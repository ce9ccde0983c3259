#pragma once
// The older set-up ("Posicionamiento") typed into its dialog and accepted,
// its station line going to the field book at `libreta`; the dialog's result.
#include <string>

#include "data/LineasFichero.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CLeaPosDlg.h"

namespace ostrel::testing {

inline INT_PTR PosicionarAnterior(ScriptedDialogs& dialogos, const std::string& libreta, const char* base,
                                  const char* altura, const char* correccion)
{
    dialogos.Expect(IDD_LEA_POS, [=](DialogDriver& d) {
        d.SetText(IDC_LPO_BASE, base);
        d.SetText(IDC_LPO_ALTURA, altura);
        d.SetText(IDC_LPO_CORRECCION, correccion);
        d.ClickCaptionButton(0);
    });
    CLeaPosDlg dlg;
    CopiarTexto(dlg.RutaLibreta, libreta.c_str(), sizeof dlg.RutaLibreta - 1);
    return dlg.DoModal();
}

} // namespace ostrel::testing
