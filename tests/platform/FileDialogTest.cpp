// The file dialog's filters as the window system writes them, and who answers
// the dialog: a responder, or nobody without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/testing/FileDialogQueue.h"

using namespace ostrel::platform;

TEST(FileDialog, FiltersBecomeDescriptionsWithTheirPatterns)
{
    struct Case {
        const char* why;
        const char* filter;
        std::vector<std::string> filters;
    };
    const Case cases[] = {
        {"the pattern already in the description", "Puntos (*.pun) | *.pun||", {"Puntos (*.pun)"}},
        {"a bare description", "Bases|*.bse||", {"Bases (*.bse)"}},
        {"several patterns of one pair", "Puntos|*.pun;*.prn;*.csv||", {"Puntos (*.pun *.prn *.csv)"}},
        {"two pairs", "ECW (*.ecw)|*.ecw|JPG (*.jpg)|*.jpg||", {"ECW (*.ecw)", "JPG (*.jpg)"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialogFilters(c.filter), c.filters) << c.why;
}

TEST(FileDialog, AResponderChoosesAndSeesTheRequest)
{
    ostrel::testing::FileDialogQueue queue;
    queue.Choose("/obra/puntos.pun");
    queue.Cancel();
    FileDialogRequest request;
    request.open = false;
    request.title = "Guardar";
    std::string path;
    EXPECT_TRUE(RunFileDialog(request, path));
    EXPECT_EQ(path, "/obra/puntos.pun");
    EXPECT_FALSE(RunFileDialog(request, path));
    ASSERT_EQ(queue.Shown().size(), 2u);
    EXPECT_FALSE(queue.Shown()[0].open);
    EXPECT_EQ(queue.Shown()[0].title, "Guardar");
}

TEST(FileDialog, NothingIsChosenWithoutADisplay)
{
    std::string path = "unchanged";
    EXPECT_FALSE(RunFileDialog(FileDialogRequest{}, path));
    EXPECT_EQ(path, "unchanged");
}

TEST(ProgramPath, ATestCanPlaceTheProgramInAFolderOfItsOwn)
{
    const std::string real = ProgramPath();
    SetProgramPath("/opt/campo/Ostrel");
    EXPECT_EQ(ProgramPath(), "/opt/campo/Ostrel");
    EXPECT_EQ(ProgramFolder(), "/opt/campo/");
    SetProgramPath("");
    EXPECT_EQ(ProgramPath(), real);
    EXPECT_EQ(ProgramFolder(), real.substr(0, real.find_last_of('/') + 1));
}
