// Fuzz target: a message catalogue, loaded in the place of one of the four and looked up.
#include "FuzzFichero.h"

#include <cstring>

#include "app/CarpetasPrograma.h"
#include "app/Mensajes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    // The catalogue of the tunnel features is the one the others need least.
    fuzz::EscribirEntrada("TUNEL.MSG", datos, tamano);
    char carpeta[256];
    std::strcpy(carpeta, CarpetaMensajes);
    std::snprintf(CarpetaMensajes, sizeof CarpetaMensajes, "%s", fuzz::Carpeta().c_str());
    CargaMensajes(3);
    std::strcpy(CarpetaMensajes, carpeta);
    char texto[256];
    const int grupos = NumeroGrupos(3);
    for (int i = 0; i < grupos; ++i) {
        const int grupo = GrupoEnPosicion(3, i);
        const int n = NumeroMensajesGrupo(3, grupo);
        for (int numero = 0; numero <= n + 1; ++numero)
            CopiaMensaje(texto, 3, grupo, numero);
    }
    LiberaFicheroMensajes(3);
    return 0;
}
