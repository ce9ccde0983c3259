/*
 * Cuts a text file into lines block by block, and reads whole files into memory. Rellenar replaces
 * the block only once it is used up. Siguiente hands out views into that block, or into partida
 * when a line crosses blocks, so a line holds only until the next call.
 */
#include "app/LineasTexto.h"

#include <cstring>

namespace {
void Separar(std::string_view bytes, bool conSalto, LineaTexto& linea)
{
    linea.bytes = bytes;
    linea.texto = conSalto ? bytes.substr(0, bytes.size() - 1) : bytes;
    // A '\r' goes only together with its line break: "AB\r\n" gives "AB", but a last line "AB\r"
    // without a break keeps it.
    if (conSalto && !linea.texto.empty() && linea.texto.back() == '\r')
        linea.texto.remove_suffix(1);
    linea.conSalto = conSalto;
}
} // namespace

bool LineasFichero::Rellenar()
{
    if (f == nullptr)
        return false;
    fin = std::fread(bloque, 1, sizeof bloque, f);
    inicio = 0;
    return fin > 0;
}

bool LineasFichero::Siguiente(LineaTexto& linea)
{
    partida.clear();
    for (;;) {
        if (inicio == fin && !Rellenar()) {
            // What partida holds at the end of the file is a last line without a line break.
            if (partida.empty())
                return false;
            Separar(partida, false, linea);
            return true;
        }
        const char* desde = bloque + inicio;
        const void* salto = std::memchr(desde, '\n', fin - inicio);
        if (salto == nullptr) {
            partida.append(desde, fin - inicio);
            inicio = fin;
            continue;
        }
        const std::size_t n = static_cast<const char*>(salto) - desde + 1;
        inicio += n;
        if (partida.empty()) {
            Separar(std::string_view(desde, n), true, linea);
        } else {
            partida.append(desde, n);
            Separar(partida, true, linea);
        }
        return true;
    }
}

bool LeerFicheroEntero(std::FILE* fichero, std::string& datos)
{
    datos.clear();
    if (fichero == nullptr)
        return false;
    if (std::fseek(fichero, 0, SEEK_END) == 0) {
        const long tamano = std::ftell(fichero);
        // The size only spares reallocations; the loop below reads to the end whatever it says.
        if (tamano > 0)
            datos.reserve(static_cast<std::size_t>(tamano));
        std::rewind(fichero);
    }
    char bloque[65536];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, fichero)) > 0)
        datos.append(bloque, n);
    return !std::ferror(fichero);
}
