/*
 * Sorts a zenith angle into two closed ranges; 202 or NaN falls in neither.
 */
#include "instrument/CaraLectura.h"

int CaraLecturaEstacion(double cenital)
{
    if (cenital >= 0.0 && cenital <= 200.0)
        return LECTURA_CIRCULO_DIRECTO;
    if (cenital >= 205.0 && cenital <= 395.0)
        return LECTURA_CIRCULO_INVERSO;
    return LECTURA_DESCARTADA;
}
