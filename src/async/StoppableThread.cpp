#include "async/StoppableThread.h"

#include <utility>

namespace lz::async {
namespace {
thread_local std::stop_token currentToken;
}

void StoppableThread::Start(Body body) {
    Stop();
    finished_.store(false);
    thread_ = std::jthread([this, body = std::move(body)](std::stop_token token) {
        currentToken = token;
        body(token);
        finished_.store(true);
    });
}

void StoppableThread::Stop() {
    thread_.request_stop();
    Join();
}

void StoppableThread::Stop(const std::function<void()>& whileWaiting) {
    thread_.request_stop();
    while (Running() && !Finished()) whileWaiting();
    Join();
}

void StoppableThread::Join() {
    if (thread_.joinable()) thread_.join();
}

std::stop_token CurrentStopToken() {
    return currentToken;
}

bool StopRequested() {
    return currentToken.stop_requested();
}

}  // namespace lz::async
