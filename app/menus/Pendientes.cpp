/*
 * Refuses every DXF conversion: shows a message box and returns 0.
 */
#include "app/menus/Pendientes.h"

#include "app/NoDisponible.h"

int ConversorDXFPendiente(const char*, const char*)
{
    MensajeNoDisponible();
    return 0;
}
