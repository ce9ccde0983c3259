// The system's Windows-1252 texts as a window shows them, to compare with
// what a test reads off a control.
#pragma once

#include <string>

#include "platform/Encoding.h"

inline std::string U(const char* texto) { return ostrel::platform::Cp1252ToUtf8(texto); }
inline std::string U(const std::string& texto) { return ostrel::platform::Cp1252ToUtf8(texto); }
