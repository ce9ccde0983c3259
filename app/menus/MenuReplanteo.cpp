// The stake-out pop-up: the station set-up and the four stake-out features,
// each of which needs an oriented station with known coordinates.
#include "app/NoDisponible.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "instrument/EstacionLibreta.h"
#include "stakeout/ReplanteoPuntoElegido.h"

namespace {

// The line stake-outs are not in the program yet: the guard runs as it will.
bool GuardaReplanteo()
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 1))
        return false;
    MensajeNoDisponible();
    return true;
}

void ReplanteoPuntos(void* contexto, int)
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 1))
        return;
    auto* ventana = static_cast<CDialogoBRENZO*>(contexto);
    ReplantearPuntosElegidos(ventana);
    DetenerLecturaRemota();
    ActualizarTituloMenu(ventana);
}

void ReplanteoConParada(void* contexto, int)
{
    if (!GuardaReplanteo())
        return;
    DetenerLecturaRemota();
    ActualizarTituloMenu(static_cast<CDialogoBRENZO*>(contexto));
}

// Leaving the points-on-a-line dialog never stops a remote instrument.
void ReplanteoEnLinea(void* contexto, int)
{
    if (GuardaReplanteo())
        ActualizarTituloMenu(static_cast<CDialogoBRENZO*>(contexto));
}

const EntradaMenu MENU_REPLANTEO[] = {
    {TITULO, Catalogo(2, 0, 50)},
    {ORDEN, Catalogo(2, 0, 41), OrientarEstacion},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 51), ReplanteoPuntos},
    {ORDEN, Catalogo(2, 0, 52), ReplanteoConParada},
    {ORDEN, Catalogo(2, 0, 53), ReplanteoEnLinea},
    {ORDEN, Catalogo(2, 0, 54), ReplanteoConParada},
};

} // namespace

void MenuReplanteo(void* ventana, int)
{
    MostrarMenuTabla(static_cast<CDialogoBRENZO*>(ventana), MENU_REPLANTEO);
}
