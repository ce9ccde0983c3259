#include "plugins/common/Rechazo.h"

#include "platform/MessageBox.h"
#include "plugins/common/Conversion.h"

namespace {

// One conversion runs at a time: the program loads a plug-in for one call.
bool avisado = false;

} // namespace

namespace conversion {

void AvisarRechazo(const std::string& motivo)
{
    const std::string texto = motivo + ". No se ha convertido nada.";
    AfxMessageBox(texto.c_str(), MB_OK | MB_ICONERROR);
    avisado = true;
}

void OlvidarRechazo()
{
    avisado = false;
}

} // namespace conversion

EXPORTADA_CONVERSOR int RechazoAvisado()
{
    return avisado ? 1 : 0;
}
