/*
 * Splits and edits paths held in C strings. The functions that take a whole path look for its last
 * separator and copy from there with memmove, so source and destination may overlap.
 * QuitarExtension and SustituirFinal change the text in place.
 */
#include "app/Rutas.h"

#include <cstring>

namespace {
const char* UltimoSeparador(const char* ruta)
{
    // The later of the two wins when a path mixes them: in "C:\obras/a.txt" the '/' ends the
    // folder.
    const char* a = std::strrchr(ruta, '/');
    const char* b = std::strrchr(ruta, '\\');
    return a > b ? a : b;
}
} // namespace

char* CarpetaFichero(char* destino, const char* ruta)
{
    const char* sep = UltimoSeparador(ruta);
    const std::size_t n = sep ? static_cast<std::size_t>(sep - ruta + 1) : 0;
    std::memmove(destino, ruta, n);
    destino[n] = '\0';
    return destino;
}

void SepararRuta(char* carpeta, char* nombre, const char* ruta)
{
    const char* sep = UltimoSeparador(ruta);
    const std::size_t n = sep ? static_cast<std::size_t>(sep - ruta + 1) : 0;
    // The name goes out first because `carpeta` may be the buffer of `ruta`, which the terminator
    // below then cuts.
    std::strcpy(nombre, ruta + n);
    std::memmove(carpeta, ruta, n);
    carpeta[n] = '\0';
}

char* NombreSinCarpeta(char* destino, const char* ruta)
{
    const char* sep = UltimoSeparador(ruta);
    std::memmove(destino, sep ? sep + 1 : ruta, std::strlen(sep ? sep + 1 : ruta) + 1);
    return destino;
}

int QuitarExtension(char* nombre)
{
    char* punto = std::strrchr(nombre, '.');
    if (punto == nullptr)
        return -1;
    *punto = '\0';
    return static_cast<int>(punto - nombre);
}

char* ExtensionFichero(char* destino, const char* nombre)
{
    const char* punto = std::strrchr(nombre, '.');
    const char* desde = punto ? punto + 1 : nombre;
    std::memmove(destino, desde, std::strlen(desde) + 1);
    return destino;
}

char* SustituirFinal(char* texto, const char* final)
{
    const std::size_t lt = std::strlen(texto);
    const std::size_t lf = std::strlen(final);
    // The length never changes: "plano.txt" with "bak" gives "plano.bak", and a longer `final`
    // gives only its tail, so "ab" with "xyz" becomes "yz".
    const std::size_t n = lf < lt ? lf : lt;
    std::memcpy(texto + lt - n, final + lf - n, n);
    return texto;
}
