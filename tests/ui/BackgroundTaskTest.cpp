// Work started with RunThenCallback runs off the window thread and its callbacks come back
// on the window thread in order; once the task is stopped or its owner gone, none comes.
#include <gtest/gtest.h>

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "support/WaitUntil.h"
#include "ui/AsyncTask.h"

namespace lz::ui {
namespace {

// Drains what is queued for the window thread.
void ServeWindowEvents() {
    for (int round = 0; round < 20; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(BackgroundTaskTest, CallbacksComeBackOnTheWindowThreadInOrder) {
    QObject owner;
    BackgroundTask task;
    std::thread::id workThread;
    std::vector<int> arrived;
    std::vector<std::thread::id> arrivedOn;
    task.RunThenCallback(&owner, [&](std::stop_token, const BackgroundTask::Back& back) {
        workThread = std::this_thread::get_id();
        for (int i = 0; i < 3; ++i) {
            back([&, i] {
                arrived.push_back(i);
                arrivedOn.push_back(std::this_thread::get_id());
            });
        }
    });
    ASSERT_TRUE(test::WaitUntil([&] { return arrived.size() == 3; }));
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2}));
    for (const auto& id : arrivedOn) EXPECT_EQ(id, std::this_thread::get_id());
    task.Stop();
    EXPECT_NE(workThread, std::this_thread::get_id());
}

TEST(BackgroundTaskTest, StopBreaksTheWorkOffAndDropsItsCallbacks) {
    QObject owner;
    BackgroundTask task;
    std::mutex mutex;
    std::condition_variable_any queued;
    bool firstQueued = false;
    std::atomic<bool> sawStop = false;
    std::atomic<int> callbacks = 0;
    task.RunThenCallback(&owner, [&](std::stop_token stop, const BackgroundTask::Back& back) {
        back([&] { ++callbacks; });
        {
            std::unique_lock lock(mutex);
            firstQueued = true;
            queued.notify_all();
            // A transfer that hangs until it is broken off.
            queued.wait(lock, stop, [] { return false; });
        }
        sawStop = stop.stop_requested();
        // A result that comes in just as the work is broken off.
        back([&] { ++callbacks; });
    });
    EXPECT_TRUE(task.Running());
    {
        // The first callback is queued, but the window thread has not served it yet.
        std::unique_lock lock(mutex);
        ASSERT_TRUE(queued.wait_for(lock, std::chrono::milliseconds(test::kWaitBoundMs),
                                    [&] { return firstQueued; }));
    }
    task.Stop();
    EXPECT_FALSE(task.Running());
    EXPECT_TRUE(sawStop);
    ServeWindowEvents();
    EXPECT_EQ(callbacks, 0);
}

TEST(BackgroundTaskTest, ACallbackQueuedForAnOwnerThatIsGoneIsDropped) {
    auto owner = std::make_unique<QObject>();
    BackgroundTask task;
    std::atomic<bool> workDone = false;
    bool called = false;
    task.RunThenCallback(owner.get(), [&](std::stop_token, const BackgroundTask::Back& back) {
        back([&] { called = true; });
        workDone = true;
    });
    // Waits without serving the window thread, so the callback stays queued.
    while (!workDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    owner.reset();
    ServeWindowEvents();
    EXPECT_FALSE(called);
}

TEST(BackgroundTaskTest, StartingAgainStopsTheWorkBefore) {
    QObject owner;
    BackgroundTask task;
    std::atomic<bool> firstStopped = false;
    std::vector<int> arrived;
    task.RunThenCallback(&owner, [&](std::stop_token stop, const BackgroundTask::Back& back) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        never.wait(lock, stop, [] { return false; });
        firstStopped = stop.stop_requested();
        back([&] { arrived.push_back(1); });
    });
    task.RunThenCallback(&owner, [&](std::stop_token, const BackgroundTask::Back& back) {
        back([&] { arrived.push_back(2); });
    });
    EXPECT_TRUE(firstStopped);
    ASSERT_TRUE(test::WaitUntil([&] { return !arrived.empty(); }));
    ServeWindowEvents();
    EXPECT_EQ(arrived, (std::vector<int>{2}));
}

}  // namespace
}  // namespace lz::ui
