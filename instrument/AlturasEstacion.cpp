/*
 * Checks typed instrument and pole heights as real numbers, handing each one's own limits to the
 * shared field validator.
 */
#include "instrument/AlturasEstacion.h"

#include "app/Validacion.h"

int ValidarAlturaAparato(const char* texto)
{
    return ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, ALTURA_APARATO_MINIMA, 0, 0, ALTURA_APARATO_MAXIMA);
}

int ValidarAlturaJalon(const char* texto)
{
    return ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, ALTURA_JALON_MINIMA, 0, 0, ALTURA_JALON_MAXIMA);
}
