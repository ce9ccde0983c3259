#include <gtest/gtest.h>

#include "platform/Encoding.h"

using ostrel::platform::Cp1252ToUtf8;
using ostrel::platform::Utf8ToCp1252;

TEST(Encoding, Cp1252AndUtf8RoundTrip)
{
    struct Case {
        const char* label;
        std::string cp1252;
        std::string utf8;
    } cases[] = {
        {"plain ASCII", "Punto 12", "Punto 12"},
        {"Spanish letters", "Subs\xEDndice \xD1o\xF1o", "Subs\u00EDndice \u00D1o\u00F1o"},
        {"euro sign in the 0x80 row", "\x80", "\u20AC"},
        {"quotes and dash of the 0x90 row", "\x93x\x94\x96", "\u201Cx\u201D\u2013"},
        {"degree sign", "12\xB0", "12\u00B0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.label;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.label;
    }
}

TEST(Encoding, UnrepresentableAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?");
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");      // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");   // invalid lead byte
}
