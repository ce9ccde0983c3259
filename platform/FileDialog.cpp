#include "platform/FileDialog.h"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <mutex>

#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/qt/FileDialogWidget.h"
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

// Qt's own provider tells a file's kind and icon by reading its first bytes
// when the name does not settle it, and a read can wait for ever on some
// files (the kernel's log under /proc waits for the next message), leaving
// the program frozen behind a folder someone merely looked into. The kind
// is told by the name alone here; nothing shown is ever opened.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        return QAbstractFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Carpeta");
        const QString extension = info.suffix();
        return extension.isEmpty() ? QStringLiteral("Fichero") : QStringLiteral("Fichero ") + extension;
    }
};

// The dialog adds the default extension to a typed name itself: Qt decides
// whether a name wants it by looking for a folder of that name in the
// process's working folder (the program folder), not in the folder shown,
// so "demo" was saved without one beside a program folder "demo", and a
// folder of the folder shown was taken for a new file's name. Added here
// against the folder shown, before Qt looks at the name, the question before
// replacing a file also names the file that would be replaced.
// A typed folder name (or "..") makes Qt open that folder and leave the name
// in the field, where a second Enter would save a file of the folder's name
// inside it: the field is emptied once the folder shows.
class FileDialogWidget : public QFileDialog {
public:
    FileDialogWidget(const QString& title, const QString& folder, const QString& extension)
        : QFileDialog(nullptr, title, folder), extension_(extension)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        // The folder model asks it from a thread of its own until it is
        // gone: one provider for the whole run outlives every dialog.
        static auto* const icons = new NameOnlyIconProvider;
        setIconProvider(icons);
    }

    void accept() override
    {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text().trimmed() : QString();
        if (!extension_.isEmpty() && !typed.isEmpty() && !typed.contains(QLatin1Char('"'))) {
            const QFileInfo target(directory(), typed);
            if (!target.isDir() && !target.fileName().contains(QLatin1Char('.')))
                edit->setText(typed + QLatin1Char('.') + extension_);
        }
        const QString shown = directory().absolutePath();
        QFileDialog::accept();
        if (edit && result() != QDialog::Accepted && directory().absolutePath() != shown) {
            edit->clear();
            // Qt leaves the name's completion list open, empty, over the
            // file type.
            if (QCompleter* completion = edit->completer())
                completion->popup()->hide();
        }
    }

private:
    QString extension_;
};

bool ShowWithWindows(const FileDialogRequest& request, std::string& path)
{
    return CallOnUiThread([&] {
        CDialog* top = TopModalDialog();
        QWidget* owner = top && WidgetOf(top) ? TopLevelWindow(WidgetOf(top)) : nullptr;
        std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request);
        dialog->resize(kWidth, kHeight - kCaptionHeight);
        if (ExecInCaptionFrame(*dialog, dialog->windowTitle(), owner) != QDialog::Accepted ||
            dialog->selectedFiles().isEmpty())
            return false;
        path = FromQt(dialog->selectedFiles().first());
        return !path.empty();
    });
}

} // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request)
{
    // "*" (any file) is a pattern, not an extension to add to a name.
    const bool extension =
        !request.default_extension.empty() && request.default_extension.find_first_of("*?") == std::string::npos;
    auto dialog = std::make_unique<FileDialogWidget>(ToQt(request.title.c_str()), ToQt(request.folder.c_str()),
                                                     extension ? ToQt(request.default_extension.c_str()) : QString());
    dialog->setViewMode(QFileDialog::List);
    dialog->setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.open && !request.confirm_overwrite);
    // A file is chosen here, nothing else: Qt's own view would delete a
    // folder with all it holds (the Delete key, its context menu), rename
    // files and folders and move them by dragging, all on the user's data.
    // Read-only, Qt still makes folders from its tool button and the view's
    // menu: neither is offered.
    dialog->setOption(QFileDialog::ReadOnly);
    if (auto* newFolder = dialog->findChild<QWidget*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
    // Labels of our own, shorter than Qt's, for the small screen.
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog->setLabelText(QFileDialog::Accept, request.open ? QStringLiteral("Abrir") : QStringLiteral("Guardar"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    QStringList filters;
    for (const std::string& f : FileDialogFilters(request.filter))
        filters << ToQt(f.c_str());
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    return dialog;
}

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
