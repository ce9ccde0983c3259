#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace ostrel::platform {

bool ReadWholeInteger(std::string_view text, int& value, int minimum, int maximum)
{
    int v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || v < minimum || v > maximum)
        return false;
    value = v;
    return true;
}

bool ReadWholeReal(std::string_view text, double& value, double largest)
{
    // XML writes "+5" as well; from_chars takes no '+'.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return false;
    }
    // from_chars also takes "nan", "inf" and "infinity": the finite check
    // refuses them. It takes no hexadecimal form without being asked to.
    double v = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(v)
        || std::fabs(v) > largest)
        return false;
    value = v;
    return true;
}

} // namespace ostrel::platform
