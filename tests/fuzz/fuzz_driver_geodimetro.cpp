// Fuzz target: the label replies of the Geodimeter instruments, as bytes off
// the line: the 400 series' entries (ET_Tolvar) and the 600 series' RG
// exchange and triggered reading (ET_Quidan's, without its progress dialog).
#include "FuzzDriver.h"

#include <atomic>

#include "drivers/common/PuertoSerie.h"
#include "drivers/quidan/Medicion.h"

namespace {

namespace quidan = ostrel::drivers::quidan;

void LecturaAngular600()
{
    if (!ostrel::drivers::PuertoListo())
        return;
    double h = -1, v = -1;
    fuzz::ComprobarLectura(quidan::LeerEtiquetasAngulares(&h, &v), {h, v});
}

void LecturaCompleta600()
{
    if (!ostrel::drivers::PuertoListo())
        return;
    double h = -1, v = -1, d = 0;
    const std::atomic<bool> parar{false};
    fuzz::ComprobarLectura(quidan::MedirEtiquetas(&h, &v, &d, parar), {h, v, d});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    return fuzz::ProbarDriver(datos, tamano, {LecturaAngular600, LecturaCompleta600});
}
