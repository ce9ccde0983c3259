/*
 * Checks the formatter that applies printf conversions to typed values. Matching formats give
 * printf's text, except that a fixed-point result rounding to zero loses its minus sign, and a
 * format that does not fit its values comes back as written. The same formatting can also fill a
 * caller's buffer.
 */
#include "app/Formato.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/CString.h"

namespace {

TEST(Formato, ConversionsMatchingTheirValuesFormatLikePrintf)
{
    const std::string nombre = "P12";
    EXPECT_EQ(FormatearTexto("%s (%d)", "Error de lectura", 14), "Error de lectura (14)");
    EXPECT_EQ(FormatearTexto("%0.3lf\t%8.3f|%-6s|", 1.23456, 2.0, "ab"), "1.235\t   2.000|ab    |");
    EXPECT_EQ(FormatearTexto("%5.1f%%", 12), " 12.0%") << "whole numbers are accepted as reals";
    EXPECT_EQ(FormatearTexto("%ld %u %x %c", 7L, 3u, 255, 'A'), "7 3 ff A");
    // Each asterisk takes the next value in order: width 4 puts three blanks before the 7, and
    // precision 2 turns 3.14159 into 3.14.
    EXPECT_EQ(FormatearTexto("%*d|%.*f", 4, 7, 2, 3.14159), "   7|3.14");
    EXPECT_EQ(FormatearTexto("%s", nombre), "P12");
    EXPECT_EQ(FormatearTexto("%s", CString("B1")), "B1");
    EXPECT_EQ(FormatearTexto("%s", static_cast<const char*>(nullptr)), "(null)");
    EXPECT_EQ(FormatearTexto("sin conversiones"), "sin conversiones");
    EXPECT_EQ(FormatearTexto("%d", 1, "sobra"), "1") << "extra values are ignored as printf does";
}

TEST(Formato, AValueThatRoundsToZeroShowsWithoutASign)
{
    struct Caso {
        const char* formato;
        double valor;
        const char* esperado;
    } casos[] = {
        {"%0.3lf", -0.0004, "0.000"},
        {"%0.3lf", -0.0, "0.000"},
        {"%8.3f", -0.0002, "   0.000"},
        {"%+0.3f", -0.0002, "+0.000"},
        {"%0.3lf", -0.0005001, "-0.001"},
        {"%0.3lf", -12.5, "-12.500"},
        {"%0.0f", -0.4, "0"},
        {"%0.4lf", -0.00004, "0.0000"},
        {"%0.4lf", -0.00006, "-0.0001"},
        {"%e", -0.0, "-0.000000e+00"},  // only fixed-point conversions round to zero
    };
    // The sign depends on the rounded digits, not on the value: at three decimals -0.0004 gives
    // 0.000, but -0.0005001 gives -0.001.
    for (const Caso& c : casos)
        EXPECT_EQ(FormatearTexto(c.formato, c.valor), c.esperado) << c.formato << " " << c.valor;
    EXPECT_EQ(FormatearTexto("Distancia bien %0.3lf  Cota bien %0.3lf", -0.0003, -0.0001),
              "Distancia bien 0.000  Cota bien 0.000");
}

TEST(Formato, AFormatThatDoesNotFitItsValuesIsShownUnformatted)
{
    struct Caso {
        std::string resultado;
        const char* esperado;
        const char* por_que;
    } casos[] = {
        {FormatearTexto("Punto %s en %d", "P1"), "Punto %s en %d", "fewer values than conversions"},
        {FormatearTexto("Cota %d", "alta"), "Cota %d", "a text for a number"},
        {FormatearTexto("Base %s", 12), "Base %s", "a number for a text"},
        {FormatearTexto("%d %n", 1, nullptr), "%d %n", "%n is never honoured"},
        {FormatearTexto("%d", 2.5), "%d", "a real for a whole number"},
        {FormatearTexto("%99999d", 1), "%99999d", "absurd width"},
        {FormatearTexto("fin %"), "fin %", "a lone percent sign"},
        {FormatearTexto("%y", 1), "%y", "unknown conversion"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.resultado, c.esperado) << c.por_que;
    // Starts as true, so that finding it false proves the call reported the mismatch.
    bool correcto = true;
    // An array needs at least one element; the count of 0 passed below is what leaves %s without a
    // value.
    const ArgumentoFormato ninguno[1] = {};
    FormatearConArgumentos("%s", ninguno, 0, &correcto);
    EXPECT_FALSE(correcto);
}

TEST(Formato, IntoABufferTheTextIsCutAndTerminated)
{
    char buffer[8];
    // The result is the length of the whole text, abcdef-123, which is 10; the buffer of 8 keeps
    // seven characters and the terminator.
    EXPECT_EQ(FormatearEn(buffer, sizeof buffer, "%s-%d", "abcdef", 123), 10);
    EXPECT_STREQ(buffer, "abcdef-");
}

} // namespace
