#include "plugins/common/Rechazo.h"

#include "platform/MessageBox.h"

namespace conversion {

void AvisarRechazo(const std::string& motivo)
{
    const std::string texto = motivo + ". No se ha convertido nada.";
    AfxMessageBox(texto.c_str(), MB_OK | MB_ICONERROR);
}

} // namespace conversion
