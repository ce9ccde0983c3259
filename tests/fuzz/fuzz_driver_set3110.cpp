// Fuzz target: the replies of the Sokkia SET 3110 (ET_Brastel), as bytes off
// the line: comma-separated fields with their check sum.
#include "FuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    return fuzz::ProbarDriver(datos, tamano);
}
