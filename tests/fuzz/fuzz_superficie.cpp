// Fuzz target: the binary "SUP" surface file, read whole and by its layers,
// then asked for elevations and a profile across it, and saved again.
#include "FuzzFichero.h"

#include "calc/Superficie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.sup", datos, tamano);
    Superficie capas;
    capas.LeerCapas(ruta.c_str());
    Superficie superficie;
    if (!superficie.LeerFichero(ruta.c_str()))
        return 0;
    fuzz::ConsultarSuperficie(superficie);
    superficie.GuardarFichero((fuzz::Carpeta() + "copia.sup").c_str());
    return 0;
}
