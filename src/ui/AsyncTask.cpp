#include "ui/AsyncTask.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <chrono>
#include <thread>
#include <utility>

namespace lz::ui {

async::CallbackRunner CallbackOn(QObject* owner) {
    return [owner](std::function<void()> callback) {
        // The owner as context: a callback still queued when the owner goes away is dropped.
        QMetaObject::invokeMethod(owner, std::move(callback), Qt::QueuedConnection);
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
