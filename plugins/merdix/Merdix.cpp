// The converter of LandXML documents: their vertical alignment and cross
// sections into the program's files. Alignments and surfaces are not read
// (their geometry does not map row for row onto the program's alignment
// table): those entries answer that nothing was converted.
#include <string>

#include "platform/Files.h"
#include "plugins/comun/Conversion.h"
#include "plugins/merdix/LandXML.h"

namespace {

int Importar(const char* origen, const char* destino, bool (*leer)(const std::string&, std::string&))
{
    return conversion::Responder(origen, destino, [leer](const std::string& xml, const std::string& fichero) {
        std::string documento, datos;
        return ostrel::platform::ReadFileContents(xml, documento) && leer(documento, datos)
               && ostrel::platform::ReplaceFileContents(fichero, datos);
    });
}

} // namespace

EXPORTADA_CONVERSOR int ImportarEjeDeLandXML(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarSupDeLandXML(const char*, const char*) { return 0; }

EXPORTADA_CONVERSOR int ImportarRasDeLandXML(const char* origen, const char* destino)
{
    return Importar(origen, destino, merdix::RasanteLandXML);
}

EXPORTADA_CONVERSOR int ImportarTraDeLandXML(const char* origen, const char* destino)
{
    return Importar(origen, destino, merdix::TransversalesLandXML);
}
