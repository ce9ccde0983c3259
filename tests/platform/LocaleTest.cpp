#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Locale.h"
#include "platform/testing/TestEnvironment.h"

// Builds a Spanish locale (decimal comma) in a private folder, switches the
// process to it as a desktop would, and checks that the system's number
// formats read and write with a point again afterwards.
TEST(Locale, ClassicLocaleUndoesADesktopLocaleWithDecimalComma)
{
    std::string folder = ostrel::testing::PrivateFolder();
    std::string command = "localedef -i es_ES -f UTF-8 " + folder + "es_ES.UTF-8 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "no Spanish locale source on this machine";
    ::setenv("LOCPATH", folder.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    char text[32];
    std::snprintf(text, sizeof text, "%0.3lf", 1.5);
    ASSERT_STREQ(text, "1,500") << "the Spanish locale is not in effect";

    ostrel::platform::UseClassicLocale();
    ::unsetenv("LOCPATH");

    std::snprintf(text, sizeof text, "%0.3lf", 1.5);
    EXPECT_STREQ(text, "1.500");
    double value = 0;
    EXPECT_EQ(std::sscanf("2.25", "%lf", &value), 1);
    EXPECT_EQ(value, 2.25);
    EXPECT_EQ(std::strtod("0.5", nullptr), 0.5);
    EXPECT_EQ(QLocale().toString(1.5, 'f', 3), "1.500");
}
