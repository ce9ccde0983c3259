#include "app/menus/Pendientes.h"

#include "app/NoDisponible.h"

int OrientacionAngularPendiente(LecturaReferencia*)
{
    MensajeNoDisponible();
    return 2;
}

int ConversorDXFPendiente(const char*, const char*)
{
    MensajeNoDisponible();
    return 0;
}
