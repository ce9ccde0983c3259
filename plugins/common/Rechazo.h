#pragma once
// A conversion refused because of what the source holds: the user is told
// where (the line, the record) and why, and that nothing was converted.
#include <string>

namespace conversion {

// An error box: the reason, which names where it lies, then "No se ha
// convertido nada."
void AvisarRechazo(const std::string& motivo);

} // namespace conversion
