// The drawing window's on-screen menu: the main menu with the standard
// options, the host's own, designation and measuring; the measuring menu that
// replaces it while measuring; and the callbacks every option runs.
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"
#include "cad/CBrenzcadCapasDlg.h"
#include "cad/CBrenzcadPropiedadesDlg.h"
#include "cad/CDatoListaDLG.h"

namespace {

// The pointer has to have been stored as a CBrenzCAD*, as the options added here with this do. The
// cast checks nothing, so an owner of another type would give undefined behaviour.
CBrenzCAD* DeVentana(void* propietario)
{
    return static_cast<CBrenzCAD*>(propietario);
}

// Callbacks run with the window's lock let go: one that opens a dialog would
// otherwise hold it for as long as the dialog stays open, and a worker that
// fills or draws the window would wait for the user.
void EjecutarOpciones(const Vector<COpcionMenu>& opciones)
{
    // Works on the caller's own list, so the callbacks run from it and not from the menu, which
    // they may switch while they run.
    for (int i = 0; i < opciones.NumElementos(); i++)
        opciones.ElementoConst(i).Ejecutar();
}

} // namespace

// The caller hands over the lock it holds. It comes back released after a press, but still held
// when there is no menu, so the caller must check before touching guarded state. The mutex is
// recursive: unlocking frees it only if the caller had locked it once.
void CBrenzCAD::PulsarEnMenu(const CPoint& punto, std::unique_lock<std::recursive_mutex>& cerrojo)
{
    if (m_menuActual == nullptr)
        return;
    // The highlight reaches the screen before the callbacks run, so the user sees the press even
    // if one of them takes long or opens a dialog.
    m_menuActual->ResaltarEnPunto(punto, this);
    MostrarPantalla();
    Vector<COpcionMenu> opciones;
    m_menuActual->PulsarEnPunto(punto, &opciones);
    // The options were collected under the lock; from here on only the local list is used.
    cerrojo.unlock();
    EjecutarOpciones(opciones);
}

void CBrenzCAD::CrearMenuPrincipal()
{
    Cerrojo cerrojo(m_cerrojo);
    m_menuPrincipal.CrearOpcionesPrincipales(this);
}

// Goes to the main menu whichever menu is showing. Options added before MostrarMenu are there when
// it lays the strip out.
int CBrenzCAD::AnadirOpcionMenu(int normal, int pulsado, FuncionMenuCAD funcion, void* propietario,
                                std::intptr_t argumento, int conmutable, int enGrupo)
{
    Cerrojo cerrojo(m_cerrojo);
    return m_menuPrincipal.AnadirOpcion(normal, pulsado, funcion, propietario, argumento, conmutable != 0,
                                        enGrupo != 0);
}

void CBrenzCAD::MostrarMenu()
{
    Cerrojo cerrojo(m_cerrojo);
    // Offered only with a host callback, because Designar does nothing without one.
    if (m_callbackDesignar != nullptr && m_ofrecerDesignar)
        m_menuPrincipal.AnadirOpcion(BMP_DESIGNAR, BMP_DESIGNAR_PULSADO, MenuDesignar, this, 0, true, true);
    if (!m_medirDesactivado)
        CrearMenuMedir();
    // The main menu last, so that its strip height holds for both menus.
    m_menuPrincipal.Disponer(this);
    m_menuActual = &m_menuPrincipal;
}

void CBrenzCAD::CrearMenuMedir()
{
    Cerrojo cerrojo(m_cerrojo);
    // The measuring menu doubles as the mark that this work is done: a second call adds neither
    // the option nor the menu again.
    if (m_menuMedir)
        return;
    m_menuPrincipal.AnadirOpcion(BMP_MEDIR, BMP_MEDIR_PULSADO, MenuMedir, this, 0, false, false);
    m_menuMedir = std::make_unique<MenuCAD>();
    m_menuMedir->CrearOpcionesMedir(this);
    m_menuMedir->Disponer(this);
}

void CBrenzCAD::MostrarMenuPrincipal()
{
    Cerrojo cerrojo(m_cerrojo);
    m_menuActual = &m_menuPrincipal;
    Redibujar();
}

// Enters measuring at once by pressing the option that takes points, as the user would. If
// measuring was never set up, the current menu stays and nothing is run.
void CBrenzCAD::MostrarMenuMedir()
{
    Vector<COpcionMenu> opciones;
    {
        Cerrojo cerrojo(m_cerrojo);
        if (!m_menuMedir)
            return;
        m_menuActual = m_menuMedir.get();
        Redibujar();
        m_menuMedir->PulsarOpcion(BMP_MEDIR_PUNTOS, &opciones);
    }
    EjecutarOpciones(opciones);
}

// Looks only in the menu showing now. TerminarMedicion therefore presses the measuring option
// before it returns to the main menu. With no menu the list stays empty and nothing runs.
void CBrenzCAD::PulsarOpcionMenu(int bitmapNormal)
{
    Vector<COpcionMenu> opciones;
    {
        Cerrojo cerrojo(m_cerrojo);
        if (m_menuActual != nullptr)
            m_menuActual->PulsarOpcion(bitmapNormal, &opciones);
    }
    EjecutarOpciones(opciones);
}

// Acts on the menu showing now, like DeshabilitarOpcionMenu, whereas FijarCallbackOpcionMenu looks
// in the main menu whichever is shown.
void CBrenzCAD::HabilitarOpcionMenu(int bitmapNormal)
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_menuActual != nullptr)
        m_menuActual->HabilitarOpcion(bitmapNormal);
}

void CBrenzCAD::DeshabilitarOpcionMenu(int bitmapNormal)
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_menuActual != nullptr)
        m_menuActual->DeshabilitarOpcion(bitmapNormal);
}

void CBrenzCAD::FijarCallbackOpcionMenu(int bitmapNormal, FuncionMenuCAD funcion, void* propietario,
                                        std::intptr_t argumento)
{
    Cerrojo cerrojo(m_cerrojo);
    m_menuPrincipal.FijarCallbackOpcion(bitmapNormal, funcion, propietario, argumento);
}

// Menu callbacks.

void CBrenzCAD::MenuZoomExtension(void* v, std::intptr_t) { DeVentana(v)->ZoomExtension(); }
// These static functions fit the callback type of the options: the owner comes back as the untyped
// first argument, and the second is not needed here.
void CBrenzCAD::MenuZoomVentana(void* v, std::intptr_t) { DeVentana(v)->ModoZoomVentana(); }
void CBrenzCAD::MenuAmpliarZoom(void* v, std::intptr_t) { DeVentana(v)->AmpliarZoomPaso(); }
void CBrenzCAD::MenuReducirZoom(void* v, std::intptr_t) { DeVentana(v)->ReducirZoomPaso(); }
void CBrenzCAD::MenuZoomPrevio(void* v, std::intptr_t) { DeVentana(v)->ZoomPrevio(); }
void CBrenzCAD::MenuDesplazar(void* v, std::intptr_t) { DeVentana(v)->ModoDesplazar(); }
void CBrenzCAD::MenuInfo(void* v, std::intptr_t) { DeVentana(v)->ConmutarModoInfo(); }
void CBrenzCAD::MenuDesignar(void* v, std::intptr_t) { DeVentana(v)->ConmutarModoDesignar(); }
void CBrenzCAD::MenuMedir(void* v, std::intptr_t) { DeVentana(v)->IniciarMedicion(); }
void CBrenzCAD::MenuBorrarUltimoPunto(void* v, std::intptr_t) { DeVentana(v)->BorrarUltimoPuntoMedido(); }
void CBrenzCAD::MenuCalcularMedicion(void* v, std::intptr_t) { DeVentana(v)->CalcularMedicion(); }
void CBrenzCAD::MenuTerminarMedicion(void* v, std::intptr_t) { DeVentana(v)->TerminarMedicion(); }

void CBrenzCAD::MenuConmutarSeguimiento(void* v, std::intptr_t)
{
    CBrenzCAD* ventana = DeVentana(v);
    ventana->FijarSeguimiento(!ventana->Seguimiento());
}

void CBrenzCAD::MenuLineaElastica(void* v, std::intptr_t)
{
    DeVentana(v)->FijarModo(MODO_LINEA_ELASTICA);
}

void CBrenzCAD::MenuMedirPuntos(void* v, std::intptr_t)
{
    CBrenzCAD* ventana = DeVentana(v);
    // Works as a switch: a first press starts measuring, a second one returns to panning. The
    // points already taken are not touched.
    ventana->FijarModo(ventana->Modo() == MODO_MEDIR ? MODO_DESPLAZAR : MODO_MEDIR);
    ventana->Pintar();
}

// The zooms of the measuring menu switch measuring off first (its option
// shows released); the measured points stay.
namespace {
// The mode is tested first because the option is a switch: pressing it while not measuring would
// turn measuring on. Going through the option instead of FijarModo keeps its look in step with the
// mode.
void DejarDeMedir(CBrenzCAD* ventana)
{
    if (ventana->Modo() == MODO_MEDIR)
        ventana->PulsarOpcionMenu(BMP_MEDIR_PUNTOS);
}
} // namespace

void CBrenzCAD::MenuMedirZoomExtension(void* v, std::intptr_t a)
{
    DejarDeMedir(DeVentana(v));
    MenuZoomExtension(v, a);
}

void CBrenzCAD::MenuMedirZoomVentana(void* v, std::intptr_t a)
{
    // DejarDeMedir tests the current mode, so it has to come before anything that may change it.
    DejarDeMedir(DeVentana(v));
    MenuZoomVentana(v, a);
}

void CBrenzCAD::MenuMedirAmpliarZoom(void* v, std::intptr_t a)
{
    DejarDeMedir(DeVentana(v));
    MenuAmpliarZoom(v, a);
}

void CBrenzCAD::MenuMedirReducirZoom(void* v, std::intptr_t a)
{
    DejarDeMedir(DeVentana(v));
    MenuReducirZoom(v, a);
}

void CBrenzCAD::MenuCapas(void* v, std::intptr_t)
{
    CBrenzCAD* ventana = DeVentana(v);
    // The dialog gets a parent only when the window really exists; GetParent needs a valid handle.
    CBrenzcadCapasDlg dlg(ventana->GetSafeHwnd() ? ventana->GetParent() : nullptr);
    if (!dlg.LeerCapas(ventana))
        return;
    // Read before the dialog writes its switches back, so that the later call can tell whether the
    // status layer changed.
    const bool estadoVisible = ventana->CapaEstadoVisible();
    dlg.DoModal();
    // Whatever the answer: the dialog's switches are written back.
    dlg.EscribirCapas(ventana);
    ventana->ReiniciarSiCambiaCapaEstado(estadoVisible);
    ventana->Redibujar();
}

void CBrenzCAD::MenuPropiedades(void* v, std::intptr_t)
{
    CBrenzCAD* ventana = DeVentana(v);
    CBrenzcadPropiedadesDlg dlg(ventana->GetSafeHwnd() ? ventana->GetParent() : nullptr);
    dlg.LeerPropiedades(ventana);
    // Unlike the layers dialog, anything but OK leaves the properties and the drawing as they
    // were.
    if (dlg.DoModal() != IDOK)
        return;
    dlg.EscribirPropiedades(ventana);
    ventana->Redibujar();
}

void CBrenzCAD::MenuFactor(void* v, std::intptr_t argumento)
{
    CBrenzCAD* ventana = DeVentana(v);
    CDatoListaDLG dlg(ventana->GetSafeHwnd() ? ventana->GetParent() : nullptr);
    dlg.FactorInicial = FactorVerticalProceso();
    if (dlg.DoModal() == IDOK) {
        // The factor is kept twice: in this window and for the process, from which the next dialog
        // takes its initial value.
        ventana->FijarFactorVertical(dlg.Factor);
        FijarFactorVerticalProceso(dlg.Factor);
    }
    // Whatever the answer, the drawing is read again at the window's factor.
    ventana->VaciarCapas();
    if (auto* cargador = reinterpret_cast<CargadorDatosCAD*>(argumento))
        cargador->CargarDatos();
    // Regenerar rebuilds the buffers and marks a regeneration as pending, during which Pintar does
    // not draw the layers. Redibujar clears that mark and draws them; the zoom comes last, when
    // the new items are in place.
    ventana->Regenerar();
    ventana->Redibujar();
    ventana->ZoomExtension();
}
