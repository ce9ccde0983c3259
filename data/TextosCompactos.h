#pragma once
// The texts of a whole loaded data file packed one after another in large
// shared blocks, each ended by its 0, and named by a 32-bit handle: a record
// keeps a handle where its fixed array would keep 257 characters. Blocks
// never move, so a text handed out stays valid until the store is emptied.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TextosCompactos {
public:
    using Clave = std::uint32_t;
    // The empty text, which takes no room.
    static constexpr Clave VACIO = 0;

    TextosCompactos() = default;
    TextosCompactos(const TextosCompactos&) = delete;
    TextosCompactos& operator=(const TextosCompactos&) = delete;
    TextosCompactos(TextosCompactos&&) = default;
    TextosCompactos& operator=(TextosCompactos&&) = default;

    // Stores the text up to its first 0 (at most the block's size less one);
    // answers its handle, and 0 with `valido` false when no storage could be
    // obtained.
    Clave Guardar(std::string_view texto, bool& valido);
    // The text of a handle Guardar answered (VACIO: "").
    const char* Texto(Clave clave) const
    {
        if (clave == VACIO)
            return "";
        const Clave k = clave - 1;
        return bloques[k >> BITS_POSICION].get() + (k & (TAM_BLOQUE - 1));
    }
    // Copies the text of a handle into a record's field of `capacidad`
    // bytes, cut to leave its final 0 (the field comes zeroed).
    void CopiarEn(char* destino, std::size_t capacidad, Clave clave) const;
    void Vaciar();
    // Bytes held by the blocks.
    std::size_t Memoria() const { return bloques.size() * static_cast<std::size_t>(TAM_BLOQUE); }

    static constexpr int BITS_POSICION = 16;
    static constexpr Clave TAM_BLOQUE = Clave{1} << BITS_POSICION;

private:
    std::vector<std::unique_ptr<char[]>> bloques;
    Clave ocupado = TAM_BLOQUE;  // bytes used of the last block
};
