// The converter of LandXML documents: their alignment, vertical alignment
// and cross sections into the program's files. Surfaces, which no
// conversion asks for, are not read: that entry answers that nothing was
// converted.
#include <string>

#include "platform/Files.h"
#include "plugins/common/Conversion.h"
#include "plugins/common/Rechazo.h"
#include "plugins/merdix/LandXML.h"

namespace {

// A document refused for what it holds tells the user where; any other
// failure answers 0 for the program to tell.
int Importar(const char* origen, const char* destino,
             bool (*leer)(const std::string&, std::string&, std::string&))
{
    return conversion::Responder(origen, destino, [leer](const std::string& xml, const std::string& fichero) {
        std::string documento, datos, aviso;
        if (!ostrel::platform::ReadFileContents(xml, documento))
            return false;
        if (!leer(documento, datos, aviso)) {
            if (!aviso.empty())
                conversion::AvisarRechazo(aviso);
            return false;
        }
        return ostrel::platform::ReplaceFileContents(fichero, datos);
    });
}

} // namespace

EXPORTADA_CONVERSOR int ImportarSupDeLandXML(const char*, const char*) { return 0; }

EXPORTADA_CONVERSOR int ImportarEjeDeLandXML(const char* origen, const char* destino)
{
    return Importar(origen, destino, merdix::EjeLandXML);
}

EXPORTADA_CONVERSOR int ImportarRasDeLandXML(const char* origen, const char* destino)
{
    return Importar(origen, destino, merdix::RasanteLandXML);
}

EXPORTADA_CONVERSOR int ImportarTraDeLandXML(const char* origen, const char* destino)
{
    return Importar(origen, destino, merdix::TransversalesLandXML);
}
