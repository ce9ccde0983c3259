// The entries both GTS libraries share as they stand: the port, the
// Bluetooth switch and the station data.
#include "drivers/common/Exportacion.h"
#include "drivers/common/Gts.h"
#include "drivers/common/PuertoSerie.h"

using namespace ostrel::drivers;

ENTRADA_EXPORTADA int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                              int controlFlujo)
{
    static const VarianteAbreCom variante {.honraBluetooth = true};
    return AbrirPuerto(puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo, variante);
}

ENTRADA_EXPORTADA int CierraCom()
{
    return CerrarPuerto();
}

ENTRADA_EXPORTADA int ConexionBluetooth(int activar)
{
    ModoBluetooth = activar;
    return 1;
}

ENTRADA_EXPORTADA int EnviaCoordsBase(double x, double y, double z)
{
    return gts::EnviarCoordenadasBase(x, y, z);
}

ENTRADA_EXPORTADA int EnviaAlturaAparato(double altura)
{
    return gts::EnviarAlturaAparato(altura);
}
