// Fuzz target: the field book, read into a list, its set-ups completed and its records read one by one.
#include "FuzzFichero.h"

#include <vector>

#include "data/FicheroLevantamiento.h"
#include "data/RegistrosFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.lea", datos, tamano);
    Vector<Lev_t> registros;
    if (LeerFicheroLevantamiento(registros, ruta.c_str()))
        CompletarDatosEstaciones(registros);
    const int n = ContarRegistrosLevantamiento(ruta.c_str());
    const int lineas = ContarRegistros(ruta.c_str());
    if (lineas >= 0) {
        std::vector<Lev_t> tabla(lineas + 1);
        LeerFicheroLevantamientoTabla(tabla.data(), ruta.c_str(), lineas + 1);
    }
    Lev_t registro;
    for (int i = 0; i < n && i < 64; ++i)
        LeerRegistroLevantamiento(ruta.c_str(), i, registro);
    LeerUltimaEstacion(ruta.c_str(), registro);
    return 0;
}
