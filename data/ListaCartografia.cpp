#include "data/ListaCartografia.h"

#include <cstring>
#include <strings.h>

#include "app/Rutas.h"

namespace {
void AnadirImagen(Vector<ficheroimg_t>& imagenes, const char* nombre)
{
    ficheroimg_t f{};
    std::strncpy(f.ruta, nombre, sizeof f.ruta - 1);
    imagenes.Anadir(f);
}
} // namespace

void ParsearListaCartografia(const char* lista, char* cartografia, int* hayCartografia,
                             Vector<ficheroimg_t>& imagenes)
{
    char copia[256];
    std::strncpy(copia, lista, sizeof copia - 1);
    copia[sizeof copia - 1] = '\0';
    char* resto = nullptr;
    char* nombre = strtok_r(copia, ",\n", &resto);
    if (nombre == nullptr)
        return;
    char extension[256];
    ExtensionFichero(extension, nombre);
    if (strcasecmp(extension, "dxf") == 0 || strcasecmp(extension, "flx") == 0 || strcasecmp(extension, "dwg") == 0) {
        std::strcpy(cartografia, nombre);
        *hayCartografia = 1;
    } else {
        AnadirImagen(imagenes, nombre);
    }
    while ((nombre = strtok_r(nullptr, ",\n", &resto)) != nullptr)
        AnadirImagen(imagenes, nombre);
}
