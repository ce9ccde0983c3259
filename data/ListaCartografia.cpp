/*
 * Cuts a project's list into an optional drawing and its images. Only the first name is tested for
 * a drawing extension, so a "dxf" further on becomes an image.
 */
#include "data/ListaCartografia.h"

#include <cstring>

#include "app/Rutas.h"
#include "platform/TextCompare.h"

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
    // strtok_r writes into the text it cuts, hence the copy, which takes the first 255 characters
    // of the list.
    char copia[256];
    std::strncpy(copia, lista, sizeof copia - 1);
    copia[sizeof copia - 1] = '\0';
    char* resto = nullptr;
    char* nombre = strtok_r(copia, ",\n", &resto);
    // Without a name the outputs stay as they came; hayCartografia is never set to 0 here.
    if (nombre == nullptr)
        return;
    char extension[256];
    ExtensionFichero(extension, nombre);
    if (ostrel::platform::CompareNoCase(extension, "dxf") == 0 || ostrel::platform::CompareNoCase(extension, "flx") == 0 || ostrel::platform::CompareNoCase(extension, "dwg") == 0) {
        std::strcpy(cartografia, nombre);
        *hayCartografia = 1;
    } else {
        AnadirImagen(imagenes, nombre);
    }
    while ((nombre = strtok_r(nullptr, ",\n", &resto)) != nullptr)
        AnadirImagen(imagenes, nombre);
}
