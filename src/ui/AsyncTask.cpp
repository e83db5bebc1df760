#include "ui/AsyncTask.h"

#include <QMetaObject>
#include <utility>

namespace lz::ui {

void BackgroundTask::RunThenCallback(QObject* owner, std::function<void(std::stop_token, const Back&)> work) {
    Stop();
    live_ = std::make_shared<std::atomic<bool>>(true);
    Back back = [owner, live = live_](std::function<void()> callback) {
        // The owner as context: a callback still queued when the owner goes away is dropped.
        QMetaObject::invokeMethod(
            owner,
            [live, callback = std::move(callback)] {
                if (live->load()) callback();
            },
            Qt::QueuedConnection);
    };
    thread_ = std::jthread(
        [work = std::move(work), back = std::move(back)](std::stop_token stop) { work(stop, back); });
}

void BackgroundTask::Stop() {
    if (live_) live_->store(false);
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

}  // namespace lz::ui
