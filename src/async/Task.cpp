#include "async/Task.h"

#include <utility>

namespace lz::async {

void RunOnTaskThread(std::function<void()> callback) {
    callback();
}

void Task::RunThenCallback(CallbackRunner runner, Work work) {
    Stop();
    live_ = std::make_shared<std::atomic<bool>>(true);
    Back back = [runner = std::move(runner), live = live_](std::function<void()> callback) {
        runner([live, callback = std::move(callback)] {
            if (live->load()) callback();
        });
    };
    thread_.Start(
        [work = std::move(work), back = std::move(back)](std::stop_token stop) { work(stop, back); });
}

void Task::Stop() {
    if (live_) live_->store(false);
    thread_.Stop();
}

}  // namespace lz::async
