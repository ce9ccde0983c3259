// The entries every GSI online library exports alike: the port and the
// station set-up. Compiled into each of them.
#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/gsi/Gsi.h"

using namespace ostrel::drivers;

ENTRADA_EXPORTADA int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                              int controlFlujo)
{
    return AbrirPuerto(puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo, VarianteAbreCom {});
}

ENTRADA_EXPORTADA int CierraCom()
{
    return CerrarPuerto();
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    return gsi::OrientaAparato(horizontal);
}

ENTRADA_EXPORTADA int EnviaCoordsBase(double x, double y, double z)
{
    return gsi::EnviaCoordsBase(x, y, z);
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double altura)
{
    return gsi::EnviaAlturaAparato(altura);
}
