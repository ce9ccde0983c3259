// The shapefile converter: points of a point shapefile into a points file
// of the program, and a points file into a point shapefile with z.
#include <vector>

#include "plugins/common/Conversion.h"
#include "plugins/common/PuntosPrograma.h"
#include "plugins/common/Rechazo.h"
#include "plugins/plonkar/ShapePuntos.h"

using conversion::PuntoPrograma;
using conversion::Responder;

EXPORTADA_CONVERSOR int ImportarPuntosDeArcView(const char* origen, const char* destino)
{
    return Responder(origen, destino, [](const std::string& shape, const std::string& puntosFichero) {
        std::vector<PuntoPrograma> puntos;
        std::string aviso;
        if (!plonkar::LeerPuntosShape(shape, puntos, aviso)) {
            if (!aviso.empty())
                conversion::AvisarRechazo(aviso);
            return false;
        }
        return !puntos.empty() && conversion::EscribirPuntosPrograma(puntosFichero, puntos);
    });
}

EXPORTADA_CONVERSOR int ExportarPuntosToArcView(const char* origen, const char* destino)
{
    return Responder(origen, destino, [](const std::string& puntosFichero, const std::string& shape) {
        std::vector<PuntoPrograma> puntos;
        return conversion::LeerPuntosPrograma(puntosFichero, puntos) && !puntos.empty()
               && plonkar::EscribirPuntosShape(shape, puntos);
    });
}
