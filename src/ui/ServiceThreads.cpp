#include "ui/ServiceThreads.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>
#include <vector>

#include "async/StoppableThread.h"
#include "ui/InputFreeWait.h"
#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

// One piece of work handed to a service thread, living on the caller's stack.
struct Call {
    const std::function<void()>& work;
    // The caller's wait while it lasts, then null; read and written on the window thread only.
    std::shared_ptr<QEventLoop*> waiting;
    std::exception_ptr error;
    std::mutex mutex;
    std::condition_variable doneChanged;
    bool done = false;
};

void Carry(Call& call) {
    try {
        call.work();
    } catch (...) {
        call.error = std::current_exception();
    }
    // The quit goes out before done is set: once done, the caller may destroy the call. It
    // travels the way workers' calls do, so that what this thread wrote is ordered before
    // the window thread runs it in terms a race checker sees; a quit that comes after the
    // wait has ended finds no loop.
    PostToWindowThread([waiting = call.waiting] {
        if (*waiting) (*waiting)->quit();
    });
    std::lock_guard lock(call.mutex);
    call.done = true;
    // Notified under the lock: the caller cannot see done and destroy the call before.
    call.doneChanged.notify_one();
}

// A thread that waits for calls and carries them out one at a time. Whatever it keeps
// per thread (open connections) lives as long as it does.
class ServiceThread {
public:
    ServiceThread() {
        thread_.Start([this](std::stop_token stop) { Serve(stop); });
    }
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    void Start(Call& call) {
        {
            std::lock_guard lock(mutex_);
            next_ = &call;
        }
        changed_.notify_one();
    }

    // Set and read on the window thread only.
    bool busy = false;

private:
    // Ends when the thread is stopped (when it goes) and no call is waiting.
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, stop, [this] { return next_ != nullptr; });
            if (!next_) return;
            Call& call = *std::exchange(next_, nullptr);
            lock.unlock();
            Carry(call);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    Call* next_ = nullptr;
    async::StoppableThread thread_;  // last: it is stopped before the members above go
};

// The service threads, touched on the window thread only. Normally there is one; a
// second one appears only for a call nested in another.
std::vector<std::unique_ptr<ServiceThread>>& Threads() {
    // Never destroyed with the other statics: the threads end with the application
    // (EndAll), and an idle thread left at a process exit waits on memory that stays.
    static auto* threads = new std::vector<std::unique_ptr<ServiceThread>>;
    return *threads;
}

void EndAll() {
    Threads().clear();
}

ServiceThread& IdleThread() {
    auto& threads = Threads();
    for (auto& thread : threads) {
        if (!thread->busy) return *thread;
    }
    if (threads.empty()) qAddPostRoutine(EndAll);
    threads.push_back(std::make_unique<ServiceThread>());
    return *threads.back();
}

}  // namespace

void RunOnServiceThread(const std::function<void()>& work) {
    ServiceThread& thread = IdleThread();
    thread.busy = true;
    QEventLoop loop;
    Call call{work, std::make_shared<QEventLoop*>(&loop)};
    thread.Start(call);
    RunWithoutInput(loop);
    {
        // The loop also ends early when the application is told to quit; the caller still
        // goes on only once the work is done.
        std::unique_lock lock(call.mutex);
        call.doneChanged.wait(lock, [&call] { return call.done; });
    }
    *call.waiting = nullptr;
    thread.busy = false;
    if (call.error) std::rethrow_exception(call.error);
}

}  // namespace lz::ui
