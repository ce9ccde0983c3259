/*
 * Compares each reading with a target that stays put and turns the outcome into guidance text and
 * an accept flag. A measurement enters at TrasMedir, which compares, shows the guidance and only
 * then draws. Comparar returns its result as a Guia instead of showing it.
 */
#include "stakeout/ReplanteoPuntoFijoEt.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "instrument/Equipo.h"
#include "stakeout/ComparacionLinea.h"
#include "stakeout/ComparacionReplanteo.h"

void ReplanteoPuntoFijoEt::CompararConObjetivo()
{
    MostrarGuia(Comparar(LecturaActual(), 1));
}

void ReplanteoPuntoFijoEt::TrasMedir()
{
    // Boxes may open during the comparison, so the lock is taken here only afterwards, for the
    // drawing.
    CompararConObjetivo();
    std::lock_guard bloqueo(cerrojo);
    DibujarMedido(&cad, ModoVistaMedida(), 1, 1);
}

// Boxes only for the user's own measurement: the tracking worker never asks.
ReplanteoLineaEt::Guia ReplanteoPuntoFijoEt::Comparar(const Lectura& l, int atendido)
{
    const ComparacionPuntoFijo_t c =
        CompararPuntoFijo(l.distanciaObjetivo, l.direccionObjetivo, l.distancia, l.horizontal, l.objetivo.z,
                          l.medido.z, ConfiguracionActual.TolTransversal, ConfiguracionActual.TolLongitudinal);
    const bool remoto = EquipoTieneSoportaRC2() != 0;
    const bool libre = !AtiendeTracking() || m_linea->trackingActivo.load() == 0;
    Guia g;
    if (!c.lateralDentro && atendido && !remoto && libre) {
        if (ConfiguracionActual.RepAvisoOrientacion)
            MensajeAviso(TextoAvisoGiro(c.giro, UnidadAngulos));
        if (EquipoEsRobotizada() && PreguntaSiNo(2, 9, 180)) {
            GirarHaciaObjetivo(l.objetivo);
            UpdateData(FALSE);
            // The question ended in a turn: the differences stay empty and aceptado stays 0, so
            // this reading is not accepted.
            g.mostrar = 0;
            return g;
        }
    }
    g.diferencias = c.diferencias;
    // Height counts too: a rod within both horizontal tolerances is still refused when cotaDentro
    // is false.
    g.aceptado = c.lateralDentro && c.longitudinalDentro && c.cotaDentro;
    return g;
}
