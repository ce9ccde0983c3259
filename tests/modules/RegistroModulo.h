#pragma once
// A test's hold on the plug-ins built for tests under build/tests/modules:
// the program's folder that a kind of plug-in is loaded from points at one
// variant's folder while the hold lives, and the calls those plug-ins record
// (one a line, in a private file named by an environment variable) are read
// back.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {

class RegistroModulo {
public:
    // carpeta: the program's folder variable (256 characters) to point at
    // build/tests/modules/<variante>/; variable: where the plug-ins find the
    // record file's path.
    RegistroModulo(char* carpeta, const char* variante, const char* variable, const char* fichero)
        : carpeta(carpeta), variable(variable)
    {
        std::strcpy(anterior, carpeta);
        const std::string modulos = TestModulesFolder() + "/" + variante + "/";
        std::snprintf(carpeta, sizeof anterior, "%s", modulos.c_str());
        ruta = std::string(PrivateFolder()) + fichero;
        std::remove(ruta.c_str());
        ::setenv(variable, ruta.c_str(), 1);
    }
    ~RegistroModulo()
    {
        ::unsetenv(variable.c_str());
        std::strcpy(carpeta, anterior);
    }
    RegistroModulo(const RegistroModulo&) = delete;
    RegistroModulo& operator=(const RegistroModulo&) = delete;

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
    char* carpeta;
    char anterior[256];
    std::string variable;
    std::string ruta;
};

} // namespace ostrel::testing
