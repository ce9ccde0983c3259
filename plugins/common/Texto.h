#pragma once
// Text helpers of the converters: fields meant as numbers, lines of a file,
// and foreign texts brought to the program's Windows-1252. A number of a
// foreign file is read as the program reads its own files, by LeerCampoReal
// (compartido/CamposNumericos.h): the whole field, decimal, finite and
// within VALOR_MAXIMO_CAMPO.
#include <string>
#include <string_view>
#include <vector>

namespace conversion {

// True when the field is written the way numbers are, whether or not it is
// one a file of the program holds: only digits, signs, points, commas and
// exponents with digits on both sides ("1,5", "12.5-3", "1e999", "1e5-3";
// "E1" and "1E" are words), or a hexadecimal ("0x10"), "nan" or "inf" as
// other programs write them. Where a number may stand, such a field
// is meant as one, and is refused unless it is one whole.
bool PareceNumero(std::string_view campo);

// Why a field is not the number it should be, in words for the user: `que`
// ("la X", "la cota") and the field as it came (its start, when long), or
// that it has no value.
std::string MotivoNoNumero(const std::string& que, std::string_view campo);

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
