// Fuzz target: the replies of the Sokkia SET 3100 (ET_Murvik), as bytes off
// the line: the angle reply with its check sum and the fixed-column reading.
#include "FuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    return fuzz::ProbarDriver(datos, tamano);
}
