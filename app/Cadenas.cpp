/*
 * Edits C strings in the caller's own buffer, where no result is longer than its input;
 * SubcadenaColumnas instead copies into one static buffer that its calls share.
 */
#include "app/Cadenas.h"

#include <cctype>
#include <cstring>

namespace {
bool EsBlanco(char c)
{
    // Where char is signed, an accented letter is negative, which isspace does not accept; hence
    // the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

char* EspaciosASubrayado(char* texto)
{
    for (char* p = texto; *p; p++) {
        if (*p == ' ')
            *p = '_';
    }
    return texto;
}

char* QuitarBlancosFinales(char* texto)
{
    std::size_t n = std::strlen(texto);
    while (n > 0 && EsBlanco(texto[n - 1]))
        n--;
    texto[n] = '\0';
    return texto;
}

char* QuitarBlancosIniciales(char* texto)
{
    const char* p = texto;
    while (*p && EsBlanco(*p))
        p++;
    // The ranges overlap, so memmove is needed; the + 1 moves the terminator too.
    std::memmove(texto, p, std::strlen(p) + 1);
    return texto;
}

char* QuitarBlancos(char* texto)
{
    char* destino = texto;
    for (const char* p = texto; *p; p++) {
        if (!EsBlanco(*p))
            *destino++ = *p;
    }
    *destino = '\0';
    return texto;
}

char* SubcadenaColumnas(const char* texto, int columna, int longitud)
{
    static char buffer[256];
    buffer[0] = '\0';
    const int total = static_cast<int>(std::strlen(texto));
    if (columna < 1 || columna > total || longitud <= 0)
        return buffer;
    // Characters left from the column on: of 10, column 8 leaves 10 - 7 = 3.
    int n = total - (columna - 1);
    if (n > longitud)
        n = longitud;
    if (n > static_cast<int>(sizeof buffer) - 1)
        n = static_cast<int>(sizeof buffer) - 1;
    std::memcpy(buffer, texto + columna - 1, static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return buffer;
}
