// The configuration pop-up: the settings dialogs and the project's codes
// library. Settings dialogs leave the configuration file as the user saved
// it, and the program takes it up again afterwards.
#include <cstdio>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/dialogs/CConfigUnidadesDlg.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/FicherosProyectoMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/ComponentesProyecto.h"
#include "instrument/CConfig9000ADlg.h"
#include "instrument/CConfigEstacion.h"
#include "instrument/CConfigModoDLG.h"
#include "instrument/CConfigPrismaDlg.h"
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
    case ASIGNACION_NO_ESCRITA:
    case ASIGNACION_ILEGIBLE: return -1;
    case ASIGNACION_IGUAL: return 0;
    default: return 1;
    }
}

void ElegirBaseCodigos(void*, int)
{
    SeleccionarBaseCodigos();
}

// The listing opens the project's codes library itself; it is only looked
// for here, so that a project without one hears why.
void ListadoBaseCodigos(void*, int)
{
    char ruta[256];
    if (!RutaCodigos(ruta))
        return;
    CListadoCodigos listado;
    MostrarYGuardar(listado);
}

void CrearBaseCodigos(void* ventana, int)
{
    if (CrearFicheroProyecto(TIPO_CODIGOS))
        ListadoBaseCodigos(ventana, 0);
}

// The default library of the program is never deleted; a deleted
// library takes its symbols file along.
void OpcionBorrarBaseCodigos(void*, int)
{
    char actual[256];
    if (!RutaCodigos(actual))
        return;
    const std::string defecto = RutaCodigosPorDefecto();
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

// The units take effect at once and need no re-read.
void Unidades(void* ventana, int)
{
    CConfigUnidadesDlg dialogo(static_cast<CDialogoBRENZO*>(ventana));
    dialogo.DoModal();
}

void Prisma(void*, int)
{
    CConfigPrismaDlg dialogo;
    dialogo.DoModal();
    ReleerConfiguracion();
}

void OpcionCopiarBaseCodigos(void* ventana, int)
{
    CopiarBaseCodigos(static_cast<CDialogoBRENZO*>(ventana));
}

const EntradaMenu MENU_CONFIGURACION[] = {
    {TITULO, Catalogo(2, 0, 100)},
    {ORDEN, Catalogo(0, 9, 10), Unidades},
    {ORDEN, Catalogo(2, 0, 101), TomaDatos},
    {ORDEN, Catalogo(2, 0, 102), ModoTrabajo},
    {ORDEN, Catalogo(2, 0, 103), OpcionEquipoConfiguracion},
    {ORDEN, Catalogo(2, 0, 104), Prisma},
    {ORDEN, Catalogo(2, 0, 105), Dispositivos},
    {SUBMENU, Catalogo(2, 0, 106)},
    {ORDEN, ConBlanco(0, 1, 1), ElegirBaseCodigos},
    {ORDEN, ConBlanco(0, 1, 20), ListadoBaseCodigos},
    {ORDEN, ConBlanco(0, 10, 16), OpcionCopiarBaseCodigos},
    {ORDEN, ConBlanco(0, 1, 25), CrearBaseCodigos},
    {ORDEN, ConBlanco(0, 1, 26), OpcionBorrarBaseCodigos},
    {FIN_SUBMENU, Catalogo(2, 0, 106)},
};

} // namespace

void ModoTrabajo(void* ventana, int)
{
    CConfigModoDLG dialogo(static_cast<CDialogoBRENZO*>(ventana));
    dialogo.DoModal();
    ReleerConfiguracion();
}

int CopiarFicherosBaseCodigos(const char* actual, const char* nueva)
{
    // The symbols file is the library's path ending in "smb".
    const auto simbolosDe = [](std::string ruta) {
        return ruta.replace(ruta.size() < 3 ? 0 : ruta.size() - 3, 3, "smb");
    };
    const std::string simbolos = simbolosDe(actual);
    const std::string simbolosNueva = simbolosDe(nueva);
    // A library may have no symbols file; one that exists must copy whole.
    const bool conSimbolos = ExisteFichero(simbolos.c_str());
    if (conSimbolos && !CopiarFicheroTexto(simbolos.c_str(), simbolosNueva.c_str())) {
        MensajeError(2, 8, 110, simbolosNueva);
        return 0;
    }
    if (!CopiarFicheroTexto(actual, nueva)) {
        // No symbols file is left behind without its library.
        if (conSimbolos)
            BorrarFichero(simbolosNueva.c_str());
        MensajeError(2, 8, 110, nueva);
        return 0;
    }
    return 1;
}

int CopiarBaseCodigos(CDialogoBRENZO* ventana)
{
    char actual[256];
    if (!RutaCodigos(actual))
        return 0;
    std::string nombre;
    NombreProyectoActual(nombre);
    CDatoDlg dato(ventana);
    std::snprintf(dato.Titulo, sizeof dato.Titulo, "%s", LeeMensaje(0, 10, 12));
    std::snprintf(dato.Etiqueta, sizeof dato.Etiqueta, "%s", LeeMensaje(0, 6, 22));
    std::snprintf(dato.Valor, sizeof dato.Valor, "%s", nombre.c_str());
    if (dato.DoModal() != IDOK || dato.Valor[0] == '\0')
        return 0;
    const std::string copia = std::string(CarpetaProyecto) + dato.Valor + ".bdc";
    const char* nueva = copia.c_str();
    if (CompararNombres(nueva, actual) == 0) {
        MensajeError(0, 10, 13);
        return 0;
    }
    // The project changes to the copy only when both files were copied.
    if (!CopiarFicherosBaseCodigos(actual, nueva))
        return 0;
    const ResultadoAsignacion asignada = AsignarFicheroProyecto(nueva, TIPO_CODIGOS);
    if (asignada == ASIGNACION_ILEGIBLE)
        MensajeError(0, 5, 37);
    if (asignada < ASIGNACION_IGUAL)
        return 0;
    MensajeInformacion(0, 10, 14);
    return 1;
}

void MenuConfiguracion(void* ventana, int)
{
    MostrarMenuTabla(static_cast<CDialogoBRENZO*>(ventana), MENU_CONFIGURACION);
}

FuncionBoton AccionMenuConfiguracion(int entrada)
{
    return AccionEntrada(MENU_CONFIGURACION, entrada);
}
