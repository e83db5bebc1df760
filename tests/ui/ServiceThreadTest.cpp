// Calls from window handlers run on a long-lived service thread while the window keeps
// serving timers and workers; a call started inside another's wait never waits for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "ui/AsyncTask.h"
#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

using std::chrono::seconds;

// A one-way signal between threads with a bounded wait, so that a fault shows as a
// failed expectation instead of a test that never ends.
class Flag {
public:
    void Raise() {
        std::lock_guard lock(mutex_);
        raised_ = true;
        changed_.notify_all();
    }
    bool WaitFor(seconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return raised_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool raised_ = false;
};

TEST(ServiceThreadTest, CallsFromTheWindowShareOneThreadOfTheirOwn) {
    auto threadOfOneCall = [] { return RunWithoutFreezing([] { return std::this_thread::get_id(); }); };
    const std::thread::id first = threadOfOneCall();
    const std::thread::id second = threadOfOneCall();
    EXPECT_NE(first, std::this_thread::get_id());
    EXPECT_EQ(first, second);
}

TEST(ServiceThreadTest, WorkerControlOperationsAreServedDuringACall) {
    QLabel label;
    const std::string reply = RunWithoutFreezing([&label] {
        // What a call's work does when it shows a result at once: a control operation that
        // only the waiting window thread can carry out.
        OnWindowThread([&label] { label.setText("138"); });
        return std::string("1|138");
    });
    EXPECT_EQ(reply, "1|138");
    EXPECT_EQ(label.text(), "138");
}

TEST(ServiceThreadTest, ACallStartedDuringAnotherRunsWithoutWaitingForIt) {
    std::thread::id outerThread, innerThread;
    Flag innerDone;
    bool innerFinishedFirst = false;
    RunWithoutFreezing([&] {
        outerThread = std::this_thread::get_id();
        // A queued handler of the window that makes a call of its own while this one still
        // runs; this one goes on only once that one is over.
        PostToWindowThread([&] {
            innerThread = RunWithoutFreezing([] { return std::this_thread::get_id(); });
            innerDone.Raise();
        });
        innerFinishedFirst = innerDone.WaitFor(seconds(20));
    });
    EXPECT_TRUE(innerFinishedFirst);
    EXPECT_NE(innerThread, std::thread::id());
    EXPECT_NE(innerThread, outerThread);
    EXPECT_NE(innerThread, std::this_thread::get_id());

    // Both threads stay for later calls, each idle again.
    EXPECT_EQ(RunWithoutFreezing([] { return std::this_thread::get_id(); }), outerThread);
}

TEST(ServiceThreadTest, AnExceptionOfTheWorkReachesTheCaller) {
    EXPECT_THROW(RunWithoutFreezing([]() -> int { throw std::runtime_error("disk full"); }),
                 std::runtime_error);
    EXPECT_EQ(RunWithoutFreezing([] { return 7; }), 7);
}

}  // namespace
}  // namespace lz::ui
