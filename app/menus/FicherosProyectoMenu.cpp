/*
 * Chooses, creates or deletes a data file of one kind, always starting from the same file dialog.
 * Choosing and creating finish by handing the path to AsignarFicheroProyecto, whose result decides
 * the return value; deleting removes the file first and only then looks at the project's entry.
 */
#include "app/menus/FicherosProyectoMenu.h"

#include <cstdio>

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/ComponentesProyecto.h"

namespace {

// The file dialog with the kind's title and extension.
int ElegirFichero(int tipo, int abrir, char* ruta)
{
    // The kind indexes both tables below, so a number out of range ends like a cancelled dialog.
    if (tipo < 0 || tipo >= NUM_TIPOS_FICHERO)
        return 0;
    char nombre[256];
    return SeleccionarFichero(nombre, ruta, TitulosFicheroDatos[tipo], ExtensionesFicheroDatos[tipo], abrir, "", 0,
                              "");
}

} // namespace

int SeleccionarFicheroProyecto(int tipo)
{
    char ruta[256];
    if (!ElegirFichero(tipo, 1, ruta))
        return 0;
    return AsignarFicheroProyecto(ruta, tipo) >= ASIGNACION_IGUAL ? 1 : 0;
}

int CrearFicheroProyecto(int tipo)
{
    char ruta[256];
    if (!ElegirFichero(tipo, 0, ruta))
        return 0;
    if (!CrearFicheroVacio(ruta)) {
        MensajeError(0, 4, 19);
        return 0;
    }
    MensajeInformacion(0, 4, 71);
    // When the assignment fails this gives 0, yet the new file stays on disk.
    return AsignarFicheroProyecto(ruta, tipo) >= ASIGNACION_IGUAL ? 1 : 0;
}

int BorrarFicheroProyecto(int tipo, char* borrado)
{
    char ruta[256];
    if (!ElegirFichero(tipo, 1, ruta))
        return 0;
    if (!PreguntaSiNo(POR_DEFECTO_NO, 2, 9, 202, ruta))
        return 0;
    if (!BorrarFichero(ruta)) {
        MensajeError(0, 2, 96);
        return 0;
    }
    MensajeInformacion(0, 4, 72);
    char actual[256];
    // Deleting a file the project doesn't name leaves its entry alone.
    if (LeerRutaProyecto(actual, tipo, ProyectoActual) == 1 && CompararNombres(actual, ruta) == 0)
        QuitarRutaProyecto(actual, tipo);
    if (borrado != nullptr)
        std::snprintf(borrado, 256, "%s", ruta);
    return 1;
}
