#include "app/dialogs/EdicionTeclado.h"

#include "platform/Controls.h"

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

void EditarIzquierda(CEdit& edicion)
{
    int inicio = 0, fin = 0;
    edicion.GetSel(inicio, fin);
    SeleccionIzquierda(inicio, fin);
    edicion.SetSel(inicio, fin);
    edicion.SetFocus();
}

void EditarDerecha(CEdit& edicion)
{
    int inicio = 0, fin = 0;
    edicion.GetSel(inicio, fin);
    SeleccionDerecha(inicio, fin, edicion.GetWindowTextLength());
    edicion.SetSel(inicio, fin);
    edicion.SetFocus();
}

void EditarBorrarAtras(CEdit& edicion)
{
    int inicio = 0, fin = 0;
    edicion.GetSel(inicio, fin);
    if (SeleccionBorrarAtras(inicio, fin)) {
        edicion.SetSel(inicio, fin);
        edicion.ReplaceSel("", FALSE);
    }
    edicion.SetFocus();
}
