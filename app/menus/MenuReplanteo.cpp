// The stake-out pop-up: the station set-up and the four stake-out features,
// each of which needs an oriented station with known coordinates.
#include "app/menus/AccionesMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "app/menus/VentanaMenu.h"
#include "instrument/EstacionLibreta.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "stakeout/CReplanteoInterEntDatos.h"
#include "stakeout/CReplanteoPNormalesDLG.h"

namespace {

bool EstacionLista()
{
    // The path that the check fills in is not used here; the call is made for its verdict alone.
    // Each of the four stake-outs asks before building its dialog, so without a ready station no
    // dialog is created.
    char ruta[256];
    return ComprobarAntesDeMedir(ruta, 1) != 0;
}

void ReplanteoPuntos(void* contexto, int)
{
    if (!EstacionLista())
        return;
    CRepPuntosEntDtDlg entrada(Ventana(contexto));
    entrada.DoModal();
    // The remote reading is stopped only after the dialog has closed, however it was closed, since
    // the result of DoModal is not looked at.
    DetenerLecturaRemota();
    ActualizarTituloMenu(Ventana(contexto));
}

void PuntosNormales(void* contexto, int)
{
    if (!EstacionLista())
        return;
    CReplanteoPNormalesDLG entrada(Ventana(contexto));
    entrada.DoModal();
    DetenerLecturaRemota();
    ActualizarTituloMenu(Ventana(contexto));
}

// Leaving the points-on-a-line dialog never stops a remote instrument.
void PuntosEnLinea(void* contexto, int)
{
    if (!EstacionLista())
        return;
    CReplanteoPNormalesDLG entrada(Ventana(contexto));
    // The same dialog serves normal points and points on a line; the mode has to be set before
    // DoModal, while the dialog is not yet running.
    entrada.FijarModoLinea();
    entrada.DoModal();
    ActualizarTituloMenu(Ventana(contexto));
}

void ReplanteoInterseccionLineas(void* contexto, int)
{
    if (!EstacionLista())
        return;
    CReplanteoInterEntDatos entrada(Ventana(contexto));
    entrada.DoModal();
    DetenerLecturaRemota();
    ActualizarTituloMenu(Ventana(contexto));
}

// MenuAnteriorReplanteo fetches rows 4 to 7 by number. The heading, the set-up and the separator
// take 1 to 3, so a row added above the stake-outs would shift them all.
const EntradaMenu MENU_REPLANTEO[] = {
    {TITULO, Catalogo(2, 0, 50)},
    {ORDEN, Catalogo(2, 0, 41), OrientarEstacion},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 51), ReplanteoPuntos},
    {ORDEN, Catalogo(2, 0, 52), PuntosNormales},
    {ORDEN, Catalogo(2, 0, 53), PuntosEnLinea},
    {ORDEN, Catalogo(2, 0, 54), ReplanteoInterseccionLineas},
};

} // namespace

void MenuReplanteo(void* ventana, int)
{
    MostrarMenuTabla(static_cast<CDialogoBRENZO*>(ventana), MENU_REPLANTEO);
}

FuncionBoton AccionMenuReplanteo(int entrada)
{
    return AccionEntrada(MENU_REPLANTEO, entrada);
}
