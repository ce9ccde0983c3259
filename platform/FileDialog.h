#pragma once
// The file dialog: choose an existing file to open, or name a file to save.
// Texts and paths cross as Windows-1252.
#include <functional>
#include <string>
#include <vector>

namespace ostrel::platform {

struct FileDialogRequest {
    bool open = true;               // an existing file; false: a name to save under
    std::string title;
    // Description and pattern pairs split by '|' and ended by "||", as the
    // window system takes them: "Puntos (*.pun)|*.pun||". Patterns of one
    // pair are split by ';'.
    std::string filter;
    std::string default_extension;  // without the dot; added to a typed name without one
    std::string folder;             // first folder; empty: the current one
    // Saving: the dialog asks before it names an existing file. A caller that
    // adds to the file named, or keeps it as it is, asks for no such
    // question (it would say what does not happen).
    bool confirm_overwrite = true;
};

// Runs the dialog modally: true with the chosen path, false when cancelled.
// Without a display (and no responder) nothing can be chosen: false.
bool RunFileDialog(const FileDialogRequest& request, std::string& path);

// While a responder is installed the dialog is not shown: the responder
// answers instead (tests choose files from a queue).
using FileDialogResponder = std::function<bool(const FileDialogRequest&, std::string&)>;
void SetFileDialogResponder(FileDialogResponder responder);

// The filter's pairs as "Description (*.a *.b)" entries.
std::vector<std::string> FileDialogFilters(const std::string& filter);

} // namespace ostrel::platform
