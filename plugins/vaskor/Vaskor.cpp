// The converter of the alignment ("ali"), vertical alignment ("lsr") and
// superelevation files its exports name. Their layouts are not published,
// so no such file can be read faithfully: every entry answers that nothing
// was converted.
#include "plugins/common/Conversion.h"

EXPORTADA_CONVERSOR int ImportarPerDeISpol(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarEjeDeIspolAli(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarRasDeIspolLsr(const char*, const char*) { return 0; }
