#pragma once
// Little-endian fields of the exchange files: the layout on disk never
// depends on the machine's own byte order. Reals are copied whole on a
// little-endian machine (the large drawings' files hold millions of them)
// and assembled byte by byte on any other.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

inline void PonerEntero32LE(unsigned char* destino, std::int32_t valor)
{
    const auto v = static_cast<std::uint32_t>(valor);
    for (int i = 0; i < 4; i++)
        destino[i] = static_cast<unsigned char>(v >> (8 * i));
}

inline std::int32_t LeerEntero32LE(const unsigned char* origen)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v |= static_cast<std::uint32_t>(origen[i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

inline void PonerReal64LE(unsigned char* destino, double valor)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(destino, &valor, sizeof valor);
        return;
    }
    const auto v = std::bit_cast<std::uint64_t>(valor);
    for (int i = 0; i < 8; i++)
        destino[i] = static_cast<unsigned char>(v >> (8 * i));
}

inline double LeerReal64LE(const unsigned char* origen)
{
    if constexpr (std::endian::native == std::endian::little) {
        double valor;
        std::memcpy(&valor, origen, sizeof valor);
        return valor;
    }
    std::uint64_t v = 0;
    for (int i = 0; i < 8; i++)
        v |= static_cast<std::uint64_t>(origen[i]) << (8 * i);
    return std::bit_cast<double>(v);
}

// A zero-terminated text in a fixed field of `tamano` bytes: at most
// tamano - 1 characters, the rest of the field zero.
inline void PonerTextoFijo(unsigned char* destino, const char* texto, int tamano)
{
    std::memset(destino, 0, static_cast<std::size_t>(tamano));
    const std::size_t n = std::min(std::strlen(texto), static_cast<std::size_t>(tamano - 1));
    std::memcpy(destino, texto, n);
}

// The text of a fixed field, cut at its last byte when the file left no zero.
inline void LeerTextoFijo(char* destino, const unsigned char* origen, int tamano)
{
    std::memcpy(destino, origen, static_cast<std::size_t>(tamano));
    destino[tamano - 1] = '\0';
}
