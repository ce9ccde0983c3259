#include "app/dialogs/GuardadoAlAceptar.h"

#include "app/CuadrosMensaje.h"

bool GuardadoAlAceptar::Guardar()
{
    if (!guardar)
        return true;
    fallido = guardar() == 0;
    return !fallido;
}

bool GuardadoAlAceptar::PuedeSalir() const
{
    return !fallido || PreguntaSiNo(POR_DEFECTO_NO, 0, 9, 100);
}
