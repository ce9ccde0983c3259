#pragma once
// Inside the platform layer and its tests only, like all of posix/: the line
// settings of a serial port as a termios set-up, kept apart from the device
// so that every setting can be checked, even those a pseudo-terminal refuses.
#include <termios.h>

#include "platform/SerialPort.h"

namespace ostrel::platform {

// Raw line with `settings` applied; false for a speed or data bit count the
// line cannot take (then `t` is unchanged).
bool ConfigureTermios(termios& t, const SerialSettings& settings);

// The settings a termios set-up stands for.
SerialSettings SettingsFromTermios(const termios& t);

} // namespace ostrel::platform
