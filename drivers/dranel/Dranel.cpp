// Leica TC700 family with motorised functions: GSI online, prism search and turning.
#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/gsi/Gsi.h"
#include "platform/Clock.h"

using namespace ostrel::drivers;

namespace {

// What AltaPrecision was last given: non-zero measures in the fine mode.
int PrecisionFina = 0;

} // namespace

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    return gsi::LecturaAngular(horizontal, vertical, true);
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    return gsi::LecturaCompleta(PrecisionFina ? "SET/161/0\r" : "SET/161/1\r", horizontal, vertical, distancia,
                                true);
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
