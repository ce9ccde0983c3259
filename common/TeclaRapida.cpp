#include "common/TeclaRapida.h"

#include "app/Configuracion.h"
#include "platform/WinUser.h"

bool EsTeclaRapida(const MSG* msg)
{
    return msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == ConfiguracionActual.TeclaRapida;
}
