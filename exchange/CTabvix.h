#pragma once
// The grid plug-in "Tabvix" through which every grid listing is shown and
// edited. Loaded from CarpetaMsl for each showing and unloaded after it; each
// method calls the export of its own name, looked up at every call, and does
// nothing (answering 0 where it answers) when the library or the export is
// missing.
#include "exchange/CLibreriaDLL.h"
#include "platform/GridPlugin.h"

class CTabvix : public CLibreriaDLL {
public:
    // Loads "%sTabvix.dll" of CarpetaMsl (its error box when that fails) and
    // hands the plug-in the listing; the export's answer.
    int Iniciar(const TabvixListado* listado);
    bool Descargar() { return CLibreriaDLL::Descargar(); }

#define OSTREL_METODO_TABVIX(nombre, resultado, parametros, argumentos) resultado nombre parametros;
    OSTREL_ENTRADAS_TABVIX_SIN_INICIAR(OSTREL_METODO_TABVIX)
#undef OSTREL_METODO_TABVIX
};
