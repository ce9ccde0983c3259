/*
 * Parses the texts in X, Y, Z order and stops at the first one refused, leaving later values
 * unwritten.
 */
#include "common/CoordenadasTecleadas.h"

#include "app/dialogs/NumeroTecleado.h"
#include "compartido/CamposNumericos.h"

int ValidarCoordenadasTecleadas(const char* const textos[3], double xyz[3])
{
    for (int i = 0; i < 3; ++i)
        if (!LeerRealTecleado(nullptr, 0, textos[i], &xyz[i], -VALOR_MAXIMO_CAMPO, VALOR_MAXIMO_CAMPO))
            return i;
    return -1;
}
