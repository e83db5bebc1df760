// A Task hands the callbacks its work gives to Back to its runner in order; a stop breaks the
// work off through its token, and none of its callbacks runs afterwards, not even a queued one.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "async/Task.h"

namespace lz::async {
namespace {

void WaitForStop(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait(lock, stop, [] { return false; });
}

// A runner that keeps the callbacks until the test runs them, as the window thread's queue does.
class QueuedRunner {
public:
    CallbackRunner Runner() {
        return [this](std::function<void()> callback) {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(callback));
            changed_.notify_all();
        };
    }

    void WaitForQueued(size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queue_.size() >= count; });
    }

    // Runs the callbacks queued so far, in the order they came.
    void RunQueued() {
        std::deque<std::function<void()>> queued;
        {
            std::lock_guard lock(mutex_);
            queued.swap(queue_);
        }
        for (auto& callback : queued) callback();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
};

TEST(TaskTest, ByDefaultCallbacksRunAtOnceOnTheTaskThreadInOrder) {
    Task task;
    std::vector<int> arrived;
    std::vector<std::thread::id> arrivedOn;
    std::thread::id workThread;
    task.RunThenCallback(RunOnTaskThread, [&](std::stop_token, const Task::Back& back) {
        workThread = std::this_thread::get_id();
        for (int i = 0; i < 3; ++i) {
            back([&, i] {
                arrived.push_back(i);
                arrivedOn.push_back(std::this_thread::get_id());
            });
        }
    });
    task.Join();
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2}));
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_EQ(arrivedOn, std::vector<std::thread::id>(3, workThread));
}

TEST(TaskTest, StopBreaksTheWorkOffAndDropsTheCallbacksStillQueued) {
    QueuedRunner runner;
    Task task;
    std::vector<int> arrived;
    task.RunThenCallback(runner.Runner(), [&](std::stop_token stop, const Task::Back& back) {
        back([&] { arrived.push_back(1); });
        back([&] { arrived.push_back(2); });
        WaitForStop(stop);
        // A result that comes in just as the work is broken off.
        back([&] { arrived.push_back(3); });
    });
    runner.WaitForQueued(2);
    runner.RunQueued();
    EXPECT_EQ(arrived, (std::vector<int>{1, 2}));
    task.Stop();
    EXPECT_FALSE(task.Running());
    runner.RunQueued();
    EXPECT_EQ(arrived, (std::vector<int>{1, 2}));
}

TEST(TaskTest, ARequestedStopBreaksTheWorkOffButKeepsItsCallbacks) {
    QueuedRunner runner;
    Task task;
    std::vector<int> arrived;
    task.RunThenCallback(runner.Runner(), [&](std::stop_token stop, const Task::Back& back) {
        WaitForStop(stop);
        back([&] { arrived.push_back(1); });
    });
    task.RequestStop();
    task.Join();
    runner.RunQueued();
    EXPECT_EQ(arrived, std::vector<int>{1});
}

TEST(TaskTest, StartingAgainStopsTheWorkBeforeAndDropsItsCallbacks) {
    QueuedRunner runner;
    Task task;
    std::vector<int> arrived;
    task.RunThenCallback(runner.Runner(), [&](std::stop_token stop, const Task::Back& back) {
        back([&] { arrived.push_back(1); });
        WaitForStop(stop);
    });
    runner.WaitForQueued(1);
    task.RunThenCallback(runner.Runner(), [&](std::stop_token, const Task::Back& back) {
        back([&] { arrived.push_back(2); });
    });
    task.Join();
    runner.RunQueued();
    EXPECT_EQ(arrived, std::vector<int>{2});
}

}  // namespace
}  // namespace lz::async
