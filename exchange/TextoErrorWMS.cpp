/*
 * Turns the state a WMS client keeps after a request into text: the numeric code first, then a
 * catalogue message chosen by the cause of the download's failure.
 */
#include "exchange/TextoErrorWMS.h"

#include "app/CuadrosMensaje.h"

std::string TextoErrorWMS(const ClienteWMS& cliente)
{
    const std::string codigo = FormatearTexto("WMS Error : %d", cliente.CodigoError());
    switch (cliente.CausaDescarga()) {
    case DESCARGA_WMS_CORRECTA: return codigo;
    case DESCARGA_WMS_SERVIDOR_DESCONOCIDO: return codigo + "\n" + LeeMensaje(0, 10, 209);
    case DESCARGA_WMS_SIN_RESPUESTA: return codigo + "\n" + LeeMensaje(0, 10, 210);
    case DESCARGA_WMS_TIEMPO_AGOTADO: return codigo + "\n" + LeeMensaje(0, 10, 211);
    case DESCARGA_WMS_ESTADO_HTTP:
        return codigo + "\n" + FormatearMensaje(0, 10, 212, static_cast<int>(cliente.EstadoHttp()));
    case DESCARGA_WMS_NO_ES_IMAGEN: return codigo + "\n" + LeeMensaje(0, 10, 213);
    case DESCARGA_WMS_FALLIDA: return codigo + "\n" + LeeMensaje(0, 10, 214);
    }
    // Reached only by a cause outside the cases above, which still gets its code shown.
    return codigo;
}
