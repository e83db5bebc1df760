#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "async/StoppableThread.h"
#include "support/ManualClock.h"
#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/Worker.h"

namespace lz::ui {
namespace {

TEST(DelayTest, WindowThreadKeepsServingMessages) {
    bool fired = false;
    // Fires only if Delay serves events during its 100 ms.
    QTimer::singleShot(5, [&] { fired = true; });
    Delay(100);
    EXPECT_TRUE(fired);
}

TEST(DelayTest, WorkerWakesWhenAskedToStop) {
    std::atomic<bool> returned{false};
    auto started = std::chrono::steady_clock::now();
    {
        WorkerThread worker([&] {
            Delay(60 * 60 * 1000);
            returned = true;
        });
        // Gives the worker time to enter its one-hour Delay, so the stop at the end of the block
        // meets a sleeping worker.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(returned);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(1));
}

TEST(BlockingCallTest, WindowKeepsRepaintingWhileWorkRuns) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    std::string reply = RunWithoutFreezing([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return std::string("成功");
    });
    EXPECT_EQ(reply, "成功");
    // About 40 ticks fit into 200 ms, but one is enough, so a slow machine does not fail the test.
    EXPECT_GT(ticks, 0);
}

TEST(BlockingCallTest, WorkerCallsRunInPlace) {
    std::thread::id workerId, ranOn;
    {
        WorkerThread worker([&] {
            workerId = std::this_thread::get_id();
            RunWithoutFreezing([&] { ranOn = std::this_thread::get_id(); });
        });
    }
    EXPECT_EQ(workerId, ranOn);
}

TEST(ManualClockTest, WorkersWaitForTheTestToMoveTime) {
    test::ManualClock clock;
    QDateTime start = Now();
    std::atomic<int> passes{0};
    {
        WorkerThread worker([&] {
            while (!async::StopRequested()) {
                Delay(5000);
                if (!async::StopRequested()) ++passes;
            }
        });
        ASSERT_TRUE(clock.WaitForSleepers(1));
        EXPECT_EQ(passes, 0);
        clock.Advance(4999);
        EXPECT_EQ(passes, 0);
        clock.Advance(1);
        ASSERT_TRUE(clock.WaitForSleepers(1));
        EXPECT_EQ(passes, 1);
    }
    EXPECT_EQ(start.msecsTo(Now()), 5000);
}

}  // namespace
}  // namespace lz::ui
