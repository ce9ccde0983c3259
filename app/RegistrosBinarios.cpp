/*
 * Reads, rewrites and appends fixed-size records, answering 1 on success and 0 otherwise.
 * Rewriting loads the whole file, patches the copy in memory and replaces the file with it, while
 * reading seeks straight to the record.
 */
#include "app/RegistrosBinarios.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace plataforma = ostrel::platform;

int EscribirRegistroBinario(const char* ruta, int tamano, const void* registro, int indice)
{
    if (tamano <= 0 || indice < 0)
        return 0;
    std::string datos;
    if (!plataforma::ReadFileContents(ruta, datos))
        return 0;
    const std::size_t desde = static_cast<std::size_t>(indice) * static_cast<std::size_t>(tamano);
    // A record past the end fills the gap with zeros: with 10-byte records, index 3 grows a
    // 15-byte file to 40 bytes.
    if (datos.size() < desde + static_cast<std::size_t>(tamano))
        datos.resize(desde + static_cast<std::size_t>(tamano), '\0');
    std::memcpy(datos.data() + desde, registro, static_cast<std::size_t>(tamano));
    return plataforma::ReplaceFileContents(ruta, datos) ? 1 : 0;
}

int AnadirRegistroBinario(const char* ruta, int tamano, const void* registro)
{
    if (tamano <= 0)
        return 0;
    // Whole or not at all: a torn record would shift every record after it.
    const std::string_view datos(static_cast<const char*>(registro), static_cast<std::size_t>(tamano));
    return plataforma::AppendFileContents(ruta, datos) ? 1 : 0;
}

int LeerRegistroBinario(const char* ruta, int tamano, void* registro, int indice)
{
    if (tamano <= 0 || indice < 0)
        return 0;
    plataforma::FileHandle f(ruta, "rb");
    if (!f)
        return 0;
    const long desde = static_cast<long>(indice) * tamano;
    // Asking for one element of the full size makes a record cut short by the end of the file
    // count as a failure.
    const bool ok = std::fseek(f.Get(), desde, SEEK_SET) == 0 &&
                    std::fread(registro, static_cast<std::size_t>(tamano), 1, f.Get()) == 1;
    return ok ? 1 : 0;
}
