#include "drivers/common/PalabrasGsi.h"

#include <cstring>

namespace ostrel::drivers::gsi {

namespace {

constexpr double PIE = 0.3048;  // international foot, in metres

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

bool EsAngulo(int indice) { return indice >= 21 && indice <= 29; }
bool EsDistancia(int indice) { return indice >= 31 && indice <= 39; }

// The value of an angle word in gon; false for a unit that is no angle unit.
bool Angulo(char unidad, long long v, double* gon)
{
    switch (unidad) {
    case '2': *gon = v / 1e5; return true;
    case '3': *gon = v / 1e5 / 0.9; return true;
    case '4': {
        // Degrees, minutes, seconds and tenths of a second: DDDMMSSs.
        const long long minutos = v / 1000 % 100;
        const long long decimas = v % 1000;
        if (minutos >= 60 || decimas >= 600)
            return false;
        *gon = (static_cast<double>(v / 100000) + minutos / 60.0 + decimas / 36000.0) / 0.9;
        return true;
    }
    case '5': *gon = v / 1e4 / 16.0; return true;
    default: return false;
    }
}

// The value of a distance word in metres; false for a unit that is no distance unit.
bool Distancia(char unidad, long long v, double* metros)
{
    switch (unidad) {
    case '0': *metros = v / 1e3; return true;
    case '1': *metros = v / 1e3 * PIE; return true;
    case '6': *metros = v / 1e4; return true;
    case '7': *metros = v / 1e4 * PIE; return true;
    case '8': *metros = v / 1e5; return true;
    default: return false;
    }
}

// One word at `p` (`largo` characters up to the next blank): its index and,
// for a word of ours, its value. false when it is not a whole word.
bool Palabra(const char* p, std::size_t largo, int* indice, char* unidad, long long* valor)
{
    if (largo != 15 && largo != 23)
        return false;
    if (!EsDigito(p[0]) || !EsDigito(p[1]) || (p[6] != '+' && p[6] != '-'))
        return false;
    for (int i = 2; i < 6; ++i)
        if (!EsDigito(p[i]) && p[i] != '.')
            return false;
    *indice = (p[0] - '0') * 10 + (p[1] - '0');
    *unidad = p[5];
    long long v = 0;
    bool numerico = true;
    for (std::size_t i = 7; i < largo; ++i) {
        // Other words (a point number, a code) may hold letters.
        if (!EsDigito(p[i]) && !((p[i] >= 'A' && p[i] <= 'Z') || (p[i] >= 'a' && p[i] <= 'z') || p[i] == '.'
                                 || p[i] == '_' || p[i] == '-'))
            return false;
        numerico = numerico && EsDigito(p[i]);
        if (numerico)
            v = v * 10 + (p[i] - '0');
    }
    if (!numerico && (EsAngulo(*indice) || EsDistancia(*indice)))
        return false;
    *valor = p[6] == '-' ? -v : v;
    return true;
}

} // namespace

RespuestaGsi LeerPalabras(const char* linea, const int* indices, int cuantos, double* valores)
{
    if (linea[0] == '@')
        return RespuestaGsi::Fallida;
    std::size_t fin = std::strcspn(linea, "\r\n");
    if (fin == 1 && linea[0] == '?')
        return RespuestaGsi::Ajena;
    const char* p = linea;
    // A GSI-16 block starts with "*".
    if (*p == '*')
        ++p;
    bool hallada[8] = {};
    int halladas = 0;
    int palabras = 0;
    for (;;) {
        while (p < linea + fin && *p == ' ')
            ++p;
        if (p >= linea + fin)
            break;
        const std::size_t largo = std::strcspn(p, " \r\n");
        int indice = 0;
        char unidad = 0;
        long long valor = 0;
        if (!Palabra(p, largo, &indice, &unidad, &valor))
            return RespuestaGsi::Fallida;
        ++palabras;
        for (int i = 0; i < cuantos && i < 8; ++i) {
            if (indices[i] != indice)
                continue;
            const bool leido = EsAngulo(indice) ? Angulo(unidad, valor, &valores[i]) : Distancia(unidad, valor, &valores[i]);
            if (!leido)
                return RespuestaGsi::Fallida;
            if (!hallada[i])
                ++halladas;
            hallada[i] = true;
        }
        p += largo;
    }
    if (palabras == 0)
        return RespuestaGsi::Fallida;
    if (halladas == cuantos)
        return RespuestaGsi::Completa;
    return halladas == 0 ? RespuestaGsi::Ajena : RespuestaGsi::Fallida;
}

} // namespace ostrel::drivers::gsi
