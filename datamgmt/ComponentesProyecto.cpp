/*
 * Changes which file the current project uses for a data kind. The interactive choice picks a
 * file, converts it first if it is a drawing, and then registers it through the same assignment
 * that other callers can use directly; removal deletes the converted drawing and then takes the
 * path out of the project.
 */
#include "datamgmt/ComponentesProyecto.h"

#include "app/CuadrosMensaje.h"
#include "app/Rutas.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroRasante.h"
#include "data/LineasFichero.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "exchange/ImportadorDXF.h"
#include "platform/WaitCursor.h"

ResultadoAsignacion AsignarFicheroProyecto(const char* ruta, int tipo)
{
    char actual[256];
    const int hay = LeerRutaProyecto(actual, tipo, ProyectoActual);
    if (hay < 0)
        return ASIGNACION_ILEGIBLE;
    if (hay == 1 && CompararNombres(actual, ruta) == 0)
        return ASIGNACION_IGUAL;
    // The old path is passed only when there is one; an empty text stands for a kind that had no
    // file.
    if (!ReemplazarRutaProyecto(hay == 1 ? actual : "", ruta, tipo))
        return ASIGNACION_NO_ESCRITA;
    return hay == 1 ? ASIGNACION_REEMPLAZO : ASIGNACION_NUEVA;
}

void SeleccionarComponenteProyecto(int tipo)
{
    // Checked before tipo is used as an index into the tables of titles and extensions.
    if (tipo < 0 || tipo >= NUM_TIPOS_FICHERO)
        return;
    const bool cartografia = tipo == TIPO_CARTOGRAFIA;
    const char* titulo = cartografia ? "" : TitulosFicheroDatos[tipo];
    const char* extension = cartografia ? "dxf" : ExtensionesFicheroDatos[tipo];
    char nombre[256];
    char elegido[256];
    if (!SeleccionarFichero(nombre, elegido, titulo, extension, 1, "", 0, ""))
        return;
    char actual[256];
    // Only the result matters: an unreadable project stops here, before a conversion is run for
    // nothing.
    if (LeerRutaProyecto(actual, tipo, ProyectoActual) < 0)
        return;
    // A DXF drawing is the cartography once it is converted into its
    // drawing file beside it.
    if (cartografia) {
        char mensaje[LONGITUD_MENSAJE_DXF] = "";
        BeginWaitCursor();
        const int convertido = ImportadorDXF().ConvertirDXF(elegido, mensaje);
        EndWaitCursor();
        if (!convertido) {
            MensajeError(mensaje);
            return;
        }
    }
    // The comparison includes ASIGNACION_IGUAL, so choosing the file already in use still adjusts
    // its curve mode.
    if (AsignarFicheroProyecto(elegido, tipo) >= ASIGNACION_IGUAL && tipo == TIPO_RASANTE)
        AjustarModoCurvasRasante(elegido);
}

void QuitarCartografiaProyecto()
{
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_CARTOGRAFIA, ProyectoActual) != 1 || ruta[0] == '\0')
        return;
    char dibujo[256];
    // The name is changed in a copy, plano.dxf becoming plano.bin, because the project entry is
    // removed by its original path.
    CopiarTexto(dibujo, ruta, 255);
    SustituirFinal(dibujo, "bin");
    BorrarFichero(dibujo);
    QuitarRutaProyecto(ruta, TIPO_CARTOGRAFIA);
}
