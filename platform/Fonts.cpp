// Font faces: the names the system asks for, the installed faces that stand in
// for them, and fonts added from the program's folders.
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <strings.h>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

// Faces of the handheld's window system and the metric-compatible faces
// installed here. Everything else falls back to the sans face.
constexpr const char* kSans = "Liberation Sans";
const std::pair<const char*, const char*> kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Sans Serif", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"System", "Liberation Sans"},
    {"Courier", "Liberation Mono"},
    {"Courier New", "Liberation Mono"},
    {"Lucida Console", "DejaVu Sans Mono"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
};

std::map<std::string, int>& AddedFonts()
{
    static std::map<std::string, int> fonts;
    return fonts;
}

// Cell height (ascent + descent) of a face per pixel of em height.
double CellRatio(const QString& family, bool bold)
{
    static std::map<std::pair<QString, bool>, double> cache;
    auto key = std::make_pair(family, bold);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    QFont f(family);
    f.setPixelSize(200);
    f.setBold(bold);
    QFontMetricsF fm(f);
    const double ratio = fm.ascent() + fm.descent() > 0 ? (fm.ascent() + fm.descent()) / 200.0 : 1.15;
    cache.emplace(key, ratio);
    return ratio;
}

} // namespace

std::string SubstituteFontFace(const std::string& face)
{
    for (const auto& [asked, installed] : kFaces)
        if (::strcasecmp(face.c_str(), asked) == 0)
            return installed;
    // A face the program added or that is installed under its own name.
    const QString utf = QString::fromStdString(Cp1252ToUtf8(face));
    if (!face.empty() && QFontDatabase::families().contains(utf, Qt::CaseInsensitive))
        return face;
    return kSans;
}

std::vector<std::string> OutlineFontFamilies()
{
    return CallOnUiThread([] {
        std::vector<std::string> families;
        for (const QString& family : QFontDatabase::families())
            if (QFontDatabase::isScalable(family))
                families.push_back(Utf8ToCp1252(family.toStdString()));
        return families;
    });
}

QFont FontFromLogFont(const LOGFONT& lf)
{
    const QString family = QString::fromStdString(Cp1252ToUtf8(SubstituteFontFace(lf.lfFaceName)));
    QFont f(family);
    const bool bold = lf.lfWeight >= FW_SEMIBOLD;
    f.setBold(bold);
    if (lf.lfWeight > 0 && lf.lfWeight != FW_BOLD && lf.lfWeight != FW_NORMAL)
        f.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(lf.lfWeight), 100, 900)));
    f.setItalic(lf.lfItalic);
    f.setUnderline(lf.lfUnderline);
    f.setStrikeOut(lf.lfStrikeOut);
    // A positive height is the cell height, a negative one the character height.
    int em = 12;
    if (lf.lfHeight > 0)
        em = static_cast<int>(std::lround(lf.lfHeight / CellRatio(family, bold)));
    else if (lf.lfHeight < 0)
        em = -lf.lfHeight;
    f.setPixelSize(std::max(1, em));
    if (lf.lfWidth > 0) {
        const double natural = QFontMetricsF(f).averageCharWidth();
        if (natural > 0)
            f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * lf.lfWidth / natural)), 1, 4000));
    }
    if (lf.lfQuality == NONANTIALIASED_QUALITY)
        f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont DialogFont(const char* face, int points)
{
    LOGFONT lf;
    lf.lfHeight = -MulDiv(points > 0 ? points : 8, 96, 72);
    lf.lfWeight = FW_NORMAL;
    if (face)
        std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
    return FontFromLogFont(lf);
}

} // namespace ostrel::platform

using namespace ostrel::platform;

int AddFontResource(const char* path)
{
    if (!path)
        return 0;
    const std::string p = ResolveExistingPath(path);
    return CallOnUiThread([&] {
        auto& added = AddedFonts();
        if (added.count(p))
            return static_cast<int>(QFontDatabase::applicationFontFamilies(added[p]).size());
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(Cp1252ToUtf8(p)));
        if (id < 0)
            return 0;
        added[p] = id;
        return static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
    });
}

BOOL RemoveFontResource(const char* path)
{
    if (!path)
        return FALSE;
    const std::string p = ResolveExistingPath(path);
    return CallOnUiThread([&] {
        auto& added = AddedFonts();
        auto it = added.find(p);
        if (it == added.end())
            return FALSE;
        QFontDatabase::removeApplicationFont(it->second);
        added.erase(it);
        return TRUE;
    });
}
