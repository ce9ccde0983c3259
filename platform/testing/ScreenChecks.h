#pragma once
// What a person could not read on a dialog as it is shown: a text cut by its
// control (wider than a label, button, edit or list column, lines below a
// label's bottom, a text running into the window's edge) or a title bar that
// shows no title or a cut one. The harness checks every screen a test saves.
#include <string>
#include <vector>

#include "platform/Dialog.h"

namespace ostrel::testing {

// One description per text that does not show whole; empty when every text
// of the dialog shows.
std::vector<std::string> TextsNotShownWhole(const CDialog& dialog);

} // namespace ostrel::testing
