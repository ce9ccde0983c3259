/*
 * Runs two file conversions from the menus: it gets the paths, converts and reports the outcome.
 * Both return 1 when completed and 0 when the user gives up or a step fails. The first also makes
 * its result the project's longitudinal file and shows it.
 */
#include "app/menus/ConversionesMenu.h"

#include "app/CuadrosMensaje.h"
#include "app/menus/DibujosProyecto.h"
#include "app/menus/ListadosMenu.h"
#include "calc/ConversionesDatos.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/COpResultadosDlg.h"
#include "platform/WaitCursor.h"

int ConvertirTransversalALongitudinal(void* ventana)
{
    char nombre[256];
    char salida[256];
    char entrada[256];
    if (!SeleccionarFichero(nombre, salida, "Longitudinales", "lon", 0, "", 0, ""))
        return 0;
    if (!SeleccionarFichero(nombre, entrada, "Modificados", "tra", 1, "", 0, ""))
        return 0;
    // The file the user chose may have gone or be unreadable: that is told,
    // never the end of the program.
    int lineaMala = 0;
    // 0 means the input could not be opened, -2 a bad line whose number is in lineaMala, and other
    // negatives are reported against the output file. The test for -2 must therefore come before
    // the general one for negatives.
    const int convertido = ConvertirTransversalALongitudinalFichero(entrada, salida, &lineaMala);
    if (convertido == 0) {
        MensajeError(FormatearTexto("No se puede abrir el fichero %s", entrada));
        return 0;
    }
    if (convertido == -2) {
        MensajeError(2, 8, 111, lineaMala, entrada);
        return 0;
    }
    if (convertido < 0) {
        MensajeError(0, 5, 63, salida);
        return 0;
    }
    // Neither display call below is given the file name, so the project has to point at the new
    // file first.
    AsignarRutaProyecto(salida, TIPO_LONGITUDINAL);
    if (EsFicheroVacio(salida))
        MostrarListadoLongitudinal();
    else
        DibujoLongitudinal(ventana, 0);
    return 1;
}

int ConvertirResultadosAPuntos()
{
    char resultados[256];
    // The results file comes from the project, so the user is asked only for the output.
    if (LeerRutaProyecto(resultados, TIPO_RESULTADOS, ProyectoActual) != 1) {
        MensajeError(0, 4, 16);
        return 0;
    }
    char nombre[256];
    char salida[256];
    if (!SeleccionarFichero(nombre, salida, "Puntos", "pun", 0, "", 0, ""))
        return 0;
    if (!EscribirPuntosDeResultados(resultados, salida))
        return 0;
    MensajeInformacion(2, 9, 204);
    return 1;
}
