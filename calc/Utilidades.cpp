#include "calc/Utilidades.h"

#include <cstdlib>

#include "app/CuadrosMensaje.h"
#include "data/Proyecto.h"

void* ReservarMemoriaConAviso(std::size_t cuantos, std::size_t tamano)
{
    // calloc also refuses a product that overflows, instead of a short block.
    void* bloque = cuantos == 0 || tamano == 0 ? nullptr : std::calloc(cuantos, tamano);
    if (bloque == nullptr)
        MensajeError(LeeMensaje(2, 8, 94));
    return bloque;
}

int ComprobarProyectoAbierto()
{
    if (ProyectoActual[0] != '\0')
        return 1;
    MensajeAviso(LeeMensaje(2, 9, 14));
    return 0;
}

double CoordenadaSinMenosCero(double valor)
{
    // From -0 down to just above -0.0005 a value rounds to "-0.000".
    return valor <= 0.0 && valor > -0.0005 ? 0.0 : valor;
}
