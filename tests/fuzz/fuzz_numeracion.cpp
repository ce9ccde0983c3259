// Fuzz target: the section code numbering run at every project open, on a
// cross-section file. A file it renumbers must keep every line that holds
// no point and every point; one it refuses must stay byte for byte.
#include "FuzzFichero.h"

#include <cstdlib>
#include <string>

#include "data/NumeracionTransversales.h"
#include "platform/Files.h"
#include "road/Transversal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.tra", datos, tamano);
    const std::string antes(reinterpret_cast<const char*>(datos), tamano);
    Transversal leida;
    const int puntos = leida.Leer(ruta.c_str());
    ComprobarCodigosTransversal(ruta.c_str());
    const int resultado = NumerarCodigosTransversales(ruta.c_str());
    std::string despues;
    if (!ostrel::platform::ReadFileContents(ruta, despues))
        std::abort();
    if (resultado == 0 && despues != antes)
        std::abort();  // a refused numbering touched the file
    Transversal numerada;
    if (numerada.Leer(ruta.c_str()) != puntos)
        std::abort();  // a point was lost or made up
    return 0;
}
