#include "ui/AsyncTask.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace lz::ui {

async::CallbackRunner CallbackOn(QObject* owner) {
    // Made here on the window thread and only looked at there, when a callback arrives: a
    // callback still queued when the owner goes away is dropped.
    auto alive = std::make_shared<QPointer<QObject>>(owner);
    return [alive](std::function<void()> callback) {
        // The hand-off of workers' calls, whose order a race checker sees.
        PostToWindowThread([alive, callback = std::move(callback)] {
            if (*alive) callback();
        });
    };
}

void StopServingWindow(async::StoppableThread& thread) {
    if (!IsWindowThread()) {
        thread.Stop();
        return;
    }
    thread.Stop([] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a body in a long request
    });
}

}  // namespace lz::ui
