// The cross-section queries leave a title and a text of the catalogue's road
// group in their callers' buffers.
#pragma once

#include <cstring>

#include "app/Mensajes.h"

inline void CopiarMensajeTransversal(char* titulo, char* texto, int numero, int numeroTexto)
{
    if (titulo != nullptr)
        std::strcpy(titulo, LeeMensaje(2, 9, numero));
    if (texto != nullptr)
        std::strcpy(texto, LeeMensaje(2, 9, numeroTexto));
}

// The title is message `numero`, the text the one after it.
inline void CopiarMensajeTransversal(char* titulo, char* texto, int numero)
{
    CopiarMensajeTransversal(titulo, texto, numero, numero + 1);
}
