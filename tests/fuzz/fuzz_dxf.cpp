// Fuzz target: a DXF drawing converted into its intermediate file, as the
// project's drawings are imported, its version read, and the intermediate
// file loaded into a drawing window and shown. A conversion that answers 1
// leaves a whole intermediate file, every real of it within the project's
// coordinates, that the window loads; one that answers 0 says why.
#include "FuzzFichero.h"

#include <cstdio>
#include <cstdlib>

#include "cad/CBrenzCAD.h"
#include "exchange/FicheroIntermedioDXF.h"
#include "exchange/ImportadorDXF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string dxf = fuzz::EscribirEntrada("fuzz.dxf", datos, tamano);
    const std::string intermedio = RutaIntermediaDXF(dxf.c_str());
    std::remove(intermedio.c_str());
    ImportadorDXF importador;
    importador.LeerVersion(dxf.c_str());
    char mensaje[LONGITUD_MENSAJE_DXF] = "";
    if (!importador.ConvertirDXF(dxf.c_str(), mensaje)) {
        if (mensaje[0] == '\0')
            std::abort();
        return 0;
    }
    // What the conversion wrote passes the intermediate file's reader whole.
    DestinoIntermedioDXF nada;
    if (!LeerIntermedioDXF(intermedio, nada))
        std::abort();
    auto ventana = fuzz::NuevaVentana();
    if (!importador.CargarEnCAD(dxf.c_str(), ventana.get(), nullptr, 0, nullptr))
        std::abort();
    fuzz::MostrarDibujo(*ventana);
    return 0;
}
