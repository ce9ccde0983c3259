#include "app/menus/ListadosMenu.h"

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoResultados.h"

void MostrarListadoBases()
{
    char ruta[256];
    if (!RutaBases(ruta))
        return;
    CListadoBases listado(ruta);
    listado.Mostrar(0);
    listado.GuardarFichero();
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
    listado.Mostrar(0);
    listado.GuardarFichero();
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
