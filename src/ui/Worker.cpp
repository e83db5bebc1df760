#include "ui/Worker.h"

#include <QCoreApplication>
#include <chrono>

#include "ui/WindowThread.h"

namespace lz::ui {
namespace {
thread_local std::stop_token currentToken;
}

WorkerThread::WorkerThread(std::function<void()> body)
    : finished_(std::make_shared<std::atomic<bool>>(false)),
      thread_([finished = finished_, body = std::move(body)](std::stop_token token) {
          currentToken = token;
          body();
          finished->store(true);
      }) {}

WorkerThread::~WorkerThread() {
    thread_.request_stop();
    while (IsWindowThread() && !finished_->load()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a worker in a long request
    }
    thread_.join();
}

void WorkerThread::RequestStop() {
    thread_.request_stop();
}

bool StopRequested() {
    return currentToken.stop_requested();
}

std::stop_token CurrentStopToken() {
    return currentToken;
}

}  // namespace lz::ui
