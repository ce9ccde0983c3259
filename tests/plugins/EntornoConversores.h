#pragma once
// The conversion plug-ins built beside the program, called as the program
// calls them (through their wrappers, loaded from CarpetaFormatos), on files
// in a private folder; and the programs of the shapelib package, which make
// and read shapefiles independently of our code.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/exchange/HerramientasExternas.h"

namespace ostrel::testing {

// Runs a program found in PATH with its arguments, its standard output
// into `salida` when given; its exit status, -1 when it cannot start.
inline int Ejecutar(const std::vector<std::string>& argumentos, const std::string& salida = "")
{
    return prueba_intercambio::EjecutarHacia(argumentos, salida, false);
}

// Fails the test, saying what to install, when a program of the
// shapelib package is not there.
inline void NecesitaShapelib()
{
    for (const char* programa : {"shpcreate", "shpadd", "dbfcreate", "dbfadd", "shpdump", "dbfdump"}) {
        bool encontrado = false;
        const char* path = std::getenv("PATH");
        std::string carpetas = path ? path : "";
        std::size_t inicio = 0;
        while (!encontrado && inicio <= carpetas.size()) {
            const std::size_t fin = std::min(carpetas.find(':', inicio), carpetas.size());
            encontrado = ::access((carpetas.substr(inicio, fin - inicio) + "/" + programa).c_str(), X_OK) == 0;
            inicio = fin + 1;
        }
        ASSERT_TRUE(encontrado) << programa << " is missing: install the Debian package shapelib "
                                << "(scripts/setup installs it)";
    }
}

class EntornoConversores : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::strcpy(carpetaFormatos, CarpetaFormatos);
        std::snprintf(CarpetaFormatos, sizeof CarpetaFormatos, "%s/", BuiltProgramFolder().c_str());
        carpeta = PrivateFolder();
    }
    void TearDown() override { std::strcpy(CarpetaFormatos, carpetaFormatos); }

    std::string Ruta(const std::string& nombre) const { return carpeta + nombre; }

    std::string Escribir(const std::string& nombre, const std::string& contenido)
    {
        const std::string ruta = Ruta(nombre);
        EXPECT_TRUE(platform::ReplaceFileContents(ruta, contenido));
        return ruta;
    }

    static std::string Leer(const std::string& ruta)
    {
        std::string datos;
        platform::ReadFileContents(ruta, datos);
        return datos;
    }

    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    std::string carpeta;

private:
    char carpetaFormatos[256];
};

} // namespace ostrel::testing
