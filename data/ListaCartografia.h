#pragma once
// The project's list of cartography and image files: one text with the
// names separated by commas or line breaks.
#include "app/Vector.h"

struct ficheroimg_t {
    char ruta[257];
};

// The first name is the cartography drawing when its extension is "dxf",
// "flx" or "dwg" (in any case); every other name is an image.
void ParsearListaCartografia(const char* lista, char* cartografia, int* hayCartografia,
                             Vector<ficheroimg_t>& imagenes);
