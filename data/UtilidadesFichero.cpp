#include "data/UtilidadesFichero.h"

#include <cstdio>
#include <string>

#include "platform/Files.h"

namespace plataforma = ostrel::platform;

int ExisteFichero(const char* ruta)
{
    if (ruta == nullptr || ruta[0] == '\0')
        return 0;
    std::FILE* f = plataforma::OpenFile(ruta, "r");
    if (f == nullptr)
        return 0;
    std::fclose(f);
    return 1;
}

int CrearFicheroVacio(const char* ruta)
{
    if (ruta == nullptr || ruta[0] == '\0')
        return 0;
    std::FILE* f = plataforma::OpenFile(plataforma::ResolveExistingPath(ruta), "w");
    if (f == nullptr)
        return 0;
    std::fclose(f);
    return 1;
}

int BorrarFichero(const char* ruta)
{
    return ruta != nullptr && ruta[0] != '\0' && plataforma::RemoveFile(ruta) ? 1 : 0;
}

int RenombrarFichero(const char* origen, const char* destino)
{
    if (plataforma::FileExists(destino))
        return 0;
    return plataforma::RenamePath(origen, destino) ? 1 : 0;
}

int EsFicheroVacio(const char* ruta)
{
    std::FILE* f = plataforma::OpenFile(ruta, "r");
    if (f == nullptr)
        return -1;
    const int c = std::fgetc(f);
    std::fclose(f);
    return c == EOF ? 1 : 0;
}

int CopiarFicheroTexto(const char* origen, const char* destino)
{
    std::string datos;
    if (!plataforma::ReadFileContents(origen, datos))
        return 0;
    return plataforma::ReplaceFileContents(destino, datos) ? 1 : 0;
}
