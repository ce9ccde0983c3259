// The motorised entries of the GSI online libraries that turn and search.
#include "drivers/common/Exportacion.h"
#include "drivers/gsi/Gsi.h"

using namespace ostrel::drivers;

ENTRADA_EXPORTADA int BusquedaPrisma(double* horizontal, double* vertical)
{
    return gsi::BusquedaPrisma(horizontal, vertical);
}

ENTRADA_EXPORTADA int Posicionar(double horizontal, double vertical, int, int)
{
    return gsi::Posicionar(horizontal, vertical);
}

ENTRADA_EXPORTADA int EsRobotizada()
{
    return 1;
}

ENTRADA_EXPORTADA int SoportaBusquedaPrisma() __attribute__((alias("EsRobotizada")));
