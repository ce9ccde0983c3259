#pragma once
// Small files for the data-file tests: written and read back byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace ficheros_prueba {

// A path in a fresh private folder, with the content written when given.
inline std::string Fichero(const char* nombre, const std::string* contenido = nullptr)
{
    std::string ruta = std::string(ostrel::testing::PrivateFolder()) + nombre;
    if (contenido) {
        EXPECT_TRUE(ostrel::platform::ReplaceFileContents(ruta, *contenido)) << ruta;
    }
    return ruta;
}

inline std::string Crear(const char* nombre, const std::string& contenido)
{
    return Fichero(nombre, &contenido);
}

inline std::string Contenido(const std::string& ruta)
{
    std::string datos;
    EXPECT_TRUE(ostrel::platform::ReadFileContents(ruta, datos)) << ruta;
    return datos;
}

inline void Escribir(const std::string& ruta, const std::string& contenido)
{
    EXPECT_TRUE(ostrel::platform::ReplaceFileContents(ruta, contenido)) << ruta;
}

// The fixtures of these tests, under tests/fixtures/data.
inline std::string Fixture(const char* nombre)
{
    return ostrel::testing::SourceFolder() + "/tests/fixtures/data/" + nombre;
}

} // namespace ficheros_prueba
