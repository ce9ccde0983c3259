#pragma once
// The grid plug-in "Tabvix" through which every grid listing is shown and
// edited. Loaded from CarpetaMsl for each showing and unloaded after it; each
// method calls the export of its own name, looked up once per loaded library
// (at its first call), and does nothing (answering 0 where it answers) when
// the library or the export is missing.
#include "exchange/CLibreriaDLL.h"
#include "platform/GridPlugin.h"

class CTabvix : public CLibreriaDLL {
public:
    // Loads "%sTabvix.dll" of CarpetaMsl (its error box when that fails) and
    // hands the plug-in the listing; the export's answer.
    int Iniciar(const TabvixListado* listado);
    bool Descargar();

#define OSTREL_METODO_TABVIX(nombre, resultado, parametros, argumentos) resultado nombre parametros;
    OSTREL_ENTRADAS_TABVIX_SIN_INICIAR(OSTREL_METODO_TABVIX)
#undef OSTREL_METODO_TABVIX

private:
    // Loading goes through Iniciar alone, which forgets the exports found before.
    using CLibreriaDLL::Cargar;

    // An export as found in the library now loaded: looked up at its first use.
    struct Entrada {
        bool buscada = false;
        void* funcion = nullptr;
    };
    enum {
#define OSTREL_INDICE_TABVIX(nombre, resultado, parametros, argumentos) Indice##nombre,
        OSTREL_ENTRADAS_TABVIX_SIN_INICIAR(OSTREL_INDICE_TABVIX)
#undef OSTREL_INDICE_TABVIX
        NumEntradas
    };
    void* Funcion(int indice, const char* nombre);
    void OlvidarEntradas();

    Entrada entradas[NumEntradas];
};
