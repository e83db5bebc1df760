#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace lz::async {

// A thread of its own with a stop token: the one way this program starts a thread. The
// body learns of a stop through the token it is given (or CurrentStopToken). Stopping asks
// and then waits for the body to return; the destructor stops. The thread's owner starts,
// stops and asks it from one thread; RequestStop and Finished may come from any thread.
class StoppableThread {
public:
    using Body = std::function<void(std::stop_token)>;

    StoppableThread() = default;
    ~StoppableThread() { Stop(); }
    StoppableThread(const StoppableThread&) = delete;
    StoppableThread& operator=(const StoppableThread&) = delete;

    // Stops a body still running, then runs body on a new thread.
    void Start(Body body);
    void RequestStop() { thread_.request_stop(); }
    // Asks the body to stop and waits until it has returned.
    void Stop();
    // The same, but calls whileWaiting over and over until the body has returned: the
    // waiting thread goes on serving what the body may be waiting for.
    void Stop(const std::function<void()>& whileWaiting);
    // Waits until the body has returned, without asking it to stop.
    void Join();
    // Started and not stopped or joined since (the body itself may have returned).
    bool Running() const { return thread_.joinable(); }
    // The body has returned.
    bool Finished() const { return finished_.load(); }

private:
    std::atomic<bool> finished_{true};
    std::jthread thread_;  // last: the body may use the members above until it is joined
};

// The stop token of the StoppableThread running the caller; elsewhere a token that never
// stops.
std::stop_token CurrentStopToken();
// True when the StoppableThread running the caller (a worker of the main window, for one)
// has been asked to stop; always false elsewhere.
bool StopRequested();

}  // namespace lz::async
