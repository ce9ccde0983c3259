#pragma once
// The window system's own texts (the file dialogs, their questions, their
// buttons) in the program's language, from the window system's translation.
#include <string>

namespace ostrel::platform {

// Loads the Spanish translation of Qt's texts from `folder` (Qt's own
// translations folder when empty) and uses it from then on. False when it
// cannot be read: the texts stay as they were and the program runs on.
bool UseWindowSystemTranslation(const std::string& folder = {});

} // namespace ostrel::platform
