/*
 * Holds one function pointer per view and routes the point dialog's requests through it, answering
 * for a view whose pointer is still null.
 */
#include "common/VistasLeerPunto.h"

#include <utility>

#include "app/CuadrosMensaje.h"

namespace {

DialogoDibujarPuntos dibujarPuntos = nullptr;
DialogoCadDesignar cadDesignar = nullptr;

void NoDisponible() { MensajeInformacion("Función no disponible"); }

} // namespace

DialogoDibujarPuntos FijarDialogoDibujarPuntos(DialogoDibujarPuntos dialogo)
{
    // The previous pointer comes back, so the caller can put it back later.
    return std::exchange(dibujarPuntos, dialogo);
}
DialogoCadDesignar FijarDialogoCadDesignar(DialogoCadDesignar dialogo)
{
    return std::exchange(cadDesignar, dialogo);
}

int ElegirEnVistaPuntos(Pun_t* puntos, int n, const Pun_t& actual, char* nombreElegido)
{
    if (dibujarPuntos == nullptr) {
        NoDisponible();
        // Same answer as a view closed without a pick; nombreElegido is not written.
        return 0;
    }
    return dibujarPuntos(puntos, n, actual, nombreElegido);
}

int DesignarEnDibujo(ElementoDesignado_t* elemento)
{
    if (cadDesignar == nullptr) {
        NoDisponible();
        return DESIGNACION_NO_DISPONIBLE;
    }
    return cadDesignar(elemento);
}
