// The delimited-text converter: a points file of the program written as
// text with commas, blanks or tabs between the fields, and a delimited text
// of points read into a points file.
#include <string>
#include <vector>

#include "platform/Files.h"
#include "plugins/common/Conversion.h"
#include "plugins/common/PuntosPrograma.h"
#include "plugins/common/Rechazo.h"
#include "plugins/common/Texto.h"
#include "plugins/solkan/TextoDelimitado.h"

using conversion::PuntoPrograma;
using conversion::Responder;

namespace {

int Exportar(const char* origen, const char* destino, char separador)
{
    return Responder(origen, destino, [separador](const std::string& puntosFichero, const std::string& texto) {
        std::vector<PuntoPrograma> puntos;
        return conversion::LeerPuntosPrograma(puntosFichero, puntos) && !puntos.empty()
               && ostrel::platform::ReplaceFileContents(texto, solkan::TextoPuntos(puntos, separador));
    });
}

} // namespace

EXPORTADA_CONVERSOR int ExportaPuntosConComas(const char* origen, const char* destino)
{
    return Exportar(origen, destino, ',');
}

EXPORTADA_CONVERSOR int ExportaPuntosConTabulador(const char* origen, const char* destino)
{
    return Exportar(origen, destino, '\t');
}

EXPORTADA_CONVERSOR int ExportaPuntosConEspacios(const char* origen, const char* destino)
{
    return Exportar(origen, destino, ' ');
}

EXPORTADA_CONVERSOR int ImportarPuntos(const char* origen, const char* destino)
{
    return Responder(origen, destino, [](const std::string& texto, const std::string& puntosFichero) {
        std::vector<std::string> lineas;
        if (!conversion::LeerLineas(texto, lineas))
            return false;
        // Office programs write UTF-8, often after a byte-order mark.
        const std::string marcaOrden = "\xEF\xBB\xBF";
        if (!lineas.empty() && lineas[0].rfind(marcaOrden, 0) == 0)
            lineas[0].erase(0, marcaOrden.size());
        std::string todo;
        for (const std::string& linea : lineas)
            todo += linea + "\n";
        if (conversion::EsUtf8(todo))
            for (std::string& linea : lineas)
                linea = conversion::DeUtf8(linea);
        std::vector<PuntoPrograma> puntos;
        std::string aviso;
        if (!solkan::LeerTextoPuntos(lineas, puntos, aviso)) {
            conversion::AvisarRechazo(aviso);
            return false;
        }
        return conversion::EscribirPuntosPrograma(puntosFichero, puntos);
    });
}
