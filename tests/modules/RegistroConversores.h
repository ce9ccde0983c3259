#pragma once
// The recording conversion plug-ins seen from a test: the folder the
// converters are loaded from, the answer they give, and the calls recorded.
#include <cstdlib>
#include <string>

#include "app/CarpetasPrograma.h"
#include "tests/modules/RegistroModulo.h"

namespace ostrel::testing {

class RegistroConversores : public RegistroModulo {
public:
    // variante: "conversores", "conversores_vacios" (no exports), or a folder
    // without any plug-in.
    explicit RegistroConversores(const char* variante = "conversores")
        : RegistroModulo(CarpetaFormatos, variante, "OSTREL_CONVERSOR_REGISTRO", "conversores.log")
    {
        ::unsetenv("OSTREL_CONVERSOR_RESPUESTA");
    }
    ~RegistroConversores() { ::unsetenv("OSTREL_CONVERSOR_RESPUESTA"); }

    // What every export answers from now on.
    void Respuesta(int respuesta) { ::setenv("OSTREL_CONVERSOR_RESPUESTA", std::to_string(respuesta).c_str(), 1); }
};

} // namespace ostrel::testing
