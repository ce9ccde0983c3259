/*
 * Alternates between choosing set-ups and showing the points computed from them, until the choice
 * is cancelled or left empty. Both dialogs and the point vector are created anew on each turn, so
 * no choice or result carries over.
 */
#include "survey/PuntosLibreta.h"

#include "app/CuadrosMensaje.h"
#include "calc/PuntosEstacion.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "platform/WaitCursor.h"

void CalcularPuntosLibreta(CWnd* padre)
{
    char ruta[256] = "";
    LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual);
    for (;;) {
        CListadoCompletoDlg estaciones(padre);
        estaciones.FijarFichero(LISTADO_ESTACIONES_CON_BASE, ruta);
        estaciones.ActivarModoSeleccion();
        if (estaciones.DoModal() != IDOK || estaciones.BasesElegidas.NumElementos() == 0)
            return;
        Vector<Pun_t> puntos;
        BeginWaitCursor();
        CalcularPuntosEstaciones(estaciones.BasesElegidas, ruta, puntos);
        EndWaitCursor();
        // An empty result returns to the choice after the error, so the second dialog opens with
        // at least one point.
        if (puntos.NumElementos() == 0) {
            MensajeError(2, 7, 11);
            continue;
        }
        CListadoCompletoDlg calculados(padre);
        calculados.FijarPuntos(LISTADO_PUNTOS_CALCULADOS, puntos);
        calculados.ActivarModoConsulta();
        calculados.DoModal();
    }
}
