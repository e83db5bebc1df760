// The service thread ends with the application: what it keeps per thread (open
// connections) is released then, on that thread, and not left to the process exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <atomic>
#include <memory>
#include <thread>

#include "ui/AsyncTask.h"

namespace lz::ui {
namespace {

std::atomic<int> releasedOnItsThread{0};

// Stands for the per-thread state of a service thread.
struct PerThreadState {
    std::thread::id owner = std::this_thread::get_id();
    ~PerThreadState() {
        if (owner == std::this_thread::get_id()) ++releasedOnItsThread;
    }
};

void TouchPerThreadState() {
    thread_local PerThreadState state;
    (void)state;
}

std::unique_ptr<QApplication> StartApplication() {
    static int argc = 1;
    static char name[] = "ServiceThreadEndTest";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

TEST(ServiceThreadEndTest, EndsWithTheApplicationAndStartsAgainWithTheNext) {
    auto app = StartApplication();
    RunWithoutFreezing(TouchPerThreadState);
    EXPECT_EQ(releasedOnItsThread, 0);
    app.reset();
    EXPECT_EQ(releasedOnItsThread, 1);

    app = StartApplication();
    EXPECT_EQ(RunWithoutFreezing([] { return 42; }), 42);
    RunWithoutFreezing(TouchPerThreadState);
    app.reset();
    EXPECT_EQ(releasedOnItsThread, 2);
}

}  // namespace
}  // namespace lz::ui
