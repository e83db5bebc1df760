// Stopping a worker from the window thread keeps serving the window's events, so a worker
// whose last step waits for the window thread finishes; a BackgroundTask's stop is a plain
// wait that serves nothing.
#include <gtest/gtest.h>

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "async/StoppableThread.h"
#include "support/WaitUntil.h"
#include "ui/AsyncTask.h"
#include "ui/WindowThread.h"
#include "ui/Worker.h"

namespace lz::ui {
namespace {

void WaitForStop(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait(lock, stop, [] { return false; });
}

TEST(StopServingWindowTest, AWorkerBlockedOnAWindowCallWhileBeingStoppedFinishes) {
    std::atomic<bool> sawStop = false;
    bool windowCallRan = false;
    std::atomic<bool> workerEnded = false;
    {
        WorkerThread worker([&] {
            WaitForStop(async::CurrentStopToken());
            sawStop = async::StopRequested();
            // Only the stopping window thread can carry this out.
            OnWindowThread([&] { windowCallRan = true; });
            workerEnded = true;
        });
        EXPECT_FALSE(worker.Finished());
    }
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(windowCallRan);
    EXPECT_TRUE(workerEnded);
}

TEST(StopServingWindowTest, AStoppedBackgroundTaskServesNoWindowEventWhileItWaits) {
    QObject owner;
    BackgroundTask task;
    bool posted = false;
    std::atomic<bool> postedBeforeEnd = false;
    task.RunThenCallback(&owner, [&](std::stop_token stop, const BackgroundTask::Back&) {
        WaitForStop(stop);
        PostToWindowThread([&] { posted = true; });
        postedBeforeEnd = true;
    });
    task.Stop();
    EXPECT_TRUE(postedBeforeEnd);
    EXPECT_FALSE(posted);
    EXPECT_TRUE(test::WaitUntil([&] { return posted; }));
}

}  // namespace
}  // namespace lz::ui
