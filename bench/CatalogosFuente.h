#pragma once
// The benchmarks show no texts but build the program's own layers and
// loaders, which name things from the message catalogues: the catalogues of
// the source tree, beside this folder, serve them.
#include <cstdio>
#include <string>

#include "app/CarpetasPrograma.h"

inline void UsarCatalogosFuente()
{
    std::string fuente = __FILE__;
    fuente = fuente.substr(0, fuente.rfind("/bench/")) + "/resources/msg/";
    std::snprintf(CarpetaMensajes, sizeof CarpetaMensajes, "%s", fuente.c_str());
}
