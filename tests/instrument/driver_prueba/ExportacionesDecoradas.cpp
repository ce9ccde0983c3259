// Entries some drivers export only under their C++ (decorated) names, which
// the binding by plain name must not find.
#include "GuionDriver.h"

__attribute__((visibility("default"))) int Enviar(char* texto)
{
    return ostrel::testing::GuionDriver::Instancia().Atender("Enviar decorada", {texto}).resultado;
}

__attribute__((visibility("default"))) int Posicionar(double, double, int, int)
{
    return ostrel::testing::GuionDriver::Instancia().Atender("Posicionar decorada", {}).resultado;
}
