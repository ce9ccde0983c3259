#pragma once
// Small text helpers shared by the platform's own setting files (registry
// hives, port map).
#include <string>
#include <vector>

namespace ostrel::platform {

// Without leading and trailing blanks, tabs and line breaks.
std::string TrimBlanks(const std::string& text);

// The lines of a text, without their "\n" or "\r\n".
std::vector<std::string> SplitLines(const std::string& text);

} // namespace ostrel::platform
