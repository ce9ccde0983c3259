#include "app/menus/ConexionesArranque.h"

#include <string>

#include "app/CVardockApp.h"
#include "app/Configuracion.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/Pendientes.h"
#include "cad/CBrenzCAD.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroRasante.h"
#include "data/FicheroSeccionesPk.h"
#include "data/Proyecto.h"
#include "data/ReinicioEjecucion.h"
#include "data/SeleccionFichero.h"
#include "datamgmt/CProyectoDlg.h"
#include "instrument/CConfigEstacion.h"
#include "instrument/CInicioRobotizadaDlg.h"
#include "instrument/CLectManualDlg.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/InicioEquipo.h"
#include "instrument/LecturaManual.h"
#include "platform/FileDialog.h"
#include "road/Rasante.h"
#include "road/TablaEje.h"

namespace {

int DialogoFicheroSistema(const PeticionDialogoFichero& peticion, std::string& ruta)
{
    ostrel::platform::FileDialogRequest r;
    r.open = peticion.abrir;
    r.title = peticion.titulo;
    r.filter = peticion.filtro;
    r.default_extension = peticion.extension;
    r.folder = peticion.carpeta;
    return ostrel::platform::RunFileDialog(r, ruta) ? 1 : 0;
}

int ArrancarInstrumento()
{
    return ArrancarEquipo(ConfigurarEstacionInicio);
}

int ElegirProyecto()
{
    CProyectoDlg proyecto;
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

const char* RutaProyectoActual()
{
    return ProyectoActual;
}

} // namespace

void ConectarServiciosPrograma()
{
    FijarReinicioEjecucion(ReiniciarEjecucion);
    FijarDialogoFichero(DialogoFicheroSistema);
    FijarConversorDXF(ConversorDXFPendiente);
    FijarCalculoCurvaRasante(CalcularCurvaDesdeParametroTipo);
    FijarCalculoPuntoEje(CalcularPuntoPkDesplazamientoFichero);
    FijarReinicioDibujo(OlvidarDibujo);
    FijarDialogoLecturaManual(MostrarLecturaManual);
    FijarDialogoInicioRobotizada(MostrarInicioRobotizada);
    FijarOpcionesEquipoInicio(MostrarOpcionesEquipo);
    FijarDialogoOrientacionAngular(OrientacionAngularPendiente);

    ServiciosArranque servicios;
    servicios.ArrancarInstrumento = ArrancarInstrumento;
    servicios.ElegirProyecto = ElegirProyecto;
    servicios.ProyectoActual = RutaProyectoActual;
    servicios.MenuPrincipal = MostrarMenuInicio;
    FijarServiciosArranque(servicios);
}
