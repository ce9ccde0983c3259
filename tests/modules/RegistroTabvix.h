#pragma once
// The recording grid plug-in seen from a test: which plug-in CTabvix loads,
// the script it plays during MostrarGrid and the calls it recorded.
#include <cstdlib>
#include <string>

#include "app/CarpetasPrograma.h"
#include "tests/modules/RegistroModulo.h"

namespace ostrel::testing {

class RegistroTabvix : public RegistroModulo {
public:
    // variante: "grabador", "incompleto", or a folder without any plug-in.
    explicit RegistroTabvix(const char* variante = "grabador")
        : RegistroModulo(CarpetaMsl, variante, "OSTREL_TABVIX_REGISTRO", "tabvix.log")
    {
        ::unsetenv("OSTREL_TABVIX_GUION");
    }
    ~RegistroTabvix() { ::unsetenv("OSTREL_TABVIX_GUION"); }

    // The callbacks MostrarGrid plays, as the plug-in's script language.
    void Guion(const std::string& guion) { ::setenv("OSTREL_TABVIX_GUION", guion.c_str(), 1); }
};

} // namespace ostrel::testing
