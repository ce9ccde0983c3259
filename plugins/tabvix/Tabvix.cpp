// The grid plug-in's exports: plain C entries found by name. Iniciar takes
// the listing; the settings, the column description and the cells follow
// (and, from a listing that writes its file at OK, its save); MostrarGrid
// shows the grid modally and calls the listing back while it is open; the
// listing unloads the plug-in afterwards.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/DynamicLibrary.h"
#include "plugins/tabvix/CRejillaDlg.h"
#include "plugins/tabvix/Plantillas.h"

#define EXPORTADA extern "C" __attribute__((visibility("default")))

namespace tabvix {

EstadoTabvix& Estado()
{
    static EstadoTabvix estado;
    return estado;
}

} // namespace tabvix

using tabvix::Estado;

namespace {

std::string Texto(const char* t)
{
    return t ? t : "";
}

} // namespace

EXPORTADA int Iniciar(const TabvixListado* listado)
{
    if (!listado || !listado->operaciones)
        return 0;
    Estado() = tabvix::EstadoTabvix();
    Estado().listado = *listado;
    Estado().operaciones = *listado->operaciones;
    return 1;
}

EXPORTADA void SetEtiqueta(const char* etiqueta) { Estado().etiqueta = Texto(etiqueta); }
EXPORTADA void NuevaOpcionMenuTitulo(const char* texto) { Estado().opcionesMenu.push_back(Texto(texto)); }
EXPORTADA void MostrarUltimos(unsigned char activar) { Estado().mostrarUltimos = activar != 0; }
// The grid row (from 1) highlighted when the grid opens, in place of the first.
EXPORTADA void ResaltarFila(int fila) { Estado().filaResaltada = fila; }
// The desktop has a keyboard: the state is kept, without a keyboard of its own.
EXPORTADA void SetEstadoTeclado(int estado) { Estado().estadoTeclado = estado; }
EXPORTADA void ActivarBoton(int, const char* texto) { Estado().textoBoton = Texto(texto); }
EXPORTADA void CampoBusqueda(int columna) { Estado().campoBusqueda = columna; }
// The replanning menus of coordinates and elements are not offered by this grid.
EXPORTADA void HabilitarMenuCoordenadasRep(unsigned char) {}
EXPORTADA void HabilitarMenuElementosRep(unsigned char) {}
EXPORTADA void DeshabilitarBInsertar(unsigned char activar) { Estado().sinInsertar = activar != 0; }
EXPORTADA void DeshabilitarBEliminar(unsigned char activar) { Estado().sinEliminar = activar != 0; }
EXPORTADA void DeshabilitarBDeshacer(unsigned char activar) { Estado().sinDeshacer = activar != 0; }
EXPORTADA void DeshabilitarBBuscar(unsigned char activar) { Estado().sinBuscar = activar != 0; }
EXPORTADA void DeshabilitarEdicionMultiple(unsigned char activar) { Estado().sinEdicionMultiple = activar != 0; }
EXPORTADA void HabilitarDlbClick(unsigned char activar) { Estado().dobleClick = activar != 0; }

EXPORTADA void RellenarCombos(int columna, const char* lista, int estilo)
{
    Estado().modelo.FijarOpciones(columna, Texto(lista), estilo);
}

EXPORTADA void Campos(const char* descripcion) { Estado().modelo.FijarCampos(Texto(descripcion)); }
EXPORTADA void NumDeFilas(int filas) { Estado().modelo.FijarNumFilas(filas); }
EXPORTADA void NombreFichero(const char* nombre) { Estado().nombreFichero = Texto(nombre); }

EXPORTADA void RellenarGrid(int fila, int columna, const char* texto, const char* extra)
{
    Estado().modelo.FijarCelda(fila, columna, Texto(texto), Texto(extra));
}

EXPORTADA void ActualizarCelda(int fila, int columna, const char* texto, const char* extra)
{
    tabvix::EstadoTabvix& e = Estado();
    const int registro = fila - 1;
    if (registro == e.entregada.registro && columna == e.entregada.columna)
        e.entregada.puesta = true;
    if (e.modelo.Valido(registro) && e.modelo.Texto(registro, columna) == Texto(texto) &&
        columna < e.modelo.NumColumnas() &&
        e.modelo.Registro(registro).Extra(static_cast<std::size_t>(columna)) == Texto(extra))
        return;
    e.modelo.FijarCelda(fila, columna, Texto(texto), Texto(extra));
    e.MarcarModificado();
    if (e.dialogo)
        e.dialogo->RefrescarRegistro(registro);
}

EXPORTADA void ActualizarGrid()
{
    if (Estado().dialogo)
        Estado().dialogo->RefrescarLista();
}

EXPORTADA void EliminarFila(const char* filas)
{
    tabvix::EstadoTabvix& e = Estado();
    for (int registro : tabvix::RegistrosDeLista(Texto(filas)))
        e.modelo.Borrar(registro);
    e.MarcarModificado();
    if (e.dialogo)
        e.dialogo->RefrescarLista();
}

EXPORTADA int FilaBorrada(int fila)
{
    const tabvix::ModeloRejilla& m = Estado().modelo;
    return m.Valido(fila - 1) && m.Registro(fila - 1).borrada ? 1 : 0;
}

EXPORTADA int GuardarAlAceptar(const TabvixGuardado* guardado)
{
    Estado().guardado = guardado && guardado->Guardar && guardado->Salir ? *guardado : TabvixGuardado{};
    return Estado().guardado.Guardar ? 1 : 0;
}

EXPORTADA void TerminarGrid()
{
    if (Estado().dialogo)
        Estado().dialogo->EndDialog(IDOK);
}

EXPORTADA void MostrarGrid(unsigned char)
{
    tabvix::EstadoTabvix& e = Estado();
    if (!e.listado.operaciones)
        return;
    // The plug-in stays mapped while its grid runs, even if the listing
    // unloads it from a callback; the hold goes once this entry has returned.
    ostrel::platform::LibraryHandle retencion = ostrel::platform::HoldLibraryOf(reinterpret_cast<void*>(&MostrarGrid));
    int actual = -1;
    {
        ostrel::platform::RegisteredTemplate rejilla(&tabvix::PlantillaRejilla);
        ostrel::platform::RegisteredTemplate buscar(&tabvix::PlantillaBuscar);
        tabvix::CRejillaDlg dialogo(e);
        e.dialogo = &dialogo;
        dialogo.DoModal();
        e.dialogo = nullptr;
        actual = dialogo.RegistroActual();
    }
    // Deleted rows go to the listing once the grid is closed, highest first so
    // that every number still names the record the user saw (unless the
    // listing's save took them already, or it read its file again and will
    // show it anew); the highlighted record is then told by its new number.
    const std::vector<int> borradas = e.modelo.RetirarBorradas();
    if (e.cierre == TABVIX_RELEIDO) {
        ostrel::platform::ReleaseLibraryLater(retencion);
        return;
    }
    if (e.cierre != TABVIX_GUARDADO)
        for (int registro : borradas)
            e.operaciones.BorrarRegistro(e.listado.contexto, registro);
    // With no row highlighted the listing's last row may be one deleted.
    if (!borradas.empty()) {
        const bool quitada = actual < 0 || std::find(borradas.begin(), borradas.end(), actual) != borradas.end();
        const auto antes = std::count_if(borradas.begin(), borradas.end(), [actual](int r) { return r < actual; });
        e.operaciones.FijarFilaActual(e.listado.contexto, quitada ? -1 : actual - static_cast<int>(antes));
    }
    ostrel::platform::ReleaseLibraryLater(retencion);
}
