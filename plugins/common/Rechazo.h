#pragma once
// A conversion refused because of what the source holds: the user is told
// where (the line, the record) and why, and that nothing was converted.
// The program asks the plug-in, through its export RechazoAvisado, whether
// it has told the user already, so that it adds no second box of its own.
#include <string>

namespace conversion {

// An error box: the reason, which names where it lies, then "No se ha
// convertido nada."
void AvisarRechazo(const std::string& motivo);

// Forgets the box of an earlier conversion: each export starts here.
void OlvidarRechazo();

} // namespace conversion
