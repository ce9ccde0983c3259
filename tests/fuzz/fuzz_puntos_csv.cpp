// Fuzz target: a points file with the extension "csv".
#include "FuzzFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    fuzz::LeerPuntos("fuzz.csv", datos, tamano);
    return 0;
}
