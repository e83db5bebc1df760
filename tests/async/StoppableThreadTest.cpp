// A StoppableThread's body learns of a stop through its token, also the one CurrentStopToken
// gives it; Stop waits for it, and the serving Stop keeps serving until the body returns.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

#include "async/StoppableThread.h"

namespace lz::async {
namespace {

// Blocks until stop is requested.
void WaitForStop(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait(lock, stop, [] { return false; });
}

TEST(StoppableThreadTest, StopBreaksOffABodyWaitingOnItsToken) {
    StoppableThread thread;
    std::atomic<bool> sawStop = false;
    std::atomic<bool> currentTokenSawStop = false;
    std::atomic<bool> bodyThreadDiffers = false;
    const auto caller = std::this_thread::get_id();
    thread.Start([&](std::stop_token stop) {
        bodyThreadDiffers = std::this_thread::get_id() != caller;
        WaitForStop(stop);
        sawStop = stop.stop_requested();
        currentTokenSawStop = CurrentStopToken().stop_requested();
    });
    EXPECT_TRUE(thread.Running());
    thread.Stop();
    EXPECT_FALSE(thread.Running());
    EXPECT_TRUE(thread.Finished());
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(currentTokenSawStop);
    EXPECT_TRUE(bodyThreadDiffers);
}

TEST(StoppableThreadTest, JoinWaitsForTheBodyWithoutAskingItToStop) {
    StoppableThread thread;
    std::mutex mutex;
    std::condition_variable goChanged;
    bool go = false;
    std::atomic<bool> sawStop = true;
    thread.Start([&](std::stop_token stop) {
        std::unique_lock lock(mutex);
        goChanged.wait(lock, [&] { return go; });
        sawStop = stop.stop_requested();
    });
    EXPECT_FALSE(thread.Finished());
    {
        std::lock_guard lock(mutex);
        go = true;
    }
    goChanged.notify_all();
    thread.Join();
    EXPECT_TRUE(thread.Finished());
    EXPECT_FALSE(thread.Running());
    EXPECT_FALSE(sawStop);
}

// The body, once asked to stop, needs the stopping thread to serve it before it can return
// (a worker whose last step waits for the window thread).
TEST(StoppableThreadTest, TheServingStopServesTheBodyUntilItReturns) {
    StoppableThread thread;
    std::mutex mutex;
    std::condition_variable servedChanged;
    bool served = false;
    std::atomic<bool> finishedAfterServing = false;
    thread.Start([&](std::stop_token stop) {
        WaitForStop(stop);
        std::unique_lock lock(mutex);
        servedChanged.wait(lock, [&] { return served; });
        finishedAfterServing = true;
    });
    int rounds = 0;
    thread.Stop([&] {
        ++rounds;
        {
            std::lock_guard lock(mutex);
            served = true;
        }
        servedChanged.notify_all();
        std::this_thread::yield();
    });
    EXPECT_TRUE(finishedAfterServing);
    EXPECT_GE(rounds, 1);
    EXPECT_TRUE(thread.Finished());
    EXPECT_FALSE(thread.Running());
}

TEST(StoppableThreadTest, StartingAgainStopsTheBodyBefore) {
    StoppableThread thread;
    std::atomic<bool> firstStopped = false;
    std::atomic<bool> secondSawStop = true;
    thread.Start([&](std::stop_token stop) {
        WaitForStop(stop);
        firstStopped = true;
    });
    thread.Start([&](std::stop_token stop) { secondSawStop = stop.stop_requested(); });
    EXPECT_TRUE(firstStopped);
    thread.Join();
    EXPECT_FALSE(secondSawStop);
}

TEST(StoppableThreadTest, ElsewhereTheCurrentTokenNeverStops) {
    EXPECT_FALSE(CurrentStopToken().stop_possible());
    std::atomic<bool> possible = true;
    std::thread([&] { possible = CurrentStopToken().stop_possible(); }).join();
    EXPECT_FALSE(possible);
}

}  // namespace
}  // namespace lz::async
