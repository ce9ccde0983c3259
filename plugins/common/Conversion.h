#pragma once
// What every conversion plug-in's exports share: each is a plain C entry
// found by name that takes the source and the target path (Windows-1252,
// owned by the caller for the call) and answers 1 when the target file was
// written whole, 0 otherwise. A failure leaves no half-written target.
// A plug-in that tells the user itself why it refused a source also exports
// `int RechazoAvisado(void)`, which the program calls only right after an
// answer of 0: 1 when that refusal was shown (AvisarRechazo), so that the
// program shows no second box; a plug-in without it is told for as before.
#include <string>

#include "plugins/common/Rechazo.h"

#define EXPORTADA_CONVERSOR extern "C" __attribute__((visibility("default")))

namespace conversion {

// Runs `convertir(origen, destino)` as an export answers: 0 for a missing or
// empty path, a failed conversion or anything thrown, which must not cross
// into the program.
template <class F>
int Responder(const char* origen, const char* destino, F&& convertir)
{
    OlvidarRechazo();
    if (origen == nullptr || destino == nullptr || origen[0] == '\0' || destino[0] == '\0')
        return 0;
    try {
        return convertir(std::string(origen), std::string(destino)) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

} // namespace conversion
