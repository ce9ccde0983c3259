#pragma once
// ET_Quidan's reading dialog as its tests meet it: the driver's sleeps are
// held at the clock's gate until the dialog's script lets them go, so that
// the script always finds the reading under way.
#include <string>

#include "platform/Controls.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/drivers/RelojPrueba.h"

namespace ostrel::testing {

constexpr int LEYENDO_PUNTO = 102;

// The reading dialog: looked at, saved and let run (or ended by the script);
// then the gate opens.
inline DialogScript MirarLectura(RelojPrueba& reloj, const std::string& pantalla, int terminar = 0)
{
    return [&reloj, pantalla, terminar](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Leyendo Punto");
        EXPECT_TRUE(d.Visible(1000));
        // The bar moves on every half second while the worker measures.
        auto* barra = static_cast<CProgressCtrl*>(d.Dialog().GetDlgItem(1000));
        EXPECT_EQ(barra->GetPos(), 1);
        if (pantalla == "quidan_leyendo_punto") {
            EXPECT_TRUE(d.WaitUntil([barra] { return barra->GetPos() == 2; }, 2000));
        }
        d.SaveScreen(pantalla);
        if (terminar)
            d.End(terminar);
        reloj.AbrirCompuerta();
    };
}

} // namespace ostrel::testing
