// Fuzz target: the next point name proposed from a points file, and the
// highest point number of a field book, whatever the names hold; the next
// number with the field book is past every number either file takes.
#include "FuzzFichero.h"

#include <cstdlib>
#include <cstring>

#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string puntos = fuzz::EscribirEntrada("fuzz.pun", datos, tamano);
    Pun_t punto;
    // A name exactly when a number is left, and one that fits.
    const int hay = SiguienteNombrePunto(punto, puntos.c_str());
    if (hay != (punto.nombre[0] != '\0' ? 1 : 0) || std::strlen(punto.nombre) >= sizeof punto.nombre)
        std::abort();
    const std::string libreta = fuzz::EscribirEntrada("fuzz.lea", datos, tamano);
    Vector<Lev_t> registros;
    LeerFicheroLevantamiento(registros, libreta.c_str());
    if (MayorNumeroPuntoLevantamiento(registros) < 0)
        std::abort();
    // The book's point lines that do not read count too, never fewer; a
    // book on a disk that answers reads whole, whatever it holds.
    int mayorLibreta = 0;
    if (!MayorNumeroPuntoFicheroLevantamiento(libreta.c_str(), mayorLibreta) ||
        mayorLibreta < MayorNumeroPuntoLevantamiento(registros))
        std::abort();
    const int solo = SiguienteNumeroFicheroPuntos(puntos.c_str());
    const int conLibreta = SiguienteNumeroFicheroPuntos(puntos.c_str(), libreta.c_str());
    if (conLibreta != 0 && (solo == 0 || conLibreta < solo || conLibreta <= mayorLibreta))
        std::abort();
    return 0;
}
