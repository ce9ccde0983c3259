#include "app/menus/ListadosMenu.h"

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoLevPos.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoResultados.h"
#include "datamgmt/GuardarListado.h"

void MostrarListadoBases()
{
    char ruta[256];
    if (!RutaBases(ruta))
        return;
    CListadoBases listado(ruta);
    MostrarYGuardar(listado);
}

void MostrarListadoLongitudinal()
{
    char ruta[256];
    const int hay = LeerRutaProyecto(ruta, TIPO_LONGITUDINAL, ProyectoActual);
    if (hay < 0)
        return;
    if (hay == 0) {
        MensajeError(1, 5, 173);
        return;
    }
    CListadoLongitudinal listado(ruta);
    MostrarYGuardar(listado);
}

void MostrarListadoResultados()
{
    char ruta[256];
    const int hay = LeerRutaProyecto(ruta, TIPO_RESULTADOS, ProyectoActual);
    if (hay < 0)
        return;
    if (hay == 0) {
        MensajeError(1, 5, 175);
        return;
    }
    if (ContarRegistros(ruta) <= 0) {
        MensajeAviso(1, 5, 179);
        return;
    }
    CListadoResultados listado(ruta);
    listado.Mostrar(1);
    listado.GuardarFichero();
}

namespace {

// The project's field book; an empty path after the message when the project
// names none, so that the listing opens on nothing.
void RutaLibreta(char* ruta)
{
    if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) == 1)
        return;
    ruta[0] = '\0';
    MensajeError(2, 9, 205);
}

// Shows a reading view again after each edit the user asked for in it.
void MostrarConEdicion(CListadoLevPos& listado, int vista, int estacion)
{
    listado.Cargar(vista, estacion);
    listado.Mostrar(0);
    while (listado.EdicionPedida) {
        listado.Cargar(vista, estacion);
        listado.EditarRegistroActual();
        listado.Mostrar(0);
    }
}

} // namespace

void ListadoEstacionesLibreta()
{
    char ruta[256];
    RutaLibreta(ruta);
    CListadoLevPos listado(ruta);
    listado.Cargar(VISTA_ESTACIONES, 0);
    MostrarYGuardar(listado);
}

// The set-ups, and the point readings of each set-up double-clicked in them;
// closing the set-ups without choosing one, or after changing them, ends it.
void ListadoPuntosLibreta()
{
    char ruta[256];
    RutaLibreta(ruta);
    CListadoLevPos listado(ruta);
    while (listado.Modificado == 0) {
        listado.Cargar(VISTA_ESTACIONES, 0);
        listado.Mostrar(1);
        listado.Vaciar();
        if (listado.Modificado || !listado.EstacionSeleccionada())
            return;
        MostrarConEdicion(listado, VISTA_PUNTOS, listado.FilaElegida);
        listado.Vaciar();
    }
}

void ListadoLecturasLibreta()
{
    char ruta[256];
    RutaLibreta(ruta);
    CListadoLevPos listado(ruta);
    MostrarConEdicion(listado, VISTA_LECTURAS, 0);
}
