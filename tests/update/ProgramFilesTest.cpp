#include <gtest/gtest.h>

#include "UpdateTestSupport.h"
#include "update/Platform.h"
#include "update/ProgramFiles.h"

namespace lz {
namespace {

TEST(ProgramFilesTest, RunningProgramIsThisTest) {
    const ProgramFiles files = RunningProgram();
    EXPECT_EQ(files.exeName, "UpdateProgramFilesTest");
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
        test::WriteBytes(dir.Path() / name, name);
    }
    DeleteUpdateLeftovers(files);
    EXPECT_EQ(test::Contents(dir.Path()),
              (test::DirectoryContents{
                  {"data.txt", "data.txt"}, {"lanzetong", "lanzetong"}, {"other.gx", "other.gx"}}));
}

TEST(ProgramFilesTest, LeftoverCleanUpWithoutLeftovers) {
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "lanzetong", "program");
    DeleteUpdateLeftovers({dir.Path(), "lanzetong"});
    EXPECT_EQ(test::Contents(dir.Path()), (test::DirectoryContents{{"lanzetong", "program"}}));
}

}  // namespace
}  // namespace lz
