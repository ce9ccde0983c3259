// What a rewrite does to the file it replaces beyond its bytes: a linked
// file stays linked and every name sees the change, a file the user may not
// write is refused and left as it is, mode and owner stay; and how a reader
// tells, before its rewrite, that something else wrote the file meanwhile.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileStamp.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace fs = ostrel::platform;

namespace {

std::string Contents(const std::string& path)
{
    std::string data;
    EXPECT_TRUE(fs::ReadFileContents(path, data)) << path;
    return data;
}

struct stat LinkStat(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// The names a failed or finished rewrite leaves in a folder, hidden ones too.
std::vector<std::string> FolderNames(const std::string& folder)
{
    return fs::ListFolder(folder, "*");
}

const char* refused_step = nullptr;
bool RefuseStep(const char* step, const std::string&)
{
    return refused_step == nullptr || std::string(step) != refused_step;
}

// The unprivileged user the suite's "ordinary user" cases run as when the
// suite itself runs as root (as it does in CI): nobody, group nogroup.
constexpr uid_t kOrdinaryUid = 65534;
constexpr gid_t kOrdinaryGid = 65534;

// Runs `body` as an ordinary user: as this process when it is one, else in a
// child that drops root first. The answer is body's, or false when the child
// could not become that user.
bool AsOrdinaryUser(const std::function<bool()>& body)
{
    if (::geteuid() != 0)
        return body();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kOrdinaryGid) == 0 && ::setuid(kOrdinaryUid) == 0;
        ::_exit(dropped && body() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A project folder the ordinary user owns and may write in.
std::string OrdinaryUserFolder()
{
    std::string folder = std::string(ostrel::testing::PrivateFolder()) + "obra/";
    EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0);
    if (::geteuid() == 0) {
        // The private folders above are root's own: the user must reach this one.
        for (std::string up = folder.substr(0, folder.size() - 1); up.size() > 1; up = up.substr(0, up.rfind('/'))) {
            struct stat st {};
            if (::stat(up.c_str(), &st) == 0 && (st.st_mode & 0001) == 0)
                ::chmod(up.c_str(), st.st_mode | 0001);
        }
        EXPECT_EQ(::chown(folder.c_str(), kOrdinaryUid, kOrdinaryGid), 0);
    }
    return folder;
}

} // namespace

TEST(FileReplacement, LinkedFilesStayLinkedAndEveryNameSeesTheChange)
{
    struct Case {
        const char* label;
        // Makes `name` in the project folder lead to `shared`.
        std::function<void(const std::string& shared, const std::string& name)> link;
        bool symbolic;
        bool shared_exists;
    };
    const Case cases[] = {
        {"symbolic link to another folder",
         [](const std::string& shared, const std::string& name) { ASSERT_EQ(::symlink(shared.c_str(), name.c_str()), 0); },
         true, true},
        {"relative symbolic link",
         [](const std::string&, const std::string& name) {
             ASSERT_EQ(::symlink("../comun/puntos.pun", name.c_str()), 0);
         },
         true, true},
        {"chain of two symbolic links",
         [](const std::string& shared, const std::string& name) {
             const std::string middle = name + ".enlace";
             ASSERT_EQ(::symlink(shared.c_str(), middle.c_str()), 0);
             ASSERT_EQ(::symlink(middle.c_str(), name.c_str()), 0);
         },
         true, true},
        {"symbolic link whose file is not there yet",
         [](const std::string& shared, const std::string& name) { ASSERT_EQ(::symlink(shared.c_str(), name.c_str()), 0); },
         true, false},
        {"hard link",
         [](const std::string& shared, const std::string& name) { ASSERT_EQ(::link(shared.c_str(), name.c_str()), 0); },
         false, true},
    };
    for (const Case& c : cases) {
        const std::string root = ostrel::testing::PrivateFolder();
        const std::string project = root + "obra/", common = root + "comun/";
        ASSERT_EQ(::mkdir(project.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(common.c_str(), 0755), 0);
        const std::string shared = common + "puntos.pun", name = project + "demo.pun";
        if (c.shared_exists) {
            ASSERT_TRUE(fs::ReplaceFileContents(shared, "1 0.000 0.000 0.000\n"));
            ASSERT_EQ(::chmod(shared.c_str(), 0640), 0);
        }
        c.link(shared, name);
        const std::vector<std::string> project_names = FolderNames(project);

        std::string error;
        EXPECT_TRUE(fs::ReplaceFileContents(name, "1 5.000 0.000 0.000\n", &error)) << c.label << ": " << error;

        EXPECT_EQ(Contents(shared), "1 5.000 0.000 0.000\n") << c.label << ": the shared file has the change";
        EXPECT_EQ(Contents(name), "1 5.000 0.000 0.000\n") << c.label;
        if (c.symbolic) {
            EXPECT_TRUE(S_ISLNK(LinkStat(name).st_mode)) << c.label << ": still a link";
        } else {
            EXPECT_EQ(LinkStat(name).st_ino, LinkStat(shared).st_ino) << c.label << ": one file under two names";
            EXPECT_EQ(LinkStat(shared).st_nlink, 2u) << c.label;
        }
        if (c.shared_exists) {
            EXPECT_EQ(LinkStat(shared).st_mode & 0777, 0640u) << c.label;
        }
        EXPECT_EQ(FolderNames(project), project_names) << c.label << ": nothing left in the project folder";
        EXPECT_EQ(FolderNames(common), std::vector<std::string>{"puntos.pun"}) << c.label << ": nothing left beside the file";
        const std::string rewrites = c.symbolic ? common : project;
        EXPECT_EQ(LinkStat(fs::RewriteFolder(name)).st_ino, LinkStat(rewrites).st_ino)
            << c.label << ": a rewrite and its leftovers go " << (c.symbolic ? "beside the target" : "beside the name");
    }
}

// A file with other names is written in place: when that write fails half
// way the old bytes go back, under every name.
TEST(FileReplacement, AFileWithOtherNamesGetsItsOldBytesBackWhenTheWriteInPlaceFails)
{
    const std::string folder = ostrel::testing::PrivateFolder();
    const std::string bases = folder + "demo.bse", other = folder + "otra.bse";
    ASSERT_TRUE(fs::ReplaceFileContents(bases, "B1 100.000 200.000 50.000 1.00000000 vertice\n"));
    ASSERT_EQ(::link(bases.c_str(), other.c_str()), 0);
    fs::SetFileFaultHook(RefuseStep);
    refused_step = "overwrite";
    std::string error;
    const bool replaced = fs::ReplaceFileContents(bases, std::string(300, 'x') + "\n", &error);
    refused_step = nullptr;
    fs::SetFileFaultHook(nullptr);

    EXPECT_FALSE(replaced);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Contents(bases), "B1 100.000 200.000 50.000 1.00000000 vertice\n");
    EXPECT_EQ(Contents(other), "B1 100.000 200.000 50.000 1.00000000 vertice\n");
    EXPECT_EQ(LinkStat(bases).st_ino, LinkStat(other).st_ino);
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"demo.bse", "otra.bse"}));
}

// The program killed while it writes a file with other names in place: the
// next opening finishes the write from the whole new content kept beside it,
// under every name. A note of that write cut short itself names no file, and
// the file, not yet touched, stays as it was.
namespace {
bool KillWhileWritingInPlace(const char* step, const std::string& path)
{
    if (std::string(step) != "overwrite")
        return true;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0 && ::write(fd, "zz", 2) == 2)
        ::fsync(fd);
    ::_exit(9);
}
bool KillBeforeWritingInPlace(const char* step, const std::string&)
{
    if (std::string(step) == "overwrite")
        ::_exit(9);
    return true;
}
} // namespace

TEST(FileReplacement, AWriteInPlaceCutShortIsFinishedAtTheNextOpening)
{
    const std::string old_text = "B1 100.000 200.000 50.000 1.00000000 vertice\n";
    const std::string new_text = "B1 100.000 200.000 50.000 1.00000000 vertice\nB2 150.000 250.000 51.000 1.00000000 clavo\n";
    struct Case {
        const char* label;
        fs::FileFaultHook kill;  // nullptr: the note itself left part written
        const char* after;       // what both names hold once the folder is opened again
    };
    const Case cases[] = {
        {"killed half way through the copy", KillWhileWritingInPlace, new_text.c_str()},
        {"killed before the copy began", KillBeforeWritingInPlace, new_text.c_str()},
        {"killed while the note was written", nullptr, old_text.c_str()},
    };
    for (const Case& c : cases) {
        const std::string folder = ostrel::testing::PrivateFolder();
        const std::string bases = folder + "demo.bse", other = folder + "otra.bse";
        ASSERT_TRUE(fs::ReplaceFileContents(bases, old_text));
        ASSERT_EQ(::link(bases.c_str(), other.c_str()), 0);
        if (c.kill) {
            const pid_t child = ::fork();
            if (child == 0) {
                fs::SetFileFaultHook(c.kill);
                fs::ReplaceFileContents(bases, new_text);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << c.label << ": the write was cut short";
        } else {
            ASSERT_TRUE(fs::ReplaceFileContents(folder + ".ostrel-abcd1234", new_text));
            ASSERT_TRUE(fs::ReplaceFileContents(folder + ".ostrel-abcd1234.destino", "demo.b"));
        }
        EXPECT_GT(FolderNames(folder).size(), 2u) << c.label << ": the write left its files";

        fs::RemoveLeftoverTemporaryFiles(folder);

        EXPECT_EQ(Contents(bases), c.after) << c.label;
        EXPECT_EQ(Contents(other), c.after) << c.label;
        EXPECT_EQ(LinkStat(bases).st_ino, LinkStat(other).st_ino) << c.label << ": still one file";
        EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"demo.bse", "otra.bse"})) << c.label;
    }
}

// The project folder is the user's and writable; the file is read-only to
// him. As root the suite runs the case as an unprivileged user.
TEST(FileReplacement, AFileTheUserMayNotWriteIsRefusedAndLeftAsItIs)
{
    struct Case {
        const char* label;
        mode_t mode;
        bool replaced;
    };
    const Case cases[] = {
        {"read-only file", 0444, false},
        {"read-only file the group may write, the user not", 0464, false},
        {"writable file, read-only to the others", 0644, true},
    };
    for (const Case& c : cases) {
        const std::string folder = OrdinaryUserFolder();
        const std::string path = folder + "demo.pun";
        ASSERT_TRUE(fs::ReplaceFileContents(path, "1 0.000 0.000 0.000\n"));
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), kOrdinaryUid, kOrdinaryGid), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

        EXPECT_TRUE(AsOrdinaryUser([&] {
            const bool whole = fs::ReplaceFileContents(path, "1 5.000 0.000 0.000\n");
            const bool group = fs::ReplaceFilesTogether({{path, "1 6.000 0.000 0.000\n"}});
            return whole == c.replaced && group == c.replaced;
        })) << c.label;
        EXPECT_EQ(Contents(path), c.replaced ? "1 6.000 0.000 0.000\n" : "1 0.000 0.000 0.000\n") << c.label;
        const struct stat st = LinkStat(path);
        EXPECT_EQ(st.st_mode & 0777, c.mode) << c.label;
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"demo.pun"}) << c.label;
    }
}

// A file owned by someone else keeps its owner: root gives the new file the
// old owner; an ordinary user, who cannot, has the file written in place.
TEST(FileReplacement, TheReplacedFileKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make files owned by another user";
    const std::string folder = ostrel::testing::PrivateFolder();
    const std::string byRoot = folder + "de_otro.pun";
    ASSERT_TRUE(fs::ReplaceFileContents(byRoot, "1 0.000 0.000 0.000\n"));
    ASSERT_EQ(::chown(byRoot.c_str(), kOrdinaryUid, kOrdinaryGid), 0);
    ASSERT_EQ(::chmod(byRoot.c_str(), 0640), 0);
    ASSERT_TRUE(fs::ReplaceFileContents(byRoot, "1 5.000 0.000 0.000\n"));
    EXPECT_EQ(LinkStat(byRoot).st_uid, kOrdinaryUid);
    EXPECT_EQ(LinkStat(byRoot).st_gid, kOrdinaryGid);
    EXPECT_EQ(LinkStat(byRoot).st_mode & 0777, 0640u);

    // Root's file that the ordinary user's group may write, in his folder.
    const std::string shared = OrdinaryUserFolder();
    const std::string common = shared + "comun.pun";
    ASSERT_TRUE(fs::ReplaceFileContents(common, "1 0.000 0.000 0.000\n"));
    ASSERT_EQ(::chown(common.c_str(), 0, kOrdinaryGid), 0);
    ASSERT_EQ(::chmod(common.c_str(), 0664), 0);
    EXPECT_TRUE(AsOrdinaryUser([&] { return fs::ReplaceFileContents(common, "1 7.000 0.000 0.000\n"); }));
    EXPECT_EQ(Contents(common), "1 7.000 0.000 0.000\n");
    EXPECT_EQ(LinkStat(common).st_uid, 0u);
    EXPECT_EQ(LinkStat(common).st_mode & 0777, 0664u);
    EXPECT_EQ(FolderNames(shared), std::vector<std::string>{"comun.pun"});
}

TEST(FileVersion, TellsAFileWrittenSinceFromOneOnlyTouched)
{
    struct Case {
        const char* label;
        std::function<void(const std::string&)> meanwhile;
        bool still;
    };
    const Case cases[] = {
        {"left alone", [](const std::string&) {}, true},
        {"touched", [](const std::string& p) { ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), nullptr, 0), 0); }, true},
        {"given another mode", [](const std::string& p) { ASSERT_EQ(::chmod(p.c_str(), 0600), 0); }, true},
        {"rewritten with the same bytes", [](const std::string& p) { ASSERT_TRUE(fs::ReplaceFileContents(p, "1 0 0 0\n")); },
         true},
        {"a line appended", [](const std::string& p) { ASSERT_TRUE(fs::AppendFileContents(p, "2 1 1 1\n")); }, false},
        {"the same size, other bytes", [](const std::string& p) { ASSERT_TRUE(fs::ReplaceFileContents(p, "1 9 0 0\n")); },
         false},
        {"removed", [](const std::string& p) { ASSERT_TRUE(fs::RemoveFile(p)); }, false},
    };
    for (const Case& c : cases) {
        const std::string path = std::string(ostrel::testing::PrivateFolder()) + "demo.pun";
        ASSERT_TRUE(fs::ReplaceFileContents(path, "1 0 0 0\n"));
        fs::FileVersion version;
        ASSERT_TRUE(fs::TakeFileVersion(path, version));
        c.meanwhile(path);
        EXPECT_EQ(fs::FileStillAt(path, version), c.still) << c.label;
    }

    const std::string missing = std::string(ostrel::testing::PrivateFolder()) + "nuevo.pun";
    fs::FileVersion none;
    ASSERT_TRUE(fs::TakeFileVersion(missing, none));
    EXPECT_FALSE(none.exists);
    EXPECT_TRUE(fs::FileStillAt(missing, none)) << "still not there";
    ASSERT_TRUE(fs::ReplaceFileContents(missing, "1 0 0 0\n"));
    EXPECT_FALSE(fs::FileStillAt(missing, none)) << "made meanwhile";
}
