#include "platform/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <mutex>

#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

std::mutex responder_mutex;
FileDialogResponder fileResponder;

// The device's full screen, which the file dialog fills as the other
// full-screen dialogs do.
constexpr int kWidth = kDeviceScreenWidth;
constexpr int kHeight = kDeviceScreenHeight;

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HaveDisplayForDialogs()
{
    if (!QApplication::instance())
        return false;
    const QString p = QGuiApplication::platformName();
    return p != "offscreen" && p != "minimal";
}

bool ShowWithWindows(const FileDialogRequest& request, std::string& path)
{
    return CallOnUiThread([&] {
        CDialog* top = TopModalDialog();
        QWidget* owner = top && WidgetOf(top) ? TopLevelWindow(WidgetOf(top)) : nullptr;
        QFileDialog dialog(nullptr, ToQt(request.title.c_str()), ToQt(request.folder.c_str()));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::List);
        dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // The program speaks Spanish in its own dialogs and in this one.
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
        dialog.setLabelText(QFileDialog::Accept, request.open ? QStringLiteral("Abrir") : QStringLiteral("Guardar"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
        QStringList filters;
        for (const std::string& f : FileDialogFilters(request.filter))
            filters << ToQt(f.c_str());
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
        // "*" (any file) is a pattern, not an extension to add to a name.
        if (!request.default_extension.empty() && request.default_extension.find_first_of("*?") == std::string::npos)
            dialog.setDefaultSuffix(ToQt(request.default_extension.c_str()));
        dialog.resize(kWidth, kHeight - kCaptionHeight);
        if (ExecInCaptionFrame(dialog, dialog.windowTitle(), owner) != QDialog::Accepted ||
            dialog.selectedFiles().isEmpty())
            return false;
        path = FromQt(dialog.selectedFiles().first());
        return !path.empty();
    });
}

} // namespace

std::vector<std::string> FileDialogFilters(const std::string& filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filter.size()) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::string> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string description = Trim(parts[i]);
        std::string patterns = Trim(parts[i + 1]);
        if (description.empty() && patterns.empty())
            break;  // the "||" that ends the list
        for (char& c : patterns)
            if (c == ';')
                c = ' ';
        const std::string shown = "(" + patterns + ")";
        const bool named = description.size() >= shown.size() &&
                           description.compare(description.size() - shown.size(), shown.size(), shown) == 0;
        filters.push_back(named ? description : description + " " + shown);
    }
    return filters;
}

void SetFileDialogResponder(FileDialogResponder r)
{
    std::lock_guard lock(responder_mutex);
    fileResponder = std::move(r);
}

bool RunFileDialog(const FileDialogRequest& request, std::string& path)
{
    FileDialogResponder r;
    {
        std::lock_guard lock(responder_mutex);
        r = fileResponder;
    }
    if (r)
        return r(request, path);
    if (HaveDisplayForDialogs())
        return ShowWithWindows(request, path);
    std::fprintf(stderr, "[%s] no file can be chosen without a display\n", Cp1252ToUtf8(request.title).c_str());
    return false;
}

} // namespace ostrel::platform
