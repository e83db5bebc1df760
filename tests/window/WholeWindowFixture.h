#pragma once

#include <functional>

#include "MainWindowFixture.h"
#include "support/WaitUntil.h"

namespace lz::test {

// The whole window as the user has it after login: every background loop of the first
// activation runs, the favourites come from the simulator, and the test only moves time.
class WholeWindowFixture : public MainWindowFixture {
protected:
    using MainWindowFixture::MainWindowFixture;

    // Moves time from one worker pause to the next until done() holds or the test clock has
    // gone on for limitMs. Time moves only while every running thread of the window waits on
    // the clock, so that none falls behind: a take or a poll that is still talking to the
    // simulator holds time until it answers, however slow the build.
    bool AdvanceUntil(const std::function<bool()>& done, qint64 limitMs) {
        const QDateTime limit = clock_.Now().addMSecs(limitMs);
        const bool ended = WaitUntil([&] { return done() || clock_.Now() > limit; },
                                     [this] {
                                         const int sleepers = clock_.Sleepers();
                                         if (sleepers > 0 && sleepers >= Window().RunningThreads())
                                             clock_.Advance(clock_.NextWakeIn());
                                     });
        return ended && done();
    }

    // Shows the window with project 1001 as the only take favourite and runs its first
    // activation until the 取号 page offers that project.
    bool ShowWithTakeFavourite1001() {
        AddFavourites({"1001"});
        Window().show();
        return AdvanceUntil(
            [this] {
                return Window().isEnabled() &&
                       ui::ComboSelectedText(Taking().组合框_取号_项目列表).starts_with("[1001]");
            },
            60000);
    }
};

}  // namespace lz::test
