#include "app/dialogs/NumeroTecleado.h"

#include "app/CuadrosMensaje.h"
#include "app/Validacion.h"

int LeerNumeroTecleado(const char* texto, double* valor)
{
    if (texto == nullptr || texto[0] == '\0') {
        *valor = 0.0;
        return 1;
    }
    if (!EsReal(texto, valor)) {
        MensajeAviso(2, 9, 20);
        return 0;
    }
    return 1;
}
