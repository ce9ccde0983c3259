#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace fs = ostrel::platform;

namespace {
std::string Read(const std::string& path)
{
    std::string data;
    EXPECT_TRUE(fs::ReadFileContents(path, data)) << path;
    return data;
}

const char* failing_step = nullptr;
bool FailStep(const char* step, const std::string&)
{
    return failing_step == nullptr || std::string(step) != failing_step;
}
} // namespace

TEST(Files, ReplaceKeepsOriginalWhenAnyStepFails)
{
    std::string folder = ostrel::testing::PrivateFolder();
    std::string path = folder + "puntos.pun";
    ASSERT_TRUE(fs::ReplaceFileContents(path, "P1 1 2 3\n"));
    fs::SetFileFaultHook(FailStep);
    for (const char* step : {"create", "write", "sync", "rename"}) {
        failing_step = step;
        std::string error;
        EXPECT_FALSE(fs::ReplaceFileContents(path, "nuevo contenido\n", &error)) << step;
        EXPECT_FALSE(error.empty()) << step;
        EXPECT_EQ(Read(path), "P1 1 2 3\n") << step;
        EXPECT_EQ(fs::ListFolder(folder, "*").size(), 1u) << "temporary file left behind at " << step;
    }
    failing_step = nullptr;
    fs::SetFileFaultHook(nullptr);
    ASSERT_TRUE(fs::ReplaceFileContents(path, "nuevo\n"));
    EXPECT_EQ(Read(path), "nuevo\n");
}

TEST(Files, CaseInsensitiveLookupOfExistingFiles)
{
    std::string folder = ostrel::testing::PrivateFolder();
    ASSERT_TRUE(fs::CreateFolder(folder + "Obra"));
    ASSERT_TRUE(fs::ReplaceFileContents(folder + "Obra/Bases.BSE", "B1\n"));
    EXPECT_EQ(fs::ResolveExistingPath(folder + "OBRA/bases.bse"), folder + "Obra/Bases.BSE");
    EXPECT_EQ(Read(folder + "obra\\BASES.bse"), "B1\n");
    EXPECT_EQ(fs::ResolveExistingPath(folder + "obra/nada.bse"), folder + "obra/nada.bse");
}

TEST(Files, ProgramFolderEndsWithSeparator)
{
    std::string folder = fs::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::FolderExists(folder));
}
