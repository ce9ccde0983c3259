#include "platform/Locale.h"

#include <QLocale>
#include <clocale>
#include <locale>

namespace ostrel::platform {

void UseClassicLocale()
{
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    QLocale::setDefault(QLocale::c());
}

} // namespace ostrel::platform
