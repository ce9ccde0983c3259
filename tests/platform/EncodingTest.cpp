/*
 * Checks the conversions between Windows-1252 and both UTF-8 and UTF-16. The first test takes each
 * text through all four converters; the second covers input that has no Windows-1252 form, which
 * gives question marks in place of an error.
 */
#include <gtest/gtest.h>

#include "platform/Encoding.h"

using ostrel::platform::Cp1252ToUtf8;
using ostrel::platform::Utf8ToCp1252;
using ostrel::platform::Cp1252ToUtf16;
using ostrel::platform::Utf16ToCp1252;

TEST(Encoding, Cp1252RoundTripsThroughUtf8AndUtf16)
{
    struct Case {
        const char* label;
        std::string cp1252;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"plain ASCII", "COM3:", "COM3:", u"COM3:"},
        {"Spanish letters", "Subs\xEDndice \xD1o\xF1o", "Subs\u00EDndice \u00D1o\u00F1o", u"Subs\u00EDndice \u00D1o\u00F1o"},
        {"euro sign in the 0x80 row", "\x80", "\u20AC", u"\u20AC"},
        {"quotes and dash of the 0x90 row", "\x93x\x94\x96", "\u201Cx\u201D\u2013", u"\u201Cx\u201D\u2013"},
        {"degree sign", "12\xB0", "12\u00B0", u"12\u00B0"},
        {"undefined byte passes as its C1 control", "\x81", "\u0081", u"\u0081"},
    };
    // The euro sign, for example, is byte 0x80 on one side and U+20AC on the other, and must
    // survive both ways.
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.label;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.label;
        EXPECT_EQ(Cp1252ToUtf16(c.cp1252), c.utf16) << c.label;
        EXPECT_EQ(Utf16ToCp1252(c.utf16), c.cp1252) << c.label;
    }
}

TEST(Encoding, UnrepresentableAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?");
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");      // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");   // invalid lead byte
    // Each byte of an overlong sequence gives its own mark, so four bytes give four and no '.' or
    // '/' comes out.
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAE\xC0\xAF"), "????") << "overlong '.' and '/'";
    EXPECT_EQ(Utf8ToCp1252("\xE0\x80\x80"), "???") << "overlong NUL";
    EXPECT_EQ(Utf16ToCp1252(u"\U0001F600x"), "?x") << "a character beyond the BMP is one '?'";
    EXPECT_EQ(Utf16ToCp1252(std::u16string(1, char16_t(0xD800)) + u"y"), "?y") << "unpaired surrogate";
}
