// Fuzz target: the GSI online replies of the Leica libraries (ET_Dranel, on
// the GSI code it shares with ET_Sorvel and ET_Corvik), as bytes off the line.
#include "FuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    return fuzz::ProbarDriver(datos, tamano);
}
