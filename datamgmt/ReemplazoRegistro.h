#pragma once
// A changed record stored back into a sorted data file in one rewrite: the
// old record taken out and the new one inserted in order happen on a scratch
// copy, and the file is replaced only when both succeeded, so that a failed
// insertion never leaves the record out of the file.
#include "data/TiposFicheroDatos.h"

// Replaces record i (as ContarRegistros counts record lines) by `registro`,
// sorted with `comparar`; 1, or 0 with the file as it was.
int ReemplazarRegistroOrdenado(const char* ruta, TipoFicheroDatos tipo, int i, int tamano, const void* registro,
                               int (*comparar)(const void*, const void*));
