/*
 * Checks, on real files in temporary directories, what an update may leave beside the program and
 * how that is cleared or undone. Most tests fill a TempDir, call the functions and compare the
 * whole directory, so a file wrongly deleted fails just as one wrongly kept does.
 * KeepPreviousProgram puts the program under a second name ending in .gx, which
 * RestorePreviousProgram, DeleteFinishedBackup and DeleteUpdateLeftovers later have to deal with.
 * The last two must change nothing while someone holds the DirectoryLock of that directory.
 */
#include <gtest/gtest.h>

#include "UpdateTestSupport.h"
#include "update/Platform.h"
#include "update/ProgramFiles.h"

namespace lz {
namespace {

TEST(ProgramFilesTest, RunningProgramIsThisTest) {
    const ProgramFiles files = RunningProgram();
    EXPECT_EQ(files.exeName, "UpdateProgramFilesTest");
    // Compares file identity, not path text, so the /proc/self/exe link counts as the program it
    // points to.
    EXPECT_TRUE(std::filesystem::equivalent(files.Program(), "/proc/self/exe"));
}

TEST(ProgramFilesTest, LeftoverNamesLieInTheProgramDirectory) {
    const ProgramFiles files{"/opt/lanzetong", "lanzetong"};
    EXPECT_EQ(files.Program(), "/opt/lanzetong/lanzetong");
    EXPECT_EQ(files.Backup(), "/opt/lanzetong/lanzetong.gx");
    EXPECT_EQ(files.Package(), "/opt/lanzetong/dezoz.zip");
    EXPECT_EQ(files.OldLeftover(), "/opt/lanzetong/dezoz.exe.gx");
}

TEST(ProgramFilesTest, LeftoversGoEverythingElseStays) {
    test::TempDir dir;
    const ProgramFiles files{dir.Path(), "lanzetong"};
    for (const char* name :
         {"lanzetong", "lanzetong.gx", "dezoz.zip", "dezoz.exe.gx", "data.txt", "other.gx"}) {
        // Each file contains its own name, so the comparison also catches a survivor that was
        // renamed or overwritten.
        test::WriteBytes(dir.Path() / name, name);
    }
    DeleteUpdateLeftovers(files);
    EXPECT_EQ(test::Contents(dir.Path()),
              (test::DirectoryContents{
                  {"data.txt", "data.txt"}, {"lanzetong", "lanzetong"}, {"other.gx", "other.gx"}}));
}

TEST(ProgramFilesTest, LeftoversOfABrokenOffDownloadAndUnpackingGo) {
    test::TempDir dir;
    const ProgramFiles files{dir.Path(), "lanzetong"};
    test::WriteBytes(dir.Path() / "lanzetong", "program");
    test::WriteBytes(dir.Path() / "dezoz.zip.part", "half a package");
    std::filesystem::create_directories(dir.Path() / ".dezoz-a1B2c3" / "skins");
    test::WriteBytes(dir.Path() / ".dezoz-a1B2c3" / "skins" / "blue.txt", "unpacked");
    // Shares the ".dezoz-" prefix with the unpacking directory above but must survive, so matching
    // the prefix alone would delete too much.
    std::filesystem::create_directories(dir.Path() / ".dezoz-not-ours");
    DeleteUpdateLeftovers(files);
    EXPECT_EQ(test::Contents(dir.Path()),
              (test::DirectoryContents{{"lanzetong", "program"}, {".dezoz-not-ours", "dir"}}));
}

TEST(ProgramFilesTest, PreviousProgramAloneGetsItsNameBack) {
    // An update of an earlier version renamed the program file and never came back.
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "lanzetong.gx", "program");
    // With no file named lanzetong, the .gx file is the last copy; deleting it as a leftover would
    // lose the program.
    DeleteUpdateLeftovers({dir.Path(), "lanzetong"});
    EXPECT_EQ(test::Contents(dir.Path()), (test::DirectoryContents{{"lanzetong", "program"}}));
}

TEST(ProgramFilesTest, NothingIsTouchedWhileAnUpdateRuns) {
    test::TempDir dir;
    const ProgramFiles files{dir.Path(), "lanzetong"};
    test::WriteBytes(dir.Path() / "lanzetong", "program");
    ASSERT_TRUE(KeepPreviousProgram(files));
    test::WriteBytes(dir.Path() / "dezoz.zip.part", "arriving");
    const test::DirectoryContents during = test::Contents(dir.Path());
    {
        // The lock is held until the closing brace; the deletion after the block relies on its
        // release there.
        const auto update = DirectoryLock::TryLock(dir.Path());
        ASSERT_TRUE(update);
        DeleteUpdateLeftovers(files);
        DeleteFinishedBackup(files);
        EXPECT_EQ(test::Contents(dir.Path()), during);
    }
    DeleteFinishedBackup(files);
    EXPECT_FALSE(std::filesystem::exists(files.Backup()));
}

TEST(ProgramFilesTest, KeepingAndRestoringThePreviousProgram) {
    test::TempDir dir;
    const ProgramFiles files{dir.Path(), "lanzetong"};
    test::WriteBytes(dir.Path() / "lanzetong", "program");
    test::WriteBytes(dir.Path() / "lanzetong.gx", "stale");
    // The stale .gx must be replaced here, or the restore below would bring back "stale" instead
    // of "program".
    ASSERT_TRUE(KeepPreviousProgram(files));
    EXPECT_EQ(test::Contents(dir.Path()),
              (test::DirectoryContents{{"lanzetong", "program"}, {"lanzetong.gx", "program"}}));
    RestorePreviousProgram(files);
    EXPECT_EQ(test::Contents(dir.Path()), (test::DirectoryContents{{"lanzetong", "program"}}));
    EXPECT_FALSE(KeepPreviousProgram({dir.Path(), "absent"}));
}

TEST(ProgramFilesTest, LeftoverCleanUpWithoutLeftovers) {
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "lanzetong", "program");
    DeleteUpdateLeftovers({dir.Path(), "lanzetong"});
    EXPECT_EQ(test::Contents(dir.Path()), (test::DirectoryContents{{"lanzetong", "program"}}));
}

}  // namespace
}  // namespace lz
