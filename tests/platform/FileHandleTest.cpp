/*
 * Checks that FileHandle reports lost data on Close, stays empty when nothing can be opened, and
 * closes its stream exactly once through scope exit, moves and an explicit Close. Ownership is
 * observed from outside: the tests note the descriptor number while the file is open and ask the
 * system about it afterwards.
 */
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

using ostrel::platform::FileHandle;

namespace {

// Fails with -1 on a closed descriptor. Numbers are reused, so the answer holds only if nothing
// else was opened since the close.
bool DescriptorStillOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1;
}

std::string ContentsOf(const std::string& path)
{
    std::string data;
    EXPECT_TRUE(ostrel::platform::ReadFileContents(path, data)) << path;
    return data;
}

} // namespace

TEST(FileHandle, CloseTellsWhetherTheWrittenDataReachedTheFile)
{
    const std::string good = std::string(ostrel::testing::PrivateFolder()) + "puntos.pun";
    struct Case {
        const char* label;
        std::string path;
        bool buffered;  // unbuffered, the write itself fails; buffered, only the flush at close
        bool reached;
    } cases[] = {
        {"a file on a disk with room", good, true, true},
        {"a full disk, data still in the buffer", "/dev/full", true, false},
        {"a full disk, the write already failed", "/dev/full", false, false},
    };
    for (const Case& c : cases) {
        FileHandle f(c.path, "w");
        ASSERT_TRUE(f) << c.label;
        // Buffering can only be changed before the first write to the stream.
        if (!c.buffered)
            std::setvbuf(f.Get(), nullptr, _IONBF, 0);
        std::fputs("P1 1.000 2.000 3.000\n", f.Get());
        // The 21 bytes fit in a normal buffer, so on a full disk only the flush at close fails.
        // Unbuffered, the write has already failed and the flush has nothing left to do, so Close
        // must also report the stream's earlier error.
        EXPECT_EQ(f.Close(), c.reached) << c.label;
        EXPECT_FALSE(f) << c.label;
    }
    EXPECT_EQ(ContentsOf(good), "P1 1.000 2.000 3.000\n");
}

TEST(FileHandle, OpensNothingForAMissingFileOrNoPath)
{
    const std::string missing = std::string(ostrel::testing::PrivateFolder()) + "no-existe.pun";
    const char* none = nullptr;
    FileHandle handles[] = {FileHandle(missing, "rb"), FileHandle(none, "rb"), FileHandle("", "rb"),
                            FileHandle(std::string(), "w")};
    for (FileHandle& f : handles) {
        EXPECT_FALSE(f);
        EXPECT_EQ(f.Get(), nullptr);
        EXPECT_TRUE(f.Close());  // nothing was open, nothing lost
    }
    // Opening for reading must not have created the file.
    EXPECT_FALSE(ostrel::platform::FileExists(missing));
}

TEST(FileHandle, ClosesOnceWhoeverHoldsTheFile)
{
    const std::string path = std::string(ostrel::testing::PrivateFolder()) + "eje.eje";
    ASSERT_TRUE(ostrel::platform::ReplaceFileContents(path, "eje\n"));

    // Going out of scope closes.
    int fd;
    {
        FileHandle f(path, "rb");
        ASSERT_TRUE(f);
        fd = ::fileno(f.Get());
        EXPECT_TRUE(DescriptorStillOpen(fd));
    }
    EXPECT_FALSE(DescriptorStillOpen(fd));

    // A move hands the file over: the source closes nothing.
    {
        FileHandle a(path, "rb");
        fd = ::fileno(a.Get());
        FileHandle b(std::move(a));
        EXPECT_FALSE(a);
        EXPECT_EQ(::fileno(b.Get()), fd);
        {
            // The innermost handle now owns the file and closes it at its brace, while a and b are
            // still alive but empty.
            FileHandle c(std::move(b));
        }
        EXPECT_FALSE(DescriptorStillOpen(fd));
    }

    // Move assignment closes the target's own file and takes the other's.
    {
        FileHandle a(path, "rb");
        FileHandle b(path, "rb");
        // Two opens of one path give two descriptors, which tells which of them the assignment
        // closes.
        const int fdA = ::fileno(a.Get());
        const int fdB = ::fileno(b.Get());
        a = std::move(b);
        EXPECT_FALSE(DescriptorStillOpen(fdA));
        EXPECT_EQ(::fileno(a.Get()), fdB);
        // A self-move must keep the file: closing the target first would lose it.
        FileHandle& same = a;
        a = std::move(same);
        EXPECT_TRUE(DescriptorStillOpen(fdB));
    }

    // After Close() the destructor leaves alone the descriptor that the
    // next open reuses.
    {
        FileHandle closed(path, "rb");
        fd = ::fileno(closed.Get());
        EXPECT_TRUE(closed.Close());
        FileHandle next(path, "rb");
        // The system hands out the lowest free descriptor, so the number just released comes back.
        // The rest of the case depends on this.
        ASSERT_EQ(::fileno(next.Get()), fd);
        {
            // Destroying a handle moved from a closed one must close nothing, or it would hit the
            // descriptor that next now owns.
            FileHandle gone(std::move(closed));
        }
        EXPECT_TRUE(DescriptorStillOpen(fd));
        char c = 0;
        EXPECT_EQ(std::fread(&c, 1, 1, next.Get()), 1u);
        EXPECT_EQ(c, 'e');
    }
}
