#pragma once
// A text of at most 256 characters held by value, for lists of file names.
#include <cstring>

struct Cadena_t {
    char texto[257];

    Cadena_t() { texto[0] = '\0'; }
    explicit Cadena_t(const char* origen) { *this = origen; }
    Cadena_t& operator=(const char* origen)
    {
        std::strncpy(texto, origen, sizeof texto - 1);
        texto[sizeof texto - 1] = '\0';
        return *this;
    }
    const char* Texto() const { return texto; }
};
