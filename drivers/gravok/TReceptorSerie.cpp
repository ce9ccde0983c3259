#include "drivers/gravok/TReceptorSerie.h"

#include <algorithm>
#include <cstring>

#include "platform/Clock.h"

namespace ostrel::drivers::gravok {

TReceptorSerie::~TReceptorSerie()
{
    Close();
}

void TReceptorSerie::Vaciar()
{
    textoRecibido[0] = '\0';
    longitudRecibida = 0;
    ++generacion;
}

void TReceptorSerie::QuitarDelanteros(int cuantos)
{
    if (cuantos <= 0)
        return;
    if (cuantos >= longitudRecibida) {
        Vaciar();
        return;
    }
    std::memmove(textoRecibido, textoRecibido + cuantos, static_cast<std::size_t>(longitudRecibida - cuantos) + 1);
    std::memmove(llegada, llegada + cuantos, static_cast<std::size_t>(longitudRecibida - cuantos) * sizeof llegada[0]);
    longitudRecibida -= cuantos;
    ++generacion;
}

void TReceptorSerie::OnEvent(DWORD evento, EError)
{
    if (!(evento & EEventRecv))
        return;
    // Never wait for the caller: what stays in the port comes with the next event.
    std::unique_lock cerrojo(cerrojoTexto, std::try_to_lock);
    if (!cerrojo.owns_lock())
        return;
    char trozo[TAMANO_LECTURA_PUERTO + 1];
    DWORD n = 0;
    do {
        n = 0;
        if (Read(trozo, TAMANO_LECTURA_PUERTO, &n) != ERROR_SUCCESS)
            return;
        if (n == 0)
            break;
        trozo[n] = '\0';
        const int llegados = static_cast<int>(n);
        const std::uint32_t ahora = GetTickCount();
        if (longitudRecibida + llegados > MAXIMO_RECIBIDO) {
            longitudRecibida = 0;
            ++generacion;
        }
        std::memcpy(textoRecibido + longitudRecibida, trozo, n + 1);
        std::fill_n(llegada + longitudRecibida, llegados, ahora);
        longitudRecibida += llegados;
    } while (n == TAMANO_LECTURA_PUERTO);
}

} // namespace ostrel::drivers::gravok
