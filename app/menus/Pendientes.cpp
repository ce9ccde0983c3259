#include "app/menus/Pendientes.h"

#include "app/NoDisponible.h"

int LecturaManualPendiente(LecturaTecleada*)
{
    MensajeNoDisponible();
    return 0;
}

int OrientacionAngularPendiente(LecturaReferencia*)
{
    MensajeNoDisponible();
    return 2;
}

void OpcionesEquipoPendientes()
{
    MensajeNoDisponible();
}

int ConversorDXFPendiente(const char*, const char*)
{
    MensajeNoDisponible();
    return 0;
}

void OlvidarDibujoPendiente() {}

void DescargarFuentesPrograma() {}
