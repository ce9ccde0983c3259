/*
 * Compares two texts byte by byte as unsigned values, so bytes from 0x80 up sort after ASCII.
 */
#include "platform/TextCompare.h"

namespace ostrel::platform {

namespace {
unsigned char FoldCase(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }
} // namespace

int CompareNoCase(const char* a, const char* b)
{
    const auto* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++p, ++q) {
        const int d = FoldCase(*p) - FoldCase(*q);
        // The difference is zero here only when both texts end together.
        if (d != 0 || *p == 0)
            return d;
    }
}

} // namespace ostrel::platform
