#include "app/dialogos/EdicionTeclado.h"

void SeleccionIzquierda(int& inicio, int& fin)
{
    if (inicio <= 0)
        return;
    if (inicio == fin)
        --fin;
    --inicio;
}

void SeleccionDerecha(int& inicio, int& fin, int longitud)
{
    if (inicio >= longitud)
        return;
    if (inicio == fin)
        ++inicio;
    if (fin < longitud)
        ++fin;
}

// Deleting the character before a selection as well would lose a character
// the user did not mark.
int SeleccionBorrarAtras(int& inicio, int& fin)
{
    if (inicio != fin)
        return 1;
    if (inicio <= 0)
        return 0;
    --inicio;
    return 1;
}
