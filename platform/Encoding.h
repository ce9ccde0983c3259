#pragma once
// Windows-1252, the 8-bit code of the system's records and files, to and from
// UTF-8 (file system, Qt) and UTF-16 (the system's 16-bit texts: port names,
// wide texts of the window and registry calls) at those boundaries.
#include <string>
#include <string_view>

namespace ostrel::platform {

std::string Cp1252ToUtf8(std::string_view text);

// Characters with no Windows-1252 form become '?'; malformed UTF-8 bytes
// (overlong forms included) too.
std::string Utf8ToCp1252(std::string_view text);

std::u16string Cp1252ToUtf16(std::string_view text);

// Characters with no Windows-1252 form and unpaired surrogates become '?'.
std::string Utf16ToCp1252(std::u16string_view text);

} // namespace ostrel::platform
