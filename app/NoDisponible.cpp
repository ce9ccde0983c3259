/*
 * Shows one fixed notice, shared through TEXTO_NO_DISPONIBLE, in an information box.
 */
#include "app/NoDisponible.h"

#include "app/CuadrosMensaje.h"

const char* const TEXTO_NO_DISPONIBLE = "Esta función todavía no está disponible.";

void MensajeNoDisponible()
{
    MensajeInformacion(TEXTO_NO_DISPONIBLE);
}
