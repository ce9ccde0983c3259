#include "roadwork/TextoPkDesplazamientoSeccion.h"

#include "app/CuadrosMensaje.h"
#include "stakeout/CReplanteoComunEt.h"

void TextoPkDesplazamientoSeccion(std::string& texto, double pk, double desplazamiento)
{
    if (pk == SIN_VALOR_REPLANTEO)
        texto = LeeMensaje(2, 9, 125);
    else
        texto = FormatearMensaje(2, 9, 124, pk, desplazamiento);
}
