/*
 * Answers simple questions and does simple operations on files by path, turning the results of the
 * platform layer into int codes.
 */
#include "data/UtilidadesFichero.h"

#include <cstdio>
#include <string>

#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace plataforma = ostrel::platform;

int ExisteFichero(const char* ruta)
{
    return plataforma::FileHandle(ruta, "r") ? 1 : 0;
}

int CrearFicheroVacio(const char* ruta)
{
    if (ruta == nullptr || ruta[0] == '\0')
        return 0;
    plataforma::FileHandle f(plataforma::ResolveExistingPath(ruta), "w");
    // Closing is part of the test, so a failure that shows up only then also gives 0.
    return f && f.Close() ? 1 : 0;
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
    plataforma::FileHandle f(ruta, "r");
    if (!f)
        return -1;
    // Reading a single character decides it, whatever the size of the file.
    return std::fgetc(f.Get()) == EOF ? 1 : 0;
}

int CopiarFicheroTexto(const char* origen, const char* destino)
{
    std::string datos;
    // The whole source is in memory before the destination is touched, so an unreadable source
    // leaves the destination alone.
    if (!plataforma::ReadFileContents(origen, datos))
        return 0;
    return plataforma::ReplaceFileContents(destino, datos) ? 1 : 0;
}
