// Fuzz target: the alignment table, read into a list and into a table sized as callers size it.
#include "FuzzFichero.h"

#include <vector>

#include "data/RegistrosFichero.h"
#include "road/TablaEje.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.eje", datos, tamano);
    Vector<Eje_t> eje;
    LeerFicheroEje(eje, ruta.c_str());
    const int n = ContarRegistros(ruta.c_str());
    if (n >= 0) {
        std::vector<Eje_t> tabla(n + 1);
        LeerEjeTabla(tabla.data(), ruta.c_str(), static_cast<int>(tabla.size()));
        CargarFicheroEje(tabla.data(), ruta.c_str(), static_cast<int>(tabla.size()));
    }
    double primero = 0.0, ultimo = 0.0;
    LeerPkExtremosEje(ruta.c_str(), &primero, &ultimo);
    return 0;
}
