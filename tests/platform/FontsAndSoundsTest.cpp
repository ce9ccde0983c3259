// Fonts added from a folder while the program runs, the one table of face
// substitutes, and sounds that stay silent without a device.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "platform/testing/TestEnvironment.h"

// A face outside the table gets "Liberation Sans" as its answer, not an empty name.
TEST(Fonts, FacesTheProgramAsksForMapToInstalledFaces)
{
    struct Case {
        const char* asked;
        const char* installed;
    } cases[] = {
        {"Arial", "Liberation Sans"},         {"Sans Serif", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"}, {"tahoma", "DejaVu Sans"},
        {"Courier New", "Liberation Mono"},   {"No Such Face", "Liberation Sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ostrel::platform::SubstituteFontFace(c.asked), c.installed) << c.asked;
}

TEST(Fonts, FontsAddedFromAFileAreRemovedOnceAndOnlyOnce)
{
    const std::string folder = ostrel::testing::PrivateFolder();
    const std::string path = folder + "SIMBOLOS.TTF";
    {
        // The inner block closes both streams, so the copy is completely written before the font
        // is added from it.
        std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
        ASSERT_TRUE(in) << "fonts-dejavu-core is installed by scripts/setup";
        std::ofstream out(path, std::ios::binary);
        out << in.rdbuf();
    }
    // The answer is the number of fonts added: one here, and zero for the missing file at the end.
    // Removing works once per adding, so the second removal fails.
    EXPECT_EQ(AddFontResource(path.c_str()), 1);
    EXPECT_TRUE(RemoveFontResource(path.c_str()));
    EXPECT_FALSE(RemoveFontResource(path.c_str()));
    EXPECT_EQ(AddFontResource((folder + "missing.ttf").c_str()), 0);
}

TEST(Sound, PlayingIsSilentForMissingFilesAndObservableInTests)
{
    const std::string folder = ostrel::testing::PrivateFolder();
    EXPECT_FALSE(PlaySound((folder + "mejor.wav").c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    std::vector<std::string> played;
    // With an observer set, the call succeeds and hands over the name just as it was passed, here
    // a relative one.
    ostrel::platform::SetSoundObserver([&](const std::string& p) { played.push_back(p); });
    EXPECT_TRUE(sndPlaySound("Snd/ori1.wav", SND_ASYNC));
    // The observer holds a reference to `played`, so it has to go before that vector does.
    ostrel::platform::SetSoundObserver(nullptr);
    EXPECT_EQ(played, (std::vector<std::string>{"Snd/ori1.wav"}));
}
