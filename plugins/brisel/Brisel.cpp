// The converter of the alignment ("plt"), vertical alignment ("alz"),
// cross-section ("trv", "prn") and superelevation files its exports name.
// Their layouts are not published, so no such file can be read faithfully:
// every entry answers that nothing was converted.
#include "plugins/common/Conversion.h"

EXPORTADA_CONVERSOR int ImportarEjeDeClipPLT(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarRasDeClipALZ(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarTraDeClipTRV(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarTraDeClipPRNPlataforma(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarTraDeClipPRNSubrasante(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarPerDeClip(const char*, const char*) { return 0; }
