#pragma once
// Fields of a data-file line: runs of characters between blanks, tabs and
// line ends (a carriage return counts as a line end, so files written on
// either system read the same).
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/CamposNumericos.h"

inline bool EsSeparadorCampo(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The next field after `cursor`, which moves past it; empty at the line's end.
inline std::string_view SiguienteCampo(const char*& cursor)
{
    while (*cursor != '\0' && EsSeparadorCampo(*cursor))
        ++cursor;
    const char* inicio = cursor;
    while (*cursor != '\0' && !EsSeparadorCampo(*cursor))
        ++cursor;
    return {inicio, static_cast<std::size_t>(cursor - inicio)};
}

// The field's value when the whole field is a number (app/CamposNumericos.h).
inline bool ValorCampo(std::string_view campo, double& valor)
{
    return LeerCampoReal(campo, valor) != 0;
}

// Copies a field into a fixed text of `capacidad` bytes, cut to fit.
inline void CopiarCampo(char* destino, std::size_t capacidad, std::string_view campo)
{
    const std::size_t n = campo.size() < capacidad - 1 ? campo.size() : capacidad - 1;
    std::memcpy(destino, campo.data(), n);
    destino[n] = '\0';
}

// Upper case of a Windows-1252 letter (accented letters included).
inline unsigned char MayusculaCp1252(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

// Codes and names compare without regard to letter case.
inline bool MismoTextoSinMayusculas(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MayusculaCp1252(static_cast<unsigned char>(a[i])) != MayusculaCp1252(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A section point's line: chainage, offset and elevation (all three
// required, each a number in full) and an optional code, cut to the code's
// capacity.
inline bool ParsearCamposPuntoSeccion(const char* linea, double valores[3], char* codigo, std::size_t capacidad)
{
    const char* cursor = linea;
    std::string_view campos[3];
    for (std::string_view& campo : campos)
        campo = SiguienteCampo(cursor);
    if (campos[2].empty())
        return false;
    for (int i = 0; i < 3; ++i)
        if (!ValorCampo(campos[i], valores[i]))
            return false;
    CopiarCampo(codigo, capacidad, SiguienteCampo(cursor));
    return true;
}

// A number as the listings show it: "%0.3lf".
inline std::string TextoDecimal(double valor)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%0.3lf", valor);
    return texto;
}
