#pragma once
// The whole process works in the "C" locale: the system formats and parses
// numbers with "%0.3lf" and "%lf" and its files must read the same on every
// machine, whatever language the desktop speaks.

namespace ostrel::platform {

// Sets the "C" locale for the C library, the C++ library and Qt. Call it at
// start-up, after anything (such as Qt's application object) that picks up
// the desktop's locale.
void UseClassicLocale();

} // namespace ostrel::platform
