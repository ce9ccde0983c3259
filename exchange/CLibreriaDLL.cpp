/*
 * Owns one library handle, with null meaning nothing loaded; Cargar and the destructor both
 * release the held library through Descargar.
 */
#include "exchange/CLibreriaDLL.h"

#include "app/CuadrosMensaje.h"

CLibreriaDLL::~CLibreriaDLL()
{
    Descargar();
}

bool CLibreriaDLL::Cargar(const char* ruta)
{
    Descargar();
    Modulo = ostrel::platform::LoadLibrary(ruta ? ruta : "");
    if (Modulo == nullptr) {
        MensajeError(0, 8, 94);
        return false;
    }
    return true;
}

bool CLibreriaDLL::Descargar()
{
    if (Modulo == nullptr)
        return true;
    if (!ostrel::platform::FreeLibrary(Modulo))
        return false;
    // Cleared only after the system accepts, so EstaCargada stays true after a refusal.
    Modulo = nullptr;
    return true;
}

void* CLibreriaDLL::ObtenerFuncion(const char* nombre) const
{
    return Modulo ? ostrel::platform::GetProcAddress(Modulo, nombre) : nullptr;
}
