#include "exchange/LineaNoValida.h"

#include "app/Formato.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"

namespace {

// A message box shows no more than the start of a long value.
constexpr std::size_t LARGO_TEXTO_MOSTRADO = 24;

} // namespace

std::string MensajeLineaNoValida(long long linea, const char* ruta, std::string_view texto)
{
    std::string mostrado(texto.substr(0, LARGO_TEXTO_MOSTRADO));
    if (texto.size() > LARGO_TEXTO_MOSTRADO)
        mostrado += "...";
    return FormatearMensaje(CATALOGO_COMUN, 10, 216, linea, ruta, mostrado);
}
