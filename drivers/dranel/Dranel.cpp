// Leica TC700 family with motorised functions: GSI online, prism search and turning.
#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/gsi/Gsi.h"
#include "platform/Clock.h"

using namespace ostrel::drivers;

namespace {

// What AltaPrecision was last given: non-zero measures in the fine mode.
int PrecisionFina = 0;

const VarianteAbreCom variante {};

} // namespace

ENTRADA_EXPORTADA int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,
                              int controlFlujo)
{
    return AbrirPuerto(puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo, variante);
}

ENTRADA_EXPORTADA int CierraCom()
{
    return CerrarPuerto();
}

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    return gsi::LecturaAngular(horizontal, vertical, true);
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    return gsi::LecturaCompleta(PrecisionFina ? "SET/161/0\r" : "SET/161/1\r", horizontal, vertical, distancia,
                                true);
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

// Stored for the next full reading; the program is told nothing was set.
ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = activar;
    return 0;
}

ENTRADA_EXPORTADA int DirectReflect(int modo)
{
    EscribirBytes(modo ? "SET/102/1" : "SET/102/0", 9);
    Sleep(300);
    return 1;
}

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
