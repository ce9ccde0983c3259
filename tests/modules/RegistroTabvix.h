#pragma once
// The recording grid plug-in seen from a test: which plug-in CTabvix loads,
// the script it plays during MostrarGrid and the calls it recorded.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace ostrel::testing {

class RegistroTabvix {
public:
    // variante: "grabador", "incompleto", or a folder without any plug-in.
    explicit RegistroTabvix(const char* variante = "grabador")
    {
        std::strcpy(carpetaAnterior, CarpetaMsl);
        const std::string carpeta = std::string(OSTREL_BIN_DIR "/../tests/modules/") + variante + "/";
        std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s", carpeta.c_str());
        ruta = std::string(PrivateFolder()) + "tabvix.log";
        std::remove(ruta.c_str());
        ::setenv("OSTREL_TABVIX_REGISTRO", ruta.c_str(), 1);
        ::unsetenv("OSTREL_TABVIX_GUION");
    }
    ~RegistroTabvix()
    {
        ::unsetenv("OSTREL_TABVIX_REGISTRO");
        ::unsetenv("OSTREL_TABVIX_GUION");
        std::strcpy(CarpetaMsl, carpetaAnterior);
    }
    RegistroTabvix(const RegistroTabvix&) = delete;
    RegistroTabvix& operator=(const RegistroTabvix&) = delete;

    // The callbacks MostrarGrid plays, as the plug-in's script language.
    void Guion(const std::string& guion) { ::setenv("OSTREL_TABVIX_GUION", guion.c_str(), 1); }

    // Every recorded call, one a line, and forgets them.
    std::vector<std::string> Llamadas()
    {
        std::string datos;
        platform::ReadFileContents(ruta, datos);
        std::remove(ruta.c_str());
        std::vector<std::string> lineas;
        std::size_t inicio = 0;
        while (inicio < datos.size()) {
            const std::size_t fin = datos.find('\n', inicio);
            lineas.push_back(datos.substr(inicio, fin - inicio));
            inicio = fin + 1;
        }
        return lineas;
    }

private:
    char carpetaAnterior[256];
    std::string ruta;
};

} // namespace ostrel::testing
