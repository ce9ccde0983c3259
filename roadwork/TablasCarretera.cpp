#include "roadwork/TablasCarretera.h"

#include <algorithm>

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "road/TablaEje.h"

int CargarEjeCarretera(std::vector<Eje_t>& eje, int* numEje, const int mensajeLectura[2])
{
    char ruta[256];
    if (!RutaEje(ruta, 1))
        return 0;
    *numEje = std::max(ContarRegistros(ruta), 0);
    eje.assign(static_cast<std::size_t>(*numEje) + 1, Eje_t{});
    if (!LeerEjeTabla(eje.data(), ruta)) {
        MensajeError(2, mensajeLectura[0], mensajeLectura[1]);
        return 0;
    }
    return 1;
}

int CargarRasanteCarretera(std::vector<Ras_t>& rasante, int* numRasante, const int mensajeLectura[2],
                           const int* mensajeProyecto)
{
    *numRasante = 0;
    rasante.clear();
    char ruta[256] = "";
    const int conRasante = LeerRutaProyecto(ruta, TIPO_RASANTE, ProyectoActual);
    if (conRasante < 0 && mensajeProyecto != nullptr) {
        MensajeError(2, mensajeProyecto[0], mensajeProyecto[1]);
        return 0;
    }
    if (conRasante != 1 || ruta[0] == '\0')
        return 1;
    const int n = std::max(ContarRegistros(ruta), 0);
    rasante.assign(static_cast<std::size_t>(n) + 1, Ras_t{});
    if (!LeerFicheroRasante(rasante.data(), ruta)) {
        MensajeError(2, mensajeLectura[0], mensajeLectura[1]);
        return 0;
    }
    *numRasante = n;
    return 1;
}

int CargarPeraltesCarretera(std::vector<Per_t>& peraltes, int* numPeraltes, const int mensajeLectura[2])
{
    *numPeraltes = 0;
    peraltes.clear();
    char ruta[256];
    if (!RutaPeraltes(ruta))
        return 0;
    const int n = std::max(ContarRegistros(ruta), 0);
    peraltes.assign(static_cast<std::size_t>(n) + 1, Per_t{});
    if (!LeerPeraltesTabla(peraltes.data(), ruta)) {
        MensajeError(2, mensajeLectura[0], mensajeLectura[1]);
        return 0;
    }
    *numPeraltes = n;
    return 1;
}
