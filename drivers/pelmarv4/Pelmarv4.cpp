// Topcon GTS instruments, basic: angles, distances, circle setting and station data.
#include <cstdio>
#include <cstring>

#include "drivers/common/Exportacion.h"
#include "drivers/common/Gts.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/common/TramaTopcon.h"

using namespace ostrel::drivers;
using namespace ostrel::drivers::gts;

namespace {

// The inverse of what AltaPrecision was last given: 1 picks the other distance mode.
int PrecisionFina = 0;

} // namespace

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    if (!PuertoListo())
        return 0;
    char linea[LIMITE_LINEA + 1];
    Orden("C");
    int resultado = LeerLineaAngulos(horizontal, vertical, ReglaAngulos::Simple, linea);
    TerminarLectura();
    return resultado;
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    if (!PuertoListo())
        return 0;
    char linea[LIMITE_LINEA + 1];
    Orden("C");
    if (!LeerLineaAngulos(horizontal, vertical, ReglaAngulos::Simple, linea))
        return 0;
    Orden(PrecisionFina ? "Z41" : "Z44");
    Orden("C");
    const int resultado = LeerLineaDistancia(distancia);
    TerminarLectura();
    return resultado;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    // Seven digits in all.
    return FijarCirculo(horizontal, [](double a) { return a < 10 ? "J+00%dg" : a < 100 ? "J+0%dg" : "J+%dg"; });
}

ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = !activar;
    return 1;
}
