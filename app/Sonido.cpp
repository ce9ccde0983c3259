/*
 * Plays a named sound without waiting for it to end, or beeps when its file is missing.
 */
#include "app/Sonido.h"

#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Ficheros.h"
#include "platform/Sound.h"

void ReproducirSonido(const char* nombre)
{
    // A null name leaves just the folder's path.
    const std::string ruta = std::string(CarpetaSonidos) + (nombre ? nombre : "");
    if (ComprobarFichero(ruta.c_str()))
        PlaySound(ruta.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    else
        MessageBeep(MB_ICONQUESTION);
}

void EmitirPitido(unsigned int tipo) { MessageBeep(tipo); }
