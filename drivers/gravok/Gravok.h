#pragma once
// What the driver's settings dialog needs of the remote link.
#include <string>

namespace ostrel::drivers::gravok {

// Sends the frame of `comando` until the instrument acknowledges it (six
// attempts); 1 acknowledged, 0 not (or no link).
int EnviarConAcuse(const std::string& comando);

} // namespace ostrel::drivers::gravok
