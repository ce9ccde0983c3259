/*
 * Packs texts into fixed-size blocks and hands out numeric handles to them. Guardar appends to the
 * last block and opens another when the text does not fit; CopiarEn reads back through the handle;
 * Vaciar makes every earlier handle invalid.
 */
#include "data/TextosCompactos.h"

#include <cstring>
#include <new>

TextosCompactos::Clave TextosCompactos::Guardar(std::string_view texto, bool& valido)
{
    valido = true;
    const std::size_t fin = texto.find('\0');
    if (fin != std::string_view::npos)
        texto = texto.substr(0, fin);
    if (texto.empty())
        return VACIO;
    if (texto.size() > TAM_BLOQUE - 1)
        texto = texto.substr(0, TAM_BLOQUE - 1);
    const Clave largo = static_cast<Clave>(texto.size()) + 1;
    if (ocupado + largo > TAM_BLOQUE) {
        // Handles are block index and position in 32 bits, one less than the
        // count of bytes before it so that 0 stays the empty text.
        if (bloques.size() >= (std::size_t{1} << (32 - BITS_POSICION))) {
            valido = false;
            return VACIO;
        }
        std::unique_ptr<char[]> bloque(new (std::nothrow) char[TAM_BLOQUE]);
        if (!bloque) {
            valido = false;
            return VACIO;
        }
        bloques.push_back(std::move(bloque));
        ocupado = 0;
    }
    char* destino = bloques.back().get() + ocupado;
    std::memcpy(destino, texto.data(), texto.size());
    destino[texto.size()] = '\0';
    // Block 1, position 10 gives (65536 | 10) + 1 = 65547; Texto subtracts the 1 before splitting
    // it.
    const Clave clave = ((static_cast<Clave>(bloques.size() - 1) << BITS_POSICION) | ocupado) + 1;
    ocupado += largo;
    return clave;
}

void TextosCompactos::CopiarEn(char* destino, std::size_t capacidad, Clave clave) const
{
    const char* texto = Texto(clave);
    // `capacidad` must be at least 1, or the subtraction wraps.
    std::memcpy(destino, texto, strnlen(texto, capacidad - 1));
}

void TextosCompactos::Vaciar()
{
    bloques.clear();
    bloques.shrink_to_fit();
    // Counts as full with no blocks, so the next Guardar allocates before using bloques.back().
    ocupado = TAM_BLOQUE;
}
