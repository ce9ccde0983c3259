#pragma once
// The record editors of the road and bases files run on a project in a
// private folder: each editor opened on one file with a script, and a hook
// that refuses one rewrite step of one file, to show what a failed write
// leaves behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {

// Refuses the n-th replacement ("rename") of files whose name holds `parte`,
// counting from 1, and every later one; everything else goes ahead.
class RenombradoRehusado {
public:
    RenombradoRehusado(const char* parte, int n)
    {
        parteRuta = parte;
        vistos = 0;
        primeroRehusado = n;
        platform::SetFileFaultHook(Paso);
    }
    ~RenombradoRehusado() { platform::SetFileFaultHook(nullptr); }

private:
    static bool Paso(const char* paso, const std::string& ruta)
    {
        if (std::strcmp(paso, "rename") != 0 || ruta.find(parteRuta) == std::string::npos)
            return true;
        return ++vistos < primeroRehusado;
    }
    static inline std::string parteRuta;
    static inline int vistos = 0;
    static inline int primeroRehusado = 0;
};

struct EntornoEditores : EntornoListados {
    ScriptedDialogs dialogos;
    using Filas = std::vector<std::string>;

    // Runs `dialogo` on the project file `nombre` from `registro` in `modo`.
    template <class D>
    int Editar(D& dialogo, int plantilla, const char* nombre, int registro, int modo, DialogScript guion)
    {
        std::snprintf(dialogo.RutaFichero, sizeof dialogo.RutaFichero, "%s", Ruta(nombre).c_str());
        dialogo.RegistroActual = registro;
        dialogo.ModoApertura = modo;
        dialogos.Expect(plantilla, std::move(guion));
        return static_cast<int>(dialogo.DoModal());
    }
};

} // namespace ostrel::testing
