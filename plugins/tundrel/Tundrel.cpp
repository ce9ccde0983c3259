// The converter of the alignment, vertical alignment and cross-section text
// reports its exports name ("asc", "soe"). Their layouts are not published,
// so no such file can be read faithfully: every entry answers that nothing
// was converted.
#include "plugins/common/Conversion.h"

EXPORTADA_CONVERSOR int ImportarEjeDeInroads(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarRasDeInroads(const char*, const char*) { return 0; }
EXPORTADA_CONVERSOR int ImportarTraDeInroads(const char*, const char*) { return 0; }
