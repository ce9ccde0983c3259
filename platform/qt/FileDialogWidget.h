#pragma once
// Internal to the platform layer (and its tests): the file dialog as the
// program shows it, made but not yet shown.
#include <QFileDialog>
#include <memory>

#include "platform/FileDialog.h"

namespace ostrel::platform {

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request);

} // namespace ostrel::platform
