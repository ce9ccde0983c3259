// Fuzz target: the replies of the Topcon GTS instruments (ET_Pelmar), as
// bytes off the line, and the data line under the simple angle rule of the
// basic GTS library.
#include "FuzzDriver.h"

#include "drivers/common/Gts.h"
#include "drivers/common/PuertoSerie.h"

namespace {

namespace gts = ostrel::drivers::gts;

// The basic library's angle reading.
void LecturaReglaSimple()
{
    if (!ostrel::drivers::PuertoListo())
        return;
    char linea[gts::LIMITE_LINEA + 1];
    double h = -1, v = -1;
    gts::Orden("C");
    fuzz::ComprobarLectura(gts::LeerLineaAngulos(&h, &v, gts::ReglaAngulos::Simple, linea), {h, v});
    gts::TerminarLectura();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    return fuzz::ProbarDriver(datos, tamano, {LecturaReglaSimple});
}
