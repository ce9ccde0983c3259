#pragma once
// The calculation dialogs' surroundings: the instrument tests' program
// folder, configuration and catalogues, readings reduced without prism
// constant or earth terms, scripted dialogs, and the point input answered
// by a point of the points file; the tools opened from the main window.
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Unidades.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {

class EntornoCalculos : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
    }

    // The next point input finds the point `nombre` of the points file and
    // is accepted with it; without `buscar` the name is only typed before
    // accepting.
    void ElegirPunto(const std::string& nombre, bool buscar = true)
    {
        dialogos.Expect(IDD_LEER_PUNTO, [nombre, buscar](DialogDriver& d) {
            d.WaitUntil([&] { return CWnd::GetFocus() == d.Dialog().GetDlgItem(IDC_RLP_NUMERO); });
            d.SetText(IDC_RLP_NUMERO, nombre);
            if (buscar)
                d.Click(IDC_RLP_BUSCAR);
            AceptarTitulo(d);
        });
    }

    // The station the remote height measures from: B1 at (1000, 2000, 100),
    // instrument height 1.5, prism readings through the recording driver.
    void EstacionarSobreB1()
    {
        ConfiguracionActual.lecturaConPrisma = 1;
        Conectar();
        std::strcpy(BaseActual, "B1");
        EstacionX = 1000.0;
        EstacionY = 2000.0;
        EstacionZ = 100.0;
        AlturaAparato = 1.5;
        UnidadAngulos = 1;
    }

    // The next point input is cancelled.
    void CancelarPunto()
    {
        dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& d) { CancelarTitulo(d); });
    }

    // Opens the entry `entrada` of the main window's calculations pop-up and
    // lets its dialog run, as the user reaches it.
    void ElegirCalculo(const std::string& entrada)
    {
        CMenuInicioDlg inicio;
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            dialogos.ChooseMenu(entrada);
            MenuCalculos(static_cast<CDialogoBRENZO*>(&inicio), 0);
            platform::ProcessEventsUntil(nullptr, 50);  // the chosen entry runs from the event loop
            d.End(IDOK);
        });
        inicio.DoModal();
    }

    ScriptedDialogs dialogos;
};

} // namespace ostrel::testing
