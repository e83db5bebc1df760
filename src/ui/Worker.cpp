#include "ui/Worker.h"

#include <utility>

#include "ui/AsyncTask.h"

namespace lz::ui {

WorkerThread::WorkerThread(std::function<void()> body) {
    thread_.Start([body = std::move(body)](std::stop_token) { body(); });
}

WorkerThread::~WorkerThread() {
    StopServingWindow(thread_);
}

}  // namespace lz::ui
