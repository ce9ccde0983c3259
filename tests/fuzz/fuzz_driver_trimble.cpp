// Fuzz target: the fixed-column records of the Trimble 3300 (ET_Fenwo), as
// bytes off the line.
#include "FuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    return fuzz::ProbarDriver(datos, tamano);
}
