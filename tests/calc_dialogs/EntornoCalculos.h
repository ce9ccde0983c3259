#pragma once
// The calculation dialogs' surroundings: the instrument tests' program
// folder, configuration and catalogues, readings reduced without prism
// constant or earth terms, scripted dialogs, and the point input answered
// by a point of the points file.
#include <string>

#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/CReplanteoLeerPuntoDlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {

inline std::string U(const char* texto) { return platform::Cp1252ToUtf8(texto); }

class EntornoCalculos : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
    }

    // The next point input finds the point `nombre` of the points file and
    // is accepted with it.
    void ElegirPunto(const std::string& nombre)
    {
        dialogos.Expect(IDD_LEER_PUNTO, [nombre](DialogDriver& d) {
            d.WaitUntil([&] { return CWnd::GetFocus() == d.Dialog().GetDlgItem(IDC_LP_NUMERO); });
            d.SetText(IDC_LP_NUMERO, nombre);
            d.Click(IDC_LP_BUSCAR);
            AceptarTitulo(d);
        });
    }

    // The next point input is cancelled.
    void CancelarPunto()
    {
        dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& d) { CancelarTitulo(d); });
    }

    ScriptedDialogs dialogos;
};

} // namespace ostrel::testing
