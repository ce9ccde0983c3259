// The instrument tools and information pop-up.
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/dialogs/CAcercaDeDlg.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/CConfigDLG.h"
#include "app/menus/MenusAnteriores.h"
#include "app/menus/MenusPrincipales.h"
#include "instrument/CInfoSisDlg.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/CLecturaDlg.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Clock.h"

namespace {

constexpr DWORD PAUSA_ENVIO_UTILIDADES_MS = 1000;

// A dialog of the tools run with the main window as its parent.
template <class Dialogo>
void Mostrar(void* ventana, int)
{
    Dialogo dialogo(static_cast<CDialogoBRENZO*>(ventana));
    dialogo.DoModal();
}

} // namespace

// Sends the instrument height and then the station's coordinates; the two
// sends report their own failures.
void EnviarEstacionEquipo(void*, int)
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 1))
        return;
    if (!EquipoEnviaAlturaAparato(AlturaAparato))
        return;
    Sleep(PAUSA_ENVIO_UTILIDADES_MS);
    const double estacion[3] = {EstacionX, EstacionY, EstacionZ};
    if (EquipoEnviaCoordsBase(estacion))
        MensajeInformacion(2, 8, 58);
}

namespace {

void PaginaUtilidades(void*, int)
{
    CConfigDLG pagina;
    pagina.DoModal();
}

const EntradaMenu MENU_UTILIDADES[] = {
    {TITULO, Catalogo(2, 0, 110)},
    {ORDEN, Catalogo(2, 0, 111), Mostrar<CLeaReferenciaDlg>},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 112), Mostrar<CLecturaDlg>},
    {ORDEN, Catalogo(2, 0, 113), EnviarEstacionEquipo},
    {ORDEN, Catalogo(2, 0, 114), Mostrar<CInfoSisDlg>},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 117), Mostrar<CAcercaDeDlg>},
    // The older menus, through which alone the road, alignment and cross
    // section features are reached.
    {SEPARADOR},
    {SUBMENU, Literal("Menús anteriores")},
    {ORDEN, Literal(" Proyecto"), MenuAnteriorProyecto},
    {ORDEN, Literal(" Teclear"), MenuAnteriorTeclear},
    {ORDEN, Literal(" Utilidades / Herramientas"), MenuAnteriorUtilidades},
    {ORDEN, Literal(" Estación Total"), MenuAnteriorEstacion},
    {ORDEN, Literal(" Levantamiento"), MenuAnteriorLevantamiento},
    {ORDEN, Literal(" Replanteo"), MenuAnteriorReplanteo},
    {ORDEN, Literal(" Página de utilidades"), PaginaUtilidades},
    {FIN_SUBMENU, Literal("Menús anteriores")},
};

} // namespace

void MenuUtilidades(void* ventana, int)
{
    MostrarMenuTabla(static_cast<CDialogoBRENZO*>(ventana), MENU_UTILIDADES);
}

FuncionBoton AccionMenuUtilidades(int entrada)
{
    return AccionEntrada(MENU_UTILIDADES, entrada);
}
