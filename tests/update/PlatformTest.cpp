/*
 * Checks the system services the updater relies on: ending the process at once, starting a program
 * detached, and renaming, deleting and creating files and directories. Ending is tested in forked
 * children, because it would take the test run down with it; pipes and exit codes carry the
 * outcome back. Detached starts are observed through a marker file that the started program
 * writes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "UpdateTestSupport.h"
#include "update/Platform.h"

namespace lz {
namespace {

// A global, since an exit handler takes no arguments. Only the forked child sets it.
int pipeToParent = -1;

void TellParent() {
    // An exit handler: running it would mean the process did not end at once.
    (void)!::write(pipeToParent, "x", 1);
}

// The exit code stays -1 if the child was ended by a signal.
struct ChildEnd {
    int exitCode = -1;
    std::string sentByExitHandlers;
};

// Forks a child that registers an exit handler and calls EndProcess, then collects its exit code
// and whatever the handler sent. An exit through std::exit would show as code 3 and an "x".
ChildEnd RunChildThatEnds() {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        pipeToParent = fds[1];
        std::atexit(TellParent);
        // Buffered output that only a clean-up would flush.
        std::fprintf(stdout, "unflushed");
        EndProcess();
        std::exit(3);  // not reached
    }
    ::close(fds[1]);
    // The parent's write end is closed by now, so the loop below reaches end of file once the
    // child is gone; with it open, read would block forever.
    ChildEnd end;
    char buffer[16];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        end.sentByExitHandlers.append(buffer, got);
    ::close(fds[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    return end;
}

TEST(EndProcessTest, EndsAtOnceWithExitCodeZero) {
    const ChildEnd end = RunChildThatEnds();
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(end.sentByExitHandlers, "");
}

TEST(EndProcessTest, OnlyTheCallingProcessEnds) {
    // Another instance of the program keeps running while one of them ends itself.
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    // This child blocks in read until the parent writes, so it is still alive while another
    // process ends itself.
    const pid_t other = ::fork();
    if (other == 0) {
        ::close(release[1]);
        char byte;
        const ssize_t got = ::read(release[0], &byte, 1);
        ::_exit(got == 1 ? 7 : 8);
    }
    ::close(release[0]);

    EXPECT_EQ(RunChildThatEnds().exitCode, 0);

    int status = 0;
    // With WNOHANG, 0 means the child is still running; its process id would mean that it has
    // ended.
    EXPECT_EQ(::waitpid(other, &status, WNOHANG), 0) << "the other instance ended too";
    // One byte releases the child, which then exits with 7. A pipe closed without a byte would
    // give 8.
    ASSERT_EQ(::write(release[1], "go", 1), 1);
    ::close(release[1]);
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
}

TEST(EndProcessTest, TestHandlerReplacesTheEnd) {
    int calls = 0;
    SetEndProcessHandlerForTests([&] { ++calls; });
    EndProcess();
    // Takes the handler out again, so that later calls really end the process.
    SetEndProcessHandlerForTests(nullptr);
    EXPECT_EQ(calls, 1);
}

class StartDetachedTest : public testing::Test {
protected:
    test::TempDir dir_;
};

TEST_F(StartDetachedTest, StartsTheProgram) {
    const auto program = dir_.Path() / "program";
    // A copy under a path of its own, so the path written to the marker proves that this very file
    // ran.
    std::filesystem::copy_file(LANZETONG_TEST_MARKER_PROGRAM, program);
    const auto marker = dir_.Path() / "marker";
    ::setenv("LANZETONG_TEST_MARKER", marker.c_str(), 1);

    ASSERT_TRUE(StartDetached(program));
    // StartDetached does not wait for the program to finish, so the marker has to be awaited. It
    // is renamed into place when complete and can be read as soon as it exists.
    ASSERT_TRUE(test::WaitForFile(marker));
    EXPECT_EQ(test::ReadBytes(marker), program.string());
}

TEST_F(StartDetachedTest, MissingProgram) {
    EXPECT_FALSE(StartDetached(dir_.Path() / "absent"));
}

TEST_F(StartDetachedTest, FileThatIsNoProgram) {
    const auto file = dir_.Path() / "text";
    test::WriteBytes(file, "echo this is no program\n");
    // Made executable, so the start fails because of the content, which is neither a binary nor a
    // script with "#!", and not for lack of permission.
    std::filesystem::permissions(file, std::filesystem::perms(0755));
    EXPECT_FALSE(StartDetached(file));
}

TEST(FileServicesTest, RenameAndDelete) {
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "a", "a");
    EXPECT_TRUE(RenameFile(dir.Path() / "a", dir.Path() / "b"));
    // The source is gone after the first rename, so the second reports failure and creates
    // nothing.
    EXPECT_FALSE(RenameFile(dir.Path() / "a", dir.Path() / "c"));
    EXPECT_EQ(test::Contents(dir.Path()), (test::DirectoryContents{{"b", "a"}}));
    EXPECT_TRUE(DeleteFile(dir.Path() / "b"));
    EXPECT_FALSE(DeleteFile(dir.Path() / "b"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(FileServicesTest, FreshDirectoriesAreNewAndPrivate) {
    test::TempDir dir;
    const auto first = MakeFreshDirectory(dir.Path(), ".dezoz-");
    const auto second = MakeFreshDirectory(dir.Path(), ".dezoz-");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), dir.Path());
    EXPECT_TRUE(std::filesystem::is_empty(first));
    // Mode 0700: no access for the group or others.
    EXPECT_EQ(std::filesystem::status(first).permissions(), std::filesystem::perms::owner_all);
    // An empty path reports failure; a missing parent is not created.
    EXPECT_TRUE(MakeFreshDirectory(dir.Path() / "absent", ".dezoz-").empty());
}

}  // namespace
}  // namespace lz
