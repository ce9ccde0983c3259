// The calculations pop-up. Its tools are not in the program yet; the two
// entries that follow the loaded instrument come and go with it.
#include "app/NoDisponible.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"

namespace {

void AnalisisPuntos(void* contexto, int)
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 1))
        return;
    MensajeNoDisponible();
    ActualizarTituloMenu(static_cast<CDialogoBRENZO*>(contexto));
}

void AlturaRemota(void* contexto, int)
{
    MensajeNoDisponible();
    ActualizarTituloMenu(static_cast<CDialogoBRENZO*>(contexto));
}

void Escanear(void*, int)
{
    char ruta[256];
    if (ComprobarAntesDeMedir(ruta, 1))
        MensajeNoDisponible();
}

int SinModoRemoto()
{
    return EquipoTieneSoportaRC2() ? 0 : 1;
}

int RobotizadaPorCable()
{
    return EquipoEsRobotizada() && !EquipoTieneSoportaRC2() ? 1 : 0;
}

const EntradaMenu MENU_CALCULOS[] = {
    {TITULO, Catalogo(2, 0, 80)},
    {ORDEN, Catalogo(2, 0, 82), AnalisisPuntos},
    {ORDEN, Catalogo(2, 0, 83), AlturaRemota, SinModoRemoto},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 84), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 85), AccionNoDisponible},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 87), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 88), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 89), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 90), AccionNoDisponible},
    {ORDEN, Catalogo(2, 10, 51), Escanear, RobotizadaPorCable},
};

} // namespace

void MenuCalculos(void* ventana, int)
{
    MostrarMenuTabla(static_cast<CDialogoBRENZO*>(ventana), MENU_CALCULOS);
}
