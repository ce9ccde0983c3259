#pragma once
// Fonts that the program adds from its own folders while it runs.
#include <string>
#include <vector>

#include "platform/WinTypes.h"

// Adds the fonts of the file `path` (Windows-1252) for this process; answers
// how many were added (0 on failure).
int AddFontResource(const char* path);
// Removes what AddFontResource added from `path`; FALSE when nothing was.
BOOL RemoveFontResource(const char* path);

namespace ostrel::platform {
// The installed face that stands in for a face name the system asks for
// ("Arial", "Tahoma", "MS Sans Serif", ...): the one place that maps them.
std::string SubstituteFontFace(const std::string& face_cp1252);
// The scalable (outline) font families installed or added, Windows-1252.
std::vector<std::string> OutlineFontFamilies();
} // namespace ostrel::platform
