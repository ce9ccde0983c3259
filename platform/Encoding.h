#pragma once
// Windows-1252, the 8-bit code of the system's records and files, to and from
// UTF-8 at the boundary with the window system and the file system.
#include <string>
#include <string_view>

namespace ostrel::platform {

std::string Cp1252ToUtf8(std::string_view text);

// Characters with no Windows-1252 form become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view text);

} // namespace ostrel::platform
