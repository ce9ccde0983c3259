// The converter of the XML road-design exchange (alignment, vertical
// alignment, cross sections and surfaces). Not built yet: every entry
// answers that nothing was converted.
#include "plugins/comun/Conversion.h"

EXPORTADA_CONVERSOR int ImportarEjeDeLandXML(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarRasDeLandXML(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarTraDeLandXML(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarSupDeLandXML(const char*, const char*) { return 0; }
