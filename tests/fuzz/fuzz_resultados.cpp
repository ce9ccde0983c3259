// Fuzz target: the stake-out results file, read and searched for references.
#include "FuzzFichero.h"

#include "data/FicheroResultados.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.res", datos, tamano);
    char nota[256] = "";
    char mensaje[256] = "";
    Vector<PuntoRes_t> resultados;
    LeerFicheroResultados(resultados, ruta.c_str(), nota, mensaje);
    Vector<Cadena_t> nombres;
    ListarReferenciasResultados(nombres, ruta.c_str(), nota, mensaje);
    ListarReferenciasBaseResultados(nombres, ruta.c_str(), nota, mensaje);
    int vacio = 0;
    EsFicheroResultadosVacio(vacio, ruta.c_str(), nota, mensaje);
    return 0;
}
