// The configuration pop-up: the settings dialogs and the project's codes
// library. Settings dialogs leave the configuration file as the user saved
// it, and the program takes it up again afterwards.
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/NoDisponible.h"
#include "app/Rutas.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/FicherosProyectoMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/ComponentesProyecto.h"
#include "instrument/CConfig9000ADlg.h"
#include "instrument/CConfigEstacion.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/FicheroConfeq.h"
#include "survey/CConfigTomarDatosDlg.h"

namespace {

constexpr int FILTRO_CODIGOS = 18;

// The instrument's settings: the driver's own dialog when it has one (the
// program's motorised settings in the remote-control mode), else the
// program's instrument options.
void OpcionEquipoConfiguracion(void*, int)
{
    if (EquipoTieneConfEquipo()) {
        Configuracion_t local;
        if (!CargarConfiguracion(&local))
            return;
        if (EquipoTieneSoportaRC2()) {
            CConfig9000ADlg robotizada;
            robotizada.DoModal();
        } else if (!ConfigurarEquipoDriver()) {
            return;
        }
    } else {
        ConfigEquipoEstacion opciones;
        opciones.DoModal();
    }
    ReleerConfiguracion();
}

void Dispositivos(void* contexto, int)
{
    CConfigEstacion dispositivos(static_cast<CDialogoBRENZO*>(contexto));
    dispositivos.FijarModoInicio(1);
    dispositivos.DoModal();
    ReleerConfiguracion();
}

// Chooses the project's codes library: 1 when the choice changed it, 0 when
// cancelled or unchanged, -1 when the project file cannot be read.
int SeleccionarBaseCodigos()
{
    char nombre[256];
    char elegida[256];
    if (!SeleccionarFichero(nombre, elegida, TitulosFicheroDatos[TIPO_CODIGOS], "bdc", 1, "", FILTRO_CODIGOS, ""))
        return 0;
    switch (AsignarFicheroProyecto(elegida, TIPO_CODIGOS)) {
    case ASIGNACION_ILEGIBLE: return -1;
    case ASIGNACION_IGUAL: return 0;
    default: return 1;
    }
}

void ElegirBaseCodigos(void*, int)
{
    SeleccionarBaseCodigos();
}

// The codes listing and the copy of the library need dialogs that are not
// in the program yet; the library is looked for as they will.
void ConBaseCodigos(void*, int)
{
    char ruta[256];
    if (RutaCodigos(ruta))
        MensajeNoDisponible();
}

void CrearBaseCodigos(void*, int)
{
    if (CrearFicheroProyecto(TIPO_CODIGOS))
        MensajeNoDisponible();
}

// The default library of the program folder is never deleted; a deleted
// library takes its symbols file along.
void OpcionBorrarBaseCodigos(void*, int)
{
    char actual[256];
    if (!RutaCodigos(actual))
        return;
    const std::string defecto = std::string(CarpetaPrograma) + "tesk.bdc";
    if (CompararNombres(actual, defecto.c_str()) == 0) {
        MensajeError(0, 10, 15);
        return;
    }
    char borrada[256];
    if (!BorrarFicheroProyecto(TIPO_CODIGOS, borrada))
        return;
    SustituirFinal(borrada, "smb");
    BorrarFichero(borrada);
}

// The data-collection settings; the live record is read again afterwards,
// whatever the dialog's end.
void TomaDatos(void* ventana, int)
{
    CConfigTomarDatosDlg dialogo(static_cast<CDialogoBRENZO*>(ventana));
    dialogo.DoModal();
    if (!CargarConfiguracion(&ConfiguracionActual))
        MensajeError(2, 8, 97);
}

const EntradaMenu MENU_CONFIGURACION[] = {
    {TITULO, Catalogo(2, 0, 100)},
    {ORDEN, Catalogo(0, 9, 10), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 101), TomaDatos},
    {ORDEN, Catalogo(2, 0, 102), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 103), OpcionEquipoConfiguracion},
    {ORDEN, Catalogo(2, 0, 104), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 105), Dispositivos},
    {SUBMENU, Catalogo(2, 0, 106)},
    {ORDEN, ConBlanco(0, 1, 1), ElegirBaseCodigos},
    {ORDEN, ConBlanco(0, 1, 20), ConBaseCodigos},
    {ORDEN, ConBlanco(0, 10, 16), ConBaseCodigos},
    {ORDEN, ConBlanco(0, 1, 25), CrearBaseCodigos},
    {ORDEN, ConBlanco(0, 1, 26), OpcionBorrarBaseCodigos},
    {FIN_SUBMENU, Catalogo(2, 0, 106)},
};

} // namespace

void MenuConfiguracion(void* ventana, int)
{
    MostrarMenuTabla(static_cast<CDialogoBRENZO*>(ventana), MENU_CONFIGURACION);
}
