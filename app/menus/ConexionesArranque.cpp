/*
 * Fits the dialogs and routines of the upper layers to the plain functions that lower layers call,
 * and registers them in ConectarServiciosPrograma. Control then runs the other way: a lower layer
 * calls its hook, and an adapter here opens the dialog and reduces the outcome to a simple result.
 * The adapters keep no state of their own; choices go back through the caller's buffers, and the
 * current project is read from its global. A hook must be registered before the code that relies
 * on it runs.
 */
#include "app/menus/ConexionesArranque.h"

#include <string>

#include "app/CVardockApp.h"
#include "app/Configuracion.h"
#include "app/dialogs/CTeClaRapidaDlg.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "cad/CBrenzCAD.h"
#include "common/VistasLeerPunto.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroRasante.h"
#include "data/FicheroSeccionesPk.h"
#include "data/LineasFichero.h"
#include "data/ListadosSeleccion.h"
#include "data/Proyecto.h"
#include "data/ReinicioEjecucion.h"
#include "data/SeleccionFichero.h"
#include "datamgmt/CDibujarPuntosDlg.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/GuardarListado.h"
#include "datamgmt/CProyectoDlg.h"
#include "exchange/ImportadorShape.h"
#include "exchange/InstalarImportadorDXF.h"
#include "instrument/CConfigEstacion.h"
#include "instrument/CInicioRobotizadaDlg.h"
#include "instrument/CLectManualDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/InicioEquipo.h"
#include "instrument/LecturaManual.h"
#include "instrument/LineaEstadoEquipo.h"
#include "platform/FileDialog.h"
#include "road/Rasante.h"
#include "road/TablaEje.h"
#include "stakeout/CadLeerPunto.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "survey/CConfigTomarDatosDlg.h"

namespace {

// Copies the request field by field into the platform's own structure, so the caller needs no
// platform type. The chosen path comes back through ruta, and the result becomes 1 or 0.
int DialogoFicheroSistema(const PeticionDialogoFichero& peticion, std::string& ruta)
{
    ostrel::platform::FileDialogRequest r;
    r.open = peticion.abrir;
    r.title = peticion.titulo;
    r.filter = peticion.filtro;
    r.default_extension = peticion.extension;
    r.folder = peticion.carpeta;
    r.confirm_overwrite = peticion.preguntarReemplazo;
    return ostrel::platform::RunFileDialog(r, ruta) ? 1 : 0;
}

int ArrancarInstrumento()
{
    // ConfigurarEstacionInicio goes in as a callback, which lets the start of the instrument ask
    // for settings without depending on that dialog. The result is passed back unchanged.
    return ArrancarEquipo(ConfigurarEstacionInicio);
}

int ElegirProyecto()
{
    CProyectoDlg proyecto;
    // The caller receives the closing code of the dialog itself, such as IDOK or IDCANCEL, not a 1
    // or 0.
    return static_cast<int>(proyecto.DoModal());
}

// A new or opened project starts with the drawing window's default view and
// every layer shown.
void OlvidarDibujo()
{
    CBrenzCAD::BorrarVistaEstatica(1);
    CBrenzCAD::OlvidarVisibilidadCapas();
}

void MostrarOpcionesEquipo()
{
    ConfigEquipoEstacion opciones;
    opciones.DoModal();
}

int ElegirPuntoEnListado(const char* ruta, Pun_t* elegido)
{
    return ElegirEnListado<CListadoPuntos>(ruta, elegido);
}

int ElegirBaseEnListado(const char* ruta, Bse_t* elegido)
{
    return ElegirEnListado<CListadoBases>(ruta, elegido);
}

// The bases listing of the orientation: the user may edit the file there,
// which is written back, and the row left chosen names the base.
int ElegirBaseOrientacion(const char* rutaBases, char* nombreElegido)
{
    CListadoBases listado(rutaBases);
    MostrarYGuardar(listado);
    // The range test also covers an empty listing: with 0 elements, even row 0 is rejected.
    // nombreElegido is then left untouched.
    if (listado.FilaActual < 0 || listado.FilaActual >= listado.Registros.NumElementos())
        return 0;
    CopiarTexto(nombreElegido, listado.Registros[listado.FilaActual].nombre, LONGITUD_NOMBRE_ORIENTACION);
    // A row with an empty name counts as no choice, although the buffer has been written by then.
    return nombreElegido[0] != '\0' ? 1 : 0;
}

// The full listing in choosing mode: the name of the point, base or set-up
// chosen, when the listing was accepted with one.
int ElegirEnListadoCompletoDlg(const char* ruta, int tipoListado, char* nombreElegido)
{
    CListadoCompletoDlg listado;
    // The file and the choosing mode have to be set before DoModal, which does not return until
    // the listing closes.
    listado.FijarFichero(tipoListado, ruta);
    listado.ActivarModoSeleccion();
    if (listado.DoModal() != IDOK)
        return 0;
    // Each kind of listing leaves its choice in a different member. Any type other than points or
    // stations is read as a base, so a new type needs its own case here.
    const char* nombre = tipoListado == LISTADO_PUNTOS       ? listado.PuntoElegido.nombre
                         : tipoListado == LISTADO_ESTACIONES ? listado.NombreEstacionElegida
                                                             : listado.BaseElegida.nombre;
    // One limit serves all three kinds: the size of a base's name field less one. The caller's
    // buffer must be sized for that, whatever kind it asks for.
    CopiarTexto(nombreElegido, nombre, sizeof listado.BaseElegida.nombre - 1);
    return nombreElegido[0] != '\0' ? 1 : 0;
}

void CapturarTeclaRapida(CWnd* padre)
{
    // Nothing is returned to the caller; whatever the capture leads to is the dialog's own
    // business.
    CTeClaRapidaDlg captura(padre);
    captura.DoModal();
}

const char* RutaProyectoActual()
{
    // Hands out the global's own text and not a copy, so a caller that keeps the pointer sees
    // later changes of project.
    return ProyectoActual;
}

} // namespace

void ConectarServiciosPrograma()
{
    ConectarLineaEstadoEquipo();
    FijarReinicioEjecucion(ReiniciarEjecucion);
    FijarDialogoFichero(DialogoFicheroSistema);
    InstalarImportadorDXF();
    InstalarImportadorShape();
    // Functions whose signature already fits their hook, like these two road calculations, are
    // registered directly; an adapter is needed only where a dialog or a result has to be
    // converted.
    FijarCalculoCurvaRasante(CalcularCurvaDesdeParametroTipo);
    FijarCalculoPuntoEje(CalcularPuntoPkDesplazamientoFichero);
    FijarReinicioDibujo(OlvidarDibujo);
    FijarDialogoLecturaManual(MostrarLecturaManual);
    FijarDialogoInicioRobotizada(MostrarInicioRobotizada);
    FijarOpcionesEquipoInicio(MostrarOpcionesEquipo);
    FijarDialogoOrientacionAngular(MostrarOrientacionAngular);
    FijarListadoBasesOrientacion(ElegirBaseOrientacion);
    FijarListadoPuntos(ElegirPuntoEnListado);
    FijarListadoBases(ElegirBaseEnListado);
    FijarListadoCompleto(ElegirEnListadoCompletoDlg);
    FijarDialogoDibujarPuntos(ElegirEnDibujoPuntos);
    FijarDialogoCadDesignar(DesignarElementoCad);
    FijarCapturaTeclaRapida(CapturarTeclaRapida);
    FijarAccionModoTrabajo(ModoTrabajo);

    ServiciosArranque servicios;
    servicios.ArrancarInstrumento = ArrancarInstrumento;
    servicios.ElegirProyecto = ElegirProyecto;
    servicios.ProyectoActual = RutaProyectoActual;
    // MostrarMenuInicio returns only when the user leaves the main window, so whatever follows
    // this service in start-up waits until then.
    servicios.MenuPrincipal = MostrarMenuInicio;
    FijarServiciosArranque(servicios);
}
