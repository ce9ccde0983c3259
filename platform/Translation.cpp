/*
 * Loads Qt's Spanish base texts and installs them on the running application, which must exist
 * first.
 */
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ostrel::platform {

bool UseWindowSystemTranslation(const std::string& folder)
{
    if (!QCoreApplication::instance())
        return false;
    const QString where = folder.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                         : QString::fromStdString(folder);
    // Installing does not take ownership, so the application is made the parent that keeps the
    // translator alive.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_es"), where)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace ostrel::platform
