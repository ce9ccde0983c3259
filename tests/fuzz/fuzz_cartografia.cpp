// Fuzz target: the cartography file built from a DXF drawing, as the
// cartography views have it: read, written beside the project, read back
// and loaded into a view. A drawing that is taken always gives a file that
// reads back whole.
#include "FuzzFichero.h"

#include <cstdio>
#include <cstdlib>

#include "common/VistaDibujo.h"
#include "data/Proyecto.h"
#include "exchange/Cartografia.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string dxf = fuzz::EscribirEntrada("fuzz.dxf", datos, tamano);
    std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sfuzz.prj", fuzz::Carpeta().c_str());
    std::remove(Cartografia::Ruta().c_str());
    Cartografia dibujo;
    std::snprintf(dibujo.dxf, sizeof dibujo.dxf, "%s", dxf.c_str());
    if (!dibujo.LeerDXF())
        return 0;
    if (!dibujo.Guardar())
        std::abort();
    Cartografia leida;
    if (!leida.Leer() || !leida.LeerCapas())
        std::abort();
    VistaDibujo vista;
    if (!leida.CargarDibujo(&vista))
        std::abort();
    return 0;
}
