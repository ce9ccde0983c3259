// The instrument tools and information pop-up.
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Clock.h"

namespace {

constexpr DWORD PAUSA_ENVIO_MS = 1000;

// Sends the instrument height and then the station's coordinates; the two
// sends report their own failures.
void EnviarEstacionEquipo(void*, int)
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 1))
        return;
    if (!EquipoEnviaAlturaAparato(AlturaAparato))
        return;
    Sleep(PAUSA_ENVIO_MS);
    const double estacion[3] = {EstacionX, EstacionY, EstacionZ};
    if (EquipoEnviaCoordsBase(estacion))
        MensajeInformacion(2, 8, 58);
}

const EntradaMenu MENU_UTILIDADES[] = {
    {TITULO, Catalogo(2, 0, 110)},
    {ORDEN, Catalogo(2, 0, 111), AccionNoDisponible},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 112), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 113), EnviarEstacionEquipo},
    {ORDEN, Catalogo(2, 0, 114), AccionNoDisponible},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 117), AccionNoDisponible},
};

} // namespace

void MenuUtilidades(void* ventana, int)
{
    MostrarMenuTabla(static_cast<CDialogoBRENZO*>(ventana), MENU_UTILIDADES);
}
