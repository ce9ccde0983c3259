#pragma once
// The listings shown through our grid plug-in, built beside the program, as a
// user works with them: cells tapped and typed into, keys pressed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/CarpetasPrograma.h"
#include "platform/testing/ScriptedDialogs.h"
#include "plugins/tabvix/Plantillas.h"
#include "tests/FocoTeclado.h"
#include "tests/TestFolders.h"
#include "tests/datamgmt/EntornoListados.h"

namespace ostrel::testing {

struct Rejilla : EntornoListados {
    ScriptedDialogs dialogos;
    Rejilla() { std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s/", BuiltProgramFolder().c_str()); }
};

// A cell tapped, a text typed into its edit line and applied.
inline void Escribir(DialogDriver& d, int fila, int columna, const std::string& texto)
{
    d.SelectCell(tabvix::IDC_LISTA, fila, columna);
    d.SetText(tabvix::IDC_TEXTO_CELDA, texto);
    d.Click(tabvix::IDC_APLICAR);
}

} // namespace ostrel::testing
