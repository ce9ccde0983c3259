// Fuzz target: the project file, read whole and asked for its paths and lists.
#include "FuzzFichero.h"

#include "data/FicheroProyecto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.prj", datos, tamano);
    FicheroProyecto proyecto;
    int tipo = 0;
    proyecto.LeerVersion(ruta.c_str());
    proyecto.LeerTipo(tipo, ruta.c_str());
    proyecto.Leer(ruta.c_str());
    RutasProyecto_t rutas;
    proyecto.LeerRutas(rutas, ruta.c_str());
    Vector<Cadena_t> lista;
    proyecto.LeerListaTransversales(lista, ruta.c_str());
    proyecto.LeerListaImagenes(lista, ruta.c_str());
    proyecto.LeerListaShapes(lista, ruta.c_str());
    char valor[257];
    for (int t = 0; t < 15; ++t)
        proyecto.LeerRuta(valor, t, ruta.c_str());
    return 0;
}
