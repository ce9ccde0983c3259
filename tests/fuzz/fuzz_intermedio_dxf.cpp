// Fuzz target: the intermediate file of a DXF drawing as the drawing window
// may find it beside a drawing that is gone (a project copied without its
// drawing), or a file of that name of another kind: it is loaded whole into
// the window and drawn, or nothing of it reaches the window.
#include "FuzzFichero.h"

#include <cstdlib>

#include "cad/CBrenzCAD.h"
#include "exchange/ImportadorDXF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    fuzz::EscribirEntrada("fuzz.bin", datos, tamano);
    const std::string dxf = fuzz::Carpeta() + "fuzz.dxf";
    auto ventana = fuzz::NuevaVentana();
    const int elementos = ventana->NumElementos();
    const int vertices = ventana->NumVertices();
    const int capas = ventana->Capas().NumCapas();
    if (!ImportadorDXF().CargarEnCAD(dxf.c_str(), ventana.get(), nullptr, 0, nullptr)) {
        if (ventana->NumElementos() != elementos || ventana->NumVertices() != vertices
            || ventana->Capas().NumCapas() != capas)
            std::abort();
        return 0;
    }
    fuzz::MostrarDibujo(*ventana);
    return 0;
}
