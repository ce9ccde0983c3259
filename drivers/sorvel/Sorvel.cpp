// Leica TC800 family: GSI online with measuring types, laser pointer, prism search and turning.
#include "drivers/common/Exportacion.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/gsi/Gsi.h"

using namespace ostrel::drivers;

namespace {

// Measuring type 0..3 sent before every full reading.
int TipoMedida = 1;

} // namespace

// Sends and keeps a measuring type 0..3; any other sends nothing and keeps the last.
void FijarTipoMedida(int tipo)
{
    if (tipo < 0 || tipo > 3)
        return;
    EscribirBytes(gsi::ComandosTipoMedida[tipo], 10);
    TipoMedida = tipo;
}

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    return gsi::LecturaAngular(horizontal, vertical, true);
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    return gsi::LecturaCompleta(gsi::ComandosTipoMedida[TipoMedida], horizontal, vertical, distancia, true);
}

ENTRADA_EXPORTADA int AltaPrecision(int tipo)
{
    FijarTipoMedida(tipo);
    return 1;
}

ENTRADA_EXPORTADA int DirectReflect(int tipo)
{
    FijarTipoMedida(tipo);
    return 1;
}

ENTRADA_EXPORTADA int PunteroLaser(int activar)
{
    EscribirBytes(activar ? "SET/36/1\r" : "SET/36/0\r", 9);
    return 1;
}
