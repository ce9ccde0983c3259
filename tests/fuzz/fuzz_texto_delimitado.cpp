// Fuzz target: a delimited text of points (names, coordinates and codes
// split by tabs, semicolons, commas or blanks) imported through the
// conversion plug-in into a points file, as the file conversion calls it;
// a points file written is read back by the program.
#include "FuzzFichero.h"

#include <cstdio>

#include "platform/Files.h"

extern "C" int ImportarPuntos(const char* origen, const char* destino);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string texto = fuzz::EscribirEntrada("fuzz.txt", datos, tamano);
    const std::string puntos = fuzz::Carpeta() + "fuzz.pun";
    std::remove(puntos.c_str());
    if (ImportarPuntos(texto.c_str(), puntos.c_str())) {
        std::string contenido;
        ostrel::platform::ReadFileContents(puntos, contenido);
        fuzz::LeerPuntos("leido.pun", reinterpret_cast<const uint8_t*>(contenido.data()), contenido.size());
    }
    return 0;
}
