#pragma once
// Text helpers of the converters: numbers read whole, lines of a file, and
// foreign texts brought to the program's Windows-1252.
#include <string>
#include <string_view>
#include <vector>

namespace conversion {

// The number the whole text holds (blanks around it allowed); false for an
// empty text, trailing characters, or a value that is not finite.
bool LeerNumero(std::string_view texto, double& valor);

// The file's lines without their line ends ("\n" or "\r\n"); false when it
// cannot be read.
bool LeerLineas(const std::string& ruta, std::vector<std::string>& lineas);

// True when the text is well-formed UTF-8 with at least one character
// beyond ASCII (a text of plain ASCII reads the same either way).
bool EsUtf8(std::string_view texto);

// UTF-8 text (from XML, shapefiles that say so, office programs) in the
// program's Windows-1252; a text that is not UTF-8 is taken as it stands.
std::string DeUtf8(std::string_view texto);

// `texto` with every character of `cuales` replaced by `por`.
std::string Sustituir(std::string texto, std::string_view cuales, char por);

} // namespace conversion
