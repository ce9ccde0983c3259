#include "datamgmt/ReemplazoRegistro.h"

#include <string>

#include "data/RegistrosFichero.h"
#include "platform/Files.h"

namespace plataforma = ostrel::platform;

int ReemplazarRegistroOrdenado(const char* ruta, TipoFicheroDatos tipo, int i, int tamano, const void* registro,
                               int (*comparar)(const void*, const void*))
{
    if (ruta == nullptr || ruta[0] == '\0')
        return 0;
    // Beside the file, hidden, and with its extension, so that every parser
    // reads the copy as it reads the file.
    const std::string original(ruta);
    const std::size_t barra = original.find_last_of("/\\");
    const std::size_t nombre = barra == std::string::npos ? 0 : barra + 1;
    const std::string copia = original.substr(0, nombre) + ".$$$" + original.substr(nombre);
    std::string datos;
    const bool hecho = plataforma::CopyFileTo(ruta, copia, true) && BorrarRegistro(copia.c_str(), i, -1) &&
                       InsertarRegistroOrdenado(copia.c_str(), tipo, tamano, registro, comparar) &&
                       plataforma::ReadFileContents(copia, datos) && plataforma::ReplaceFileContents(ruta, datos);
    plataforma::RemoveFile(copia);
    return hecho ? 1 : 0;
}
