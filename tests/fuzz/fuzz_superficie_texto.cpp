// Fuzz target: the text import of a surface (points, then triangles by
// point number), then elevations and a profile asked where it put points.
#include "FuzzFichero.h"

#include "calc/Superficie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.txt", datos, tamano);
    Superficie superficie;
    if (superficie.ImportarTexto(ruta.c_str()))
        fuzz::ConsultarSuperficie(superficie);
    return 0;
}
