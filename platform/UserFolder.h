#pragma once
// The user's own data folder of the program: $XDG_DATA_HOME (by default
// ~/.local/share) followed by Quenor/Gelvor/, created when missing; ends in
// '/'. Empty when it cannot be made.
#include <string>

namespace ostrel::platform {

std::string UserDataFolder();

// The user's home folder ($HOME, else the account's), ending in '/'; empty
// when there is none on disk.
std::string HomeFolder();

} // namespace ostrel::platform
