// Fuzz target: a points file with the extension "prn".
#include "FuzzFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    fuzz::LeerPuntos("fuzz.prn", datos, tamano);
    return 0;
}
