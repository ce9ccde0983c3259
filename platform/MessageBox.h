#pragma once
// Modal message boxes. Texts come in as Windows-1252, as the system keeps them.
#include <functional>
#include <string>

#include "platform/WinTypes.h"

// Shows `text` in a modal box of kind `type` (MB_OK, MB_YESNO, icons) and
// answers the button pressed (IDOK, IDYES, IDNO, ...).
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT help_id = 0);

namespace ostrel::platform {

struct MessageBoxRequest {
    std::string text;     // Windows-1252, as the caller passed it
    std::string caption;  // Windows-1252
    UINT type = MB_OK;
};

// While a responder is installed, boxes are not shown: the responder is asked
// for the answer instead (tests answer from a queue and record the texts).
using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);

// The answer of a box's default button (what Enter would give).
int DefaultMessageBoxAnswer(UINT type);

// Shows a box with an explicit caption; AfxMessageBox uses the program's title.
int ShowMessageBox(const std::string& text, const std::string& caption, UINT type);

// The caption of boxes shown without one ("Ostrel" unless the program sets it).
void SetApplicationTitle(const std::string& title_cp1252);

} // namespace ostrel::platform
