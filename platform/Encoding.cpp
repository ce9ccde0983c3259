/*
 * Converts text between Windows-1252 and UTF-8 or UTF-16, going through single code points.
 * ToCodePoint and FromCodePoint share one table and are inverses, so each of the 256 byte values
 * survives a round trip in either encoding. Input that cannot be converted yields '?' and the
 * conversion goes on; nothing is reported to the caller.
 */
#include "platform/Encoding.h"

#include <cstdint>

namespace ostrel::platform {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves
// undefined, which pass through as the C1 control of the same number.
constexpr char32_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char32_t ToCodePoint(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
        return kHigh[b - 0x80];
    return b;
}

// The lead byte carries the length and the top bits, each following byte six more: 0x20AC is
// written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char FromCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
        // Only the undefined positions take their C1 control back: 0x81 returns as byte 0x81,
        // while code point 0x80 becomes '?' because that byte means 0x20AC.
        if (kHigh[i] == 0 && cp == static_cast<char32_t>(0x80 + i))
            return static_cast<char>(cp);
    }
    return '?';
}

} // namespace

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    // Only a first guess: a byte may grow to three, and the string then enlarges itself.
    out.reserve(text.size() + text.size() / 4);
    for (unsigned char b : text)
        AppendUtf8(out, ToCodePoint(b));
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The number of continuation bytes the lead byte announces; -1 for a stray continuation
        // byte or a lead of 0xF8 and above.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) {
            out += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes. E2 82 AC starts as 2, grows to 0x82 and ends as 0x20AC, byte 0x80.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // An overlong form would smuggle in a character ('/', '.', NUL) that
        // the plain byte was meant to be.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kLeast[extra]) {
            out += '?';
            // Skips the lead byte alone, so that a good character after a cut sequence is kept: E2
            // 41 gives "?A".
            ++i;
            continue;
        }
        out += FromCodePoint(cp);
        i += extra + 1;
    }
    return out;
}

std::u16string Cp1252ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    // Each code point of the table fits one 16-bit unit, so the result has as many units as the
    // text has bytes.
    for (unsigned char b : text)
        out += static_cast<char16_t>(ToCodePoint(b));
    return out;
}

std::string Utf16ToCp1252(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t u = text[i];
        // A surrogate pair is a character beyond Windows-1252 in any case.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i;
        // `u` is still the first unit after a pair was skipped, so the pair gives a single '?'.
        out += (u >= 0xD800 && u <= 0xDFFF) ? '?' : FromCodePoint(u);
    }
    return out;
}

} // namespace ostrel::platform
