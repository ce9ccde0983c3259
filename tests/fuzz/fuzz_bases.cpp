// Fuzz target: the bases file, read into a list and record by record.
#include "FuzzFichero.h"

#include <vector>

#include "data/FicheroBases.h"
#include "data/RegistrosFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.bse", datos, tamano);
    Vector<Bse_t> bases;
    LeerFicheroBases(bases, ruta.c_str());
    const int n = ContarRegistros(ruta.c_str());
    if (n >= 0) {
        // Callers size the table by the record count, plus one.
        std::vector<Bse_t> tabla(n + 1);
        LeerFicheroBasesTabla(tabla.data(), ruta.c_str(), n + 1);
    }
    Bse_t base;
    for (int i = 0; i < n && i < 64; ++i)
        LeerRegistro(ruta.c_str(), TIPO_BASES, &base, i);
    return 0;
}
