#include "roadwork/CargaControlTalud.h"

#include "app/CuadrosMensaje.h"
#include "roadwork/TablasCarretera.h"

int CargarEjeControlTalud(std::vector<Eje_t>& eje, int* nEje)
{
    static const int lectura[2] = {8, 68};
    if (!CargarEjeCarretera(eje, nEje, lectura))
        return 0;
    if (*nEje <= 0) {
        MensajeError(2, lectura[0], lectura[1]);
        return 0;
    }
    return 1;
}

int CargarRasanteControlTalud(std::vector<Ras_t>& rasante, int* nRasante)
{
    static const int lectura[2] = {7, 31}, proyecto[2] = {7, 30};
    if (!CargarRasanteCarretera(rasante, nRasante, lectura, proyecto))
        return 0;
    // A file named but holding no record.
    if (!rasante.empty() && *nRasante <= 0) {
        MensajeError(2, lectura[0], lectura[1]);
        return 0;
    }
    return 1;
}
