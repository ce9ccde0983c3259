/*
 * Builds the pop-up of instrument options for a measuring dialog and carries out the entry the
 * user picks. Each entry stores a callback together with the dialog, which comes back as an
 * untyped context pointer. The callbacks for tracking, prism search, settings and reference check
 * pause the dialog's status polling before they start and resume it afterwards. The working-mode
 * entry goes through a function pointer shared by the whole program, so it does nothing until
 * FijarAccionModoTrabajo has set one.
 */
#include "stakeout/MenuOpcionesEquipo.h"

#include <string>
#include <utility>

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/FicheroConfeq.h"
#include "instrument/InicioEquipo.h"
#include "platform/Clock.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/DialogoReplanteoEt.h"

namespace {

constexpr int IDC_LINEA_ESTACION = 1377;
constexpr DWORD MS_ANTES_REFERENCIA = 2000;
const char* const TEXTO_ACTIVAR_TRACKING = " Activar Tracking";

AccionModoTrabajo accionModoTrabajo = nullptr;

// The context must have been a CDialogoBRENZO* when it became void*. A pointer to a derived dialog
// has to be converted to that type first, because a cast from void* adjusts no address.
CDialogoBRENZO* Dialogo(void* contexto) { return static_cast<CDialogoBRENZO*>(contexto); }

bool TrackingActivo(CDialogoBRENZO* dlg) { return dlg->Linea()->trackingActivo.load() != 0; }

void OpcionActivarTracking(void* contexto, int)
{
    CDialogoBRENZO* dlg = Dialogo(contexto);
    dlg->PausarLecturaEstado();
    dlg->IniciarTracking();
    dlg->ReanudarLecturaEstado();
}

void OpcionLocalizarPrisma(void* contexto, int)
{
    CDialogoBRENZO* dlg = Dialogo(contexto);
    dlg->PausarLecturaEstado();
    // A stake-out dialog runs the search through its own BuscarPrisma; for another kind of dialog
    // the cast gives null and the driver function is called directly.
    if (auto* replanteo = dynamic_cast<DialogoReplanteoEt*>(dlg))
        replanteo->BuscarPrisma(EquipoLocalizarPrismaTracking);
    else
        EquipoLocalizarPrismaTracking();
    dlg->ReanudarLecturaEstado();
}

void OpcionCoordenadasObjetivo(void*, int)
{
    Punto3D medido, objetivo;
    PuntosReplanteo(&medido, &objetivo);
    MostrarCoordenadasObjetivo(objetivo);
}

void OpcionCoordenadasMedidas(void*, int)
{
    Punto3D medido, objetivo;
    PuntosReplanteo(&medido, &objetivo);
    MostrarCoordenadasMedidas(medido);
}

void OpcionConfigurarEquipo(void* contexto, int)
{
    CDialogoBRENZO* dlg = Dialogo(contexto);
    dlg->PausarLecturaEstado();
    ConfigurarEquipo(dlg);
    dlg->ReanudarLecturaEstado();
}

void OpcionReferencias(void* contexto, int)
{
    CDialogoBRENZO* dlg = Dialogo(contexto);
    dlg->PausarLecturaEstado();
    // Blocks the calling thread for two seconds, after the polling is paused and before the dialog
    // opens.
    Sleep(MS_ANTES_REFERENCIA);
    CLeaReferenciaDlg referencia(dlg);
    referencia.DoModal();
    // A circle the check could not confirm guides nothing from then on.
    if (auto* replanteo = dynamic_cast<DialogoReplanteoEt*>(dlg))
        replanteo->OlvidarGuiaSiNoOrientada();
    dlg->ReanudarLecturaEstado();
}

void OpcionModoTrabajo(void* contexto, int valor)
{
    if (accionModoTrabajo != nullptr)
        accionModoTrabajo(contexto, valor);
}

} // namespace

void OpcionAlturaJalon(void* contexto, int) { PedirAlturaJalon(Dialogo(contexto)); }

void OpcionPrecisionLectura(void* contexto, int)
{
    CDialogoBRENZO* dlg = Dialogo(contexto);
    // Tracking is stopped before the precision is asked for, and this function does not start it
    // again.
    if (EquipoTieneActivaTracking() && TrackingActivo(dlg))
        dlg->DetenerTracking();
    PedirPrecisionLectura(dlg);
}

AccionModoTrabajo FijarAccionModoTrabajo(AccionModoTrabajo accion)
{
    // Handing back the previous action lets a caller put it back later; null is accepted and turns
    // the entry into a no-op.
    return std::exchange(accionModoTrabajo, accion);
}

void MenuOpcionesEquipo(void* contexto, int valor)
{
    CDialogoBRENZO* dlg = Dialogo(contexto);
    const bool tracking = EquipoTieneActivaTracking() != 0;
    dlg->IniciarMenu();
    dlg->AnadirOpcionMenu(OPCION_TITULO, LeeMensaje(2, 0, 50), nullptr, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 33), OpcionAlturaJalon, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 34), OpcionPrecisionLectura, dlg, valor);
    if (tracking)
        dlg->AnadirOpcionMenu(OPCION_ORDEN, TEXTO_ACTIVAR_TRACKING, OpcionActivarTracking, dlg, valor);
    // Prism search needs both capabilities: a driver that can search but has no tracking does not
    // get the entry.
    if (tracking && EquipoTieneLocalizarPrismaTracking())
        dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 53), OpcionLocalizarPrisma, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 35), OpcionCoordenadasObjetivo, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 36), OpcionCoordenadasMedidas, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 0, 103), OpcionConfigurarEquipo, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 0, 111), OpcionReferencias, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, valor);
    // The joined text is a temporary that lives until this call ends, so its pointer is valid only
    // while AnadirOpcionMenu runs.
    dlg->AnadirOpcionMenu(OPCION_ORDEN, (std::string(" ") + LeeMensaje(2, 1, 47)).c_str(), OpcionModoTrabajo, dlg, 0);
    dlg->MostrarMenu();
}

void ConfigurarEquipo(CDialogoBRENZO* dlg)
{
    // Read before the settings run, so that the state restored at the end is the one the user had
    // on entry.
    const bool tracking = TrackingActivo(dlg);
    if (EquipoTieneConfEquipo()) {
        // When the driver's settings do not succeed, neither the station line nor tracking is
        // touched.
        if (!ConfigurarEquipoDriver())
            return;
    } else {
        ConfigEquipoEstacion opciones;
        // Once the options are accepted with prism reading off, a pole height left from before,
        // say 1.5, would still enter the reductions, so it is set to zero. Cancelling keeps it.
        if (opciones.DoModal() == IDOK && ConfiguracionActual.lecturaConPrisma == 0)
            AlturaPrisma = 0.0;
    }
    if (CWnd* linea = dlg->GetDlgItem(IDC_LINEA_ESTACION))
        MostrarInfoEstacion(linea);
    if (tracking) {
        dlg->IniciarTracking();
        dlg->ReanudarLecturaEstado();
    }
}
