#include "common/CoordenadasTecleadas.h"

#include "app/dialogs/NumeroTecleado.h"

int ValidarCoordenadasTecleadas(const char* const textos[3], double xyz[3])
{
    for (int i = 0; i < 3; ++i)
        if (!LeerRealTecleado(nullptr, 0, textos[i], &xyz[i]))
            return i;
    return -1;
}
