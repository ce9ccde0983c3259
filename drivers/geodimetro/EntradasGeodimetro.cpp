// The entries both Geodimeter label libraries export alike. Compiled into each of them.
#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"

using namespace ostrel::drivers;

namespace {

// Stored for the program; neither series is told.
int PrecisionFina = 0;

} // namespace

ENTRADA_EXPORTADA int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                              int controlFlujo)
{
    return AbrirPuerto(puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo, VarianteAbreCom {});
}

ENTRADA_EXPORTADA int CierraCom()
{
    return CerrarPuerto();
}

ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = activar;
    return 0;
}
