/*
 * Folds names one by one into a running maximum, from which the next number follows.
 */
#include "data/NumerosPunto.h"

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"

int MayorNumeroConNombre(int mayor, const char* nombre)
{
    int numero = 0;
    // With mayor 5, "007" gives 7 and "12abc" leaves 5.
    return EsNumeroPuntoTecleado(nombre, &numero) && numero > mayor ? numero : mayor;
}

int NumeroPuntoSiguiente(int numero)
{
    if (numero >= NUMERO_PUNTO_MAXIMO)
        return 0;
    return numero < 1 ? 1 : numero + 1;
}

void AvisarSinNumeroPunto(int seTeclea)
{
    MensajeError(0, 4, seTeclea ? 262 : 263, NUMERO_PUNTO_MAXIMO);
}
