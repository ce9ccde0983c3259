// Leica TC303: GSI online angles, distances and station set-up.
#include "drivers/common/Exportacion.h"
#include "drivers/gsi/Gsi.h"

using namespace ostrel::drivers;

namespace {

// The inverse of what AltaPrecision was last given: non-zero measures in the fine mode.
int PrecisionFina = 0;

} // namespace

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    return gsi::LecturaAngular(horizontal, vertical, false);
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    return gsi::LecturaCompleta(PrecisionFina ? "SET/161/0\r" : "SET/161/1\r", horizontal, vertical, distancia,
                                false);
}

// Stored for the next full reading; the program is told nothing was set.
ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = !activar;
    return 0;
}
