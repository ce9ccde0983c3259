#pragma once
// Texts typed into a number field that do not read whole as a number: a
// doubled sign, a letter after the digits, a comma where the point is the
// decimal mark. Each is refused with the warning that says it is no number.
#include <string>

#include "app/Mensajes.h"

namespace ostrel::testing {

inline const char* const TEXTOS_NO_NUMERO[] = {"--", "1.8o", "1,8"};

inline std::string AvisoNoNumero() { return LeeMensaje(2, 9, 20); }

} // namespace ostrel::testing
