/*
 * Runs the points tools: each asks for its file or points first and gives up quietly on a cancel.
 * A newly assigned points file is shown at once, while moving and turning share one template that
 * differs only in the dialog it opens.
 */
#include "app/menus/HerramientasPuntos.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/menus/DibujosProyecto.h"
#include "app/menus/ListadosMenu.h"
#include "calc/dialogs/CGirarPuntosDlg.h"
#include "calc/dialogs/COpPunMallaDlg.h"
#include "calc/dialogs/CTrasladarPuntosDlg.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/LineasFichero.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/ComponentesProyecto.h"

namespace {

constexpr int FILTRO_PUNTOS = 6;

// Dialogo needs a constructor taking the parent and an AsignarPuntos that gives false when it has
// no points to work on.
template <class Dialogo>
void Transformar(CPuntosSeleccionarDlg& seleccion)
{
    Dialogo herramienta(&seleccion);
    if (herramienta.AsignarPuntos(seleccion))
        herramienta.DoModal();
    else
        MensajeError(0, 4, 11);
}

} // namespace

void ElegirFicheroPuntos(void* ventana)
{
    char nombre[256];
    char elegido[256];
    if (!SeleccionarFichero(nombre, elegido, "Puntos", "pun", 1, LeeMensaje(0, 6, 119), FILTRO_PUNTOS, ""))
        return;
    const ResultadoAsignacion asignado = AsignarFicheroProyecto(elegido, TIPO_PUNTOS);
    if (asignado == ASIGNACION_ILEGIBLE)
        return;
    // Choosing the file the project already names opens no view, but the notice below can still
    // appear.
    if (asignado == ASIGNACION_REEMPLAZO) {
        if (EsFicheroVacio(elegido))
            MostrarListadoPuntos();
        else
            DibujoPuntos(ventana, 0);
    }
    if (EsFicheroPuntosIntercambio(elegido))
        MensajeInformacion(0, 4, 75);
}

void TransformarPuntos(CWnd* ventana, int girar)
{
    char ruta[256];
    if (!RutaPuntos(ruta))
        return;
    CPuntosSeleccionarDlg seleccion(ventana);
    if (seleccion.DoModal() != IDOK)
        return;
    if (girar)
        Transformar<CGirarPuntosDlg>(seleccion);
    else
        Transformar<CTrasladarPuntosDlg>(seleccion);
}

void MallaDePuntos(CWnd* ventana)
{
    COpPunMallaDlg malla(ventana);
    char nombre[256];
    // The grid dialog is built before the question because the chosen path is written straight
    // into its RutaFichero.
    if (SeleccionarFichero(nombre, malla.RutaFichero, "Puntos", "pun", 0, "", 0, ""))
        malla.DoModal();
}
