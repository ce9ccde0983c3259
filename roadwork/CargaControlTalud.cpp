#include "roadwork/CargaControlTalud.h"

#include <cstddef>

#include "app/CuadrosMensaje.h"
#include "calc/Utilidades.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "road/TablaEje.h"

namespace {

std::size_t Registros(int n) { return static_cast<std::size_t>(n > 0 ? n : 0) + 1; }

} // namespace

int CargarEjeControlTalud(Eje_t** eje, int* nEje)
{
    char ruta[256];
    if (!RutaEje(ruta, 1))
        return 0;
    *nEje = ContarRegistros(ruta);
    *eje = static_cast<Eje_t*>(ReservarMemoriaConAviso(Registros(*nEje), sizeof(Eje_t)));
    if (*eje == nullptr)
        return 0;
    if (*nEje <= 0 || !LeerEjeTabla(*eje, ruta)) {
        MensajeError(2, 8, 68);
        return 0;
    }
    return 1;
}

int CargarRasanteControlTalud(Ras_t** rasante, int* nRasante)
{
    char ruta[256] = {};
    if (LeerRutaProyecto(ruta, TIPO_RASANTE, ProyectoActual) < 0) {
        MensajeError(2, 7, 30);
        return 0;
    }
    if (ruta[0] == '\0')
        return 1;
    const int n = ContarRegistros(ruta);
    *rasante = static_cast<Ras_t*>(ReservarMemoriaConAviso(Registros(n), sizeof(Ras_t)));
    if (*rasante == nullptr)
        return 0;
    if (n <= 0 || !LeerFicheroRasante(*rasante, ruta)) {
        MensajeError(2, 7, 31);
        return 0;
    }
    *nRasante = n;
    return 1;
}
