#pragma once
// Test catalogues: written into a private folder that becomes CarpetaMensajes,
// and an exit handler that turns the program's fatal exits into exceptions.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Mensajes.h"
#include "platform/Exit.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {

struct SalidaPrograma {
    int codigo;
};

inline void EscribirFichero(const std::string& ruta, const std::string& contenido)
{
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(contenido.data(), 1, contenido.size(), f);
    std::fclose(f);
}

inline std::string LeerFichero(const std::string& ruta)
{
    std::string datos;
    if (std::FILE* f = std::fopen(ruta.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            datos.append(buffer, n);
        std::fclose(f);
    }
    return datos;
}

// Points CarpetaMensajes to a fresh folder for the test's own catalogues and
// frees every catalogue afterwards.
class CarpetaCatalogos {
public:
    CarpetaCatalogos()
    {
        LiberaMensajes();
        carpeta = PrivateFolder();
        std::strcpy(CarpetaMensajes, carpeta.c_str());
        platform::SetExitHandler([](int codigo) { throw SalidaPrograma{codigo}; });
    }
    ~CarpetaCatalogos()
    {
        LiberaMensajes();
        platform::SetExitHandler(nullptr);
        CarpetaMensajes[0] = '\0';
    }
    void Escribir(const char* nombre, const std::string& contenido) { EscribirFichero(carpeta + nombre, contenido); }

    std::string carpeta;
};

// The catalogues delivered with the program, for tests of code that shows them.
class CatalogosDelPrograma {
public:
    CatalogosDelPrograma()
    {
        LiberaMensajes();
        std::strcpy(CarpetaMensajes, (SourceFolder() + "/resources/msg/").c_str());
    }
    ~CatalogosDelPrograma()
    {
        LiberaMensajes();
        CarpetaMensajes[0] = '\0';
    }
};

} // namespace ostrel::testing
