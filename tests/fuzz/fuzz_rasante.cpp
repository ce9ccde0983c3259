// Fuzz target: the vertical alignment file, read into a list and into a table sized as callers size it.
#include "FuzzFichero.h"

#include <vector>

#include "data/FicheroRasante.h"
#include "data/RegistrosFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.ras", datos, tamano);
    Vector<Ras_t> vertices;
    LeerVerticesRasante(vertices, ruta.c_str());
    // Callers size the table by the record count.
    const int n = ContarRegistros(ruta.c_str());
    if (n >= 0) {
        std::vector<Ras_t> tabla(n + 1);
        LeerFicheroRasante(tabla.data(), ruta.c_str(), n + 1);
    }
    double primero = 0.0, ultimo = 0.0;
    LeerPkExtremosRasante(ruta.c_str(), primero, ultimo);
    return 0;
}
