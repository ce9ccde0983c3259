// The entries both Sokkia SET libraries export alike: the port and the
// Bluetooth switch. Compiled into each of them; each library says how its
// port opens over Bluetooth.
#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/sokkia/Sokkia.h"

using namespace ostrel::drivers;

ENTRADA_EXPORTADA int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                              int controlFlujo)
{
    return AbrirPuerto(puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo, sokkia::VarianteAbreComSet);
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
