#include "data/UltimoFicheroBases.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Ficheros.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "platform/Files.h"

namespace {
std::string RutaBsDat()
{
    return std::string(CarpetaPrograma) + "bs.dat";
}
} // namespace

void GuardarRutaBases()
{
    char bases[256] = "";
    if (!RutaBases(bases) || bases[0] == '\0')
        return;
    ostrel::platform::ReplaceFileContents(RutaBsDat(), std::string(bases) + "\n");
}

int LeerRutaBases(char* destino)
{
    destino[0] = '\0';
    std::FILE* f = ostrel::platform::OpenFile(RutaBsDat(), "r");
    if (f == nullptr)
        return 0;
    char linea[256] = "";
    const bool leida = std::fgets(linea, sizeof linea, f) != nullptr;
    std::fclose(f);
    if (!leida)
        return 0;
    // Only a line break is dropped: a last line without one keeps its last character.
    std::size_t n = std::strlen(linea);
    if (n > 0 && linea[n - 1] == '\n')
        linea[--n] = '\0';
    if (n > 0 && linea[n - 1] == '\r')
        linea[--n] = '\0';
    std::strcpy(destino, linea);
    if (!ComprobarFichero(destino))
        return 0;
    AsignarRutaProyecto(destino, TIPO_BASES);
    return 1;
}
