/*
 * Checks the Files functions against real folders on disk: replacing one file or a group, finding
 * paths whatever their case, listing, reading lines, copying, renaming and removing. The tests
 * work mostly in a PrivateFolder, whose path they extend by appending names directly, and compare
 * both the contents and the whole folder listing, so a stray temporary file shows up as an extra
 * name. Failures are provoked through a hook given to SetFileFaultHook, which reads what to refuse
 * from pointers at file level. Hook and pointers outlive a test, so a test that sets them clears
 * them before it ends.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace fs = ostrel::platform;

namespace {
// A failed read is recorded but does not stop the test, so the caller's comparison still runs and
// names the path.
std::string ReadAll(const std::string& path)
{
    std::string data;
    EXPECT_TRUE(fs::ReadFileContents(path, data)) << path;
    return data;
}

// Null lets every step through in FailStep. FailStepForPath compares with it without a null check,
// so it has to be set before that hook sees a path it matches.
const char* failing_step = nullptr;
bool FailStep(const char* step, const std::string&)
{
    // A hook answers true to let the step go ahead and false to make it fail.
    return failing_step == nullptr || std::string(step) != failing_step;
}
} // namespace

// Refuses each step of a rewrite in turn. Whichever one fails, the caller gets false and a
// message, the old bytes stay, and the folder again holds one name. The final rewrite shows that
// the failures left nothing that blocks a later one.
TEST(Files, ReplaceKeepsOriginalWhenAnyStepFails)
{
    std::string folder = ostrel::testing::PrivateFolder();
    std::string path = folder + "puntos.pun";
    // Written before the hook is installed, so the original is there whichever step is refused.
    ASSERT_TRUE(fs::ReplaceFileContents(path, "P1 1 2 3\n"));
    fs::SetFileFaultHook(FailStep);
    for (const char* step : {"create", "write", "sync", "rename"}) {
        failing_step = step;
        std::string error;
        EXPECT_FALSE(fs::ReplaceFileContents(path, "nuevo contenido\n", &error)) << step;
        EXPECT_FALSE(error.empty()) << step;
        EXPECT_EQ(ReadAll(path), "P1 1 2 3\n") << step;
        EXPECT_EQ(fs::ListFolder(folder, "*").size(), 1u) << "temporary file left behind at " << step;
    }
    failing_step = nullptr;
    fs::SetFileFaultHook(nullptr);
    ASSERT_TRUE(fs::ReplaceFileContents(path, "nuevo\n"));
    EXPECT_EQ(ReadAll(path), "nuevo\n");
}

const char* failing_path_end = nullptr;
// Refuses failing_step only for paths that end in failing_path_end, so one member of a group can
// fail while the others go on. A null ending counts as empty and matches every path.
bool FailStepForPath(const char* step, const std::string& path)
{
    const std::string end = failing_path_end ? failing_path_end : "";
    // The size check comes first because the subtraction would wrap around for a path shorter than
    // the ending. For a path ending in "a.dbf" and the ending ".dbf", the last four characters are
    // compared.
    const bool that = path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
    return !(that && std::string(step) == failing_step);
}

// Four steps times two endings give eight refused attempts. Each starts from the same folder,
// because the one before is checked to have left only a.dbf with its old bytes.
TEST(Files, ReplaceTogetherLeavesAllOrNothing)
{
    std::string folder = ostrel::testing::PrivateFolder();
    const std::vector<std::pair<std::string, std::string>> group = {
        {folder + "a.dbf", "new a\n"}, {folder + "a.shp", "new shp\n"}, {folder + "a.shx", "new shx\n"}};
    // Only the first part exists: a failure removes the parts it made and
    // keeps the one that was there.
    ASSERT_TRUE(fs::ReplaceFileContents(folder + "a.dbf", "old a\n"));
    fs::SetFileFaultHook(FailStepForPath);
    for (const char* step : {"create", "write", "sync", "rename"}) {
        // The first and the last member of the group: a failure at the last one also covers parts
        // that were already prepared or put in place and have to be undone.
        for (const char* end : {".dbf", ".shx"}) {
            failing_step = step;
            failing_path_end = end;
            std::string error;
            EXPECT_FALSE(fs::ReplaceFilesTogether(group, &error)) << step << end;
            EXPECT_FALSE(error.empty()) << step << end;
            EXPECT_EQ(fs::ListFolder(folder, "*"), std::vector<std::string>{"a.dbf"}) << step << end;
            EXPECT_EQ(ReadAll(folder + "a.dbf"), "old a\n") << step << end;
        }
    }
    failing_step = failing_path_end = nullptr;
    fs::SetFileFaultHook(nullptr);
    ASSERT_TRUE(fs::ReplaceFilesTogether(group));
    EXPECT_EQ(fs::ListFolder(folder, "*"), (std::vector<std::string>{"a.dbf", "a.shp", "a.shx"}));
    for (const auto& [path, data] : group)
        EXPECT_EQ(ReadAll(path), data);
}

// A path written in another case leads to the existing file or folder, and the answer carries the
// names as they are on disk.
TEST(Files, CaseInsensitiveLookupOfExistingFiles)
{
    std::string folder = ostrel::testing::PrivateFolder();
    ASSERT_TRUE(fs::CreateFolder(folder + "Obra"));
    ASSERT_TRUE(fs::ReplaceFileContents(folder + "Obra/Bases.BSE", "B1\n"));
    EXPECT_EQ(fs::ResolveExistingPath(folder + "OBRA/bases.bse"), folder + "Obra/Bases.BSE");
    // A backslash separates folders just as a slash does.
    EXPECT_EQ(ReadAll(folder + "obra\\BASES.bse"), "B1\n");
    // Only the part that exists is corrected: the folder becomes "Obra" and the missing file name
    // stays as asked. On the next line the folder is missing too, so the path comes back
    // unchanged.
    EXPECT_EQ(fs::ResolveExistingPath(folder + "obra/nada.bse"), folder + "Obra/nada.bse");
    EXPECT_EQ(fs::ResolveExistingPath(folder + "otra/NADA.bse"), folder + "otra/NADA.bse");

    // Writers find the same file, so no second file differing in case appears.
    ASSERT_TRUE(fs::ReplaceFileContents(folder + "OBRA/BASES.BSE", "B2\n"));
    std::FILE* f = fs::OpenFile(folder + "obra/nuevo.PUN", "w");
    ASSERT_NE(f, nullptr) << "a new file in a folder written in another case";
    std::fclose(f);
    // Two names prove that "BASES.BSE" went into the existing file; a second file would make
    // three.
    EXPECT_EQ(fs::ListFolder(folder + "Obra", "*"), (std::vector<std::string>{"Bases.BSE", "nuevo.PUN"}));
    EXPECT_EQ(ReadAll(folder + "Obra/Bases.BSE"), "B2\n");

    // Windows-1252 letters fold too: a project folder "Señal" found as "SEÑAL".
    ASSERT_TRUE(fs::CreateFolder(folder + "Se\xF1" "al"));
    // The literals are split after the escape because a hex escape takes in every hex digit that
    // follows, and "A" is one.
    EXPECT_EQ(fs::ResolveExistingPath(folder + "SE\xD1" "AL"), folder + "Se\xF1" "al");
    EXPECT_FALSE(fs::CreateFolder(folder + "SE\xD1" "AL")) << "a second folder differing in case";
}

TEST(Files, ProgramFolderEndsWithSeparator)
{
    std::string folder = fs::ProgramFolder();
    // Has to stop the test when it fails, since back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::FolderExists(folder));
}

// The disk refuses the write for real (the file size limit plays a full disk):
// the old content stays and no temporary file is left beside it.
TEST(Files, ReplaceKeepsOriginalWhenTheDiskRefusesTheWrite)
{
    std::string folder = ostrel::testing::PrivateFolder();
    std::string path = folder + "libreta.lea";
    ASSERT_TRUE(fs::ReplaceFileContents(path, "S B1 1.500\n"));

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the code under test can handle.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit goes down, so the process may raise it again afterwards. The 100000
    // bytes written below are well past 4096.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // Kept in a variable and checked after the limit is restored: a failed ASSERT here would
    // return and leave the rest of the suite under the small limit.
    bool replaced = fs::ReplaceFileContents(path, std::string(100000, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadAll(path), "S B1 1.500\n");
    EXPECT_EQ(fs::ListFolder(folder, "*"), std::vector<std::string>{"libreta.lea"});
}

TEST(Files, ReplaceKeepsTheModeOfTheReplacedFileAndGivesNewFilesTheUsualOne)
{
    std::string folder = ostrel::testing::PrivateFolder();
    std::string old_file = folder + "viejo.txt";
    ASSERT_TRUE(fs::ReplaceFileContents(old_file, "1\n"));
    // 0640 differs from the 0644 expected of a new file below, so a kept mode cannot be mistaken
    // for the usual one.
    ASSERT_EQ(::chmod(old_file.c_str(), 0640), 0);
    ASSERT_TRUE(fs::ReplaceFileContents(old_file, "2\n"));
    struct stat st {};
    ASSERT_EQ(::stat(old_file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // Fixes the mask so that the expected 0644 does not depend on the environment; the old mask
    // returns right after the write.
    mode_t mask = ::umask(022);
    ASSERT_TRUE(fs::ReplaceFileContents(folder + "nuevo.txt", "3\n"));
    ::umask(mask);
    ASSERT_EQ(::stat((folder + "nuevo.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(Files, ReadTextLineReadsDeviceLineBreaksLikeTextMode)
{
    struct Case {
        const char* label;
        std::string content;
        // Room in the buffer, terminator included: size 4 gives pieces of three characters, so
        // "abcdef" comes as "abc" and "def". A CR LF pair counts as one character: with size 5,
        // "abc" and its break fit in one piece although the file holds five bytes there.
        int size;
        std::vector<std::string> lines;
    } cases[] = {
        {"line breaks of the device", "P1 1 2\r\nP2 3 4\r\n", 256, {"P1 1 2\n", "P2 3 4\n"}},
        {"plain line feeds", "P1\nP2\n", 256, {"P1\n", "P2\n"}},
        {"last line without a break", "P1\r\nP2", 256, {"P1\n", "P2"}},
        {"a lone carriage return stays", "a\rb\n", 256, {"a\rb\n"}},
        {"long line in pieces", "abcdef\r\n", 4, {"abc", "def", "\n"}},
        {"piece ends between CR and LF", "abc\r\nd\n", 5, {"abc\n", "d\n"}},
    };
    for (const auto& c : cases) {
        std::string path = std::string(ostrel::testing::PrivateFolder()) + "f.txt";
        ASSERT_TRUE(fs::ReplaceFileContents(path, c.content));
        std::FILE* f = fs::OpenFile(path, "r");
        ASSERT_NE(f, nullptr);
        std::vector<std::string> lines;
        char buffer[256];
        while (fs::ReadTextLine(buffer, c.size, f))
            lines.push_back(buffer);
        // Tells the end of the file from a read error, as both end the loop.
        EXPECT_TRUE(std::feof(f)) << c.label;
        std::fclose(f);
        EXPECT_EQ(lines, c.lines) << c.label;
    }
}

TEST(Files, ListFolderMatchesWithoutCaseAndSorts)
{
    std::string folder = ostrel::testing::PrivateFolder();
    for (const char* name : {"b.PUN", "A.pun", "c.bse", "sin_punto"})
        ASSERT_TRUE(fs::ReplaceFileContents(folder + name, "x"));
    // A folder whose name matches "*.pun", to show that folders stay out of a listing of files and
    // are listed alone when the third argument is true.
    ASSERT_TRUE(fs::CreateFolder(folder + "Obra.pun"));

    using Names = std::vector<std::string>;
    EXPECT_EQ(fs::ListFolder(folder, "*.pun"), (Names{"A.pun", "b.PUN"}));
    EXPECT_EQ(fs::ListFolder(folder, "?.BSE"), (Names{"c.bse"}));
    // "*.*" takes every file, even one without a dot such as "sin_punto".
    EXPECT_EQ(fs::ListFolder(folder, "*.*"), (Names{"A.pun", "b.PUN", "c.bse", "sin_punto"}));
    EXPECT_EQ(fs::ListFolder(folder, "*", true), (Names{"Obra.pun"}));
    EXPECT_TRUE(fs::ListFolder(folder + "no_existe", "*").empty());
}

TEST(Files, CopyRenameAndDelete)
{
    std::string folder = ostrel::testing::PrivateFolder();
    std::string a = folder + "a.pun";
    std::string b = folder + "b.pun";
    ASSERT_TRUE(fs::ReplaceFileContents(a, "A\n"));
    ASSERT_TRUE(fs::ReplaceFileContents(b, "B\n"));

    EXPECT_FALSE(fs::CopyFileTo(a, b, false)) << "copy without overwrite replaced a file";
    EXPECT_EQ(ReadAll(b), "B\n");
    EXPECT_TRUE(fs::CopyFileTo(a, b, true));
    EXPECT_EQ(ReadAll(b), "A\n");
    // A missing source fails without creating an empty target.
    EXPECT_FALSE(fs::CopyFileTo(folder + "nada.pun", folder + "c.pun", true));
    EXPECT_FALSE(fs::FileExists(folder + "c.pun"));

    // The copy above left "A" in both files. They must differ again, or a rename that destroyed
    // b.pun would go unnoticed.
    ASSERT_TRUE(fs::ReplaceFileContents(b, "B\n"));
    EXPECT_FALSE(fs::RenamePath(a, b)) << "rename destroyed an existing file";
    EXPECT_FALSE(fs::RenamePath(a, folder + "B.PUN")) << "same name in another case is the same file";
    EXPECT_EQ(ReadAll(b), "B\n");
    EXPECT_TRUE(fs::RenamePath(a, folder + "c.pun"));
    EXPECT_FALSE(fs::FileExists(a));
    EXPECT_EQ(ReadAll(folder + "c.pun"), "A\n");
    // The new name leads to the file itself, so the rule against existing targets must not apply
    // here. The listing then shows the name in its new case.
    EXPECT_TRUE(fs::RenamePath(folder + "c.pun", folder + "C.PUN")) << "a change of case only";
    EXPECT_EQ(fs::ListFolder(folder, "c.pun"), std::vector<std::string>{"C.PUN"});

    ASSERT_TRUE(fs::CreateFolder(folder + "Obra"));
    EXPECT_TRUE(fs::RenamePath(folder + "obra", folder + "Obra2"));
    EXPECT_TRUE(fs::FolderExists(folder + "Obra2"));

    EXPECT_TRUE(fs::RemoveFile(folder + "c.PUN"));
    EXPECT_FALSE(fs::FileExists(folder + "C.PUN"));
    EXPECT_FALSE(fs::RemoveFile(folder + "C.PUN"));
    ASSERT_TRUE(fs::ReplaceFileContents(folder + "Obra2/x", "x"));
    EXPECT_FALSE(fs::RemoveFolder(folder + "Obra2")) << "a folder with files was removed";
    EXPECT_TRUE(fs::RemoveFile(folder + "Obra2/x"));
    EXPECT_TRUE(fs::RemoveFolder(folder + "OBRA2"));
    EXPECT_FALSE(fs::FolderExists(folder + "Obra2"));
}
