#pragma once
// The second pass of the DXF conversion: each indexed entry read again from
// its start and written as its record of the intermediate file.
#include <cstdio>

#include "exchange/IndiceDXF.h"

// Writes the eight sections; false when the file refuses a write.
bool EscribirSeccionesDXF(LectorDXF& lector, const IndiceDXF& indice, std::FILE* salida);
