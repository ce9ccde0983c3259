#include "common/CoordenadasTecleadas.h"

#include "app/Validacion.h"

int ValidarCoordenadasTecleadas(const char* const textos[3], double xyz[3])
{
    for (int i = 0; i < 3; ++i) {
        if (!ValidarCampoNumerico(textos[i], CAMPO_REAL, 0, 0, SIN_LIMITE_REAL, 0, 0, SIN_LIMITE_REAL))
            return i;
        EsReal(textos[i], &xyz[i]);
    }
    return -1;
}
