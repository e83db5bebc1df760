#include "ui/WindowThread.h"

#include <QEvent>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace lz::ui::detail {
namespace {

// The hand-off between a worker and the window thread is a lock and a condition of our
// own, and the call travels in an event of our own: Qt only queues it. So everything the
// two threads share is ordered by means that race checkers see, also where Qt itself is
// not built for them (a blocking queued connection orders by Qt's internal semaphore and
// has its call object freed by the worker).
struct PendingCall {
    // The caller's call while it waits; a posted call is kept here.
    const std::function<void()>* call = nullptr;
    std::function<void()> posted;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;

    void Finish() {
        std::lock_guard lock(mutex);
        done = true;
        finished.notify_all();
    }

    void Wait() {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done; });
    }
};

// Every call is counted here after its event is built and before it is queued; the window
// thread reads the count before it touches an event. Qt's queue orders the two as well, but
// out of sight of a race checker when Qt is not built for one.
std::atomic<unsigned> callsQueued{0};

const QEvent::Type kCallEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class CallEvent : public QEvent {
public:
    explicit CallEvent(std::shared_ptr<PendingCall> pending)
        : QEvent(kCallEvent), pending_(std::move(pending)) {}
    // Run or dropped unrun (the receiver went away with the application): the worker goes on.
    ~CallEvent() override { pending_->Finish(); }
    CallEvent(const CallEvent&) = delete;
    CallEvent& operator=(const CallEvent&) = delete;

    void Run() const { (*pending_->call)(); }

private:
    std::shared_ptr<PendingCall> pending_;
};

class CallReceiver : public QObject {
public:
    using QObject::QObject;

    bool event(QEvent* event) override {
        SeeQueuedCalls();
        if (event->type() != kCallEvent) return QObject::event(event);
        static_cast<CallEvent*>(event)->Run();
        return true;
    }
};

// Lives on the window thread as a child of the application, so it goes (and drops the
// calls still queued for it) when the application goes.
CallReceiver* receiver = nullptr;

void CreateReceiver() {
    receiver = new CallReceiver(QCoreApplication::instance());
}
Q_COREAPP_STARTUP_FUNCTION(CreateReceiver)

void Queue(const std::shared_ptr<PendingCall>& pending) {
    auto* event = new CallEvent(pending);
    callsQueued.fetch_add(1, std::memory_order_release);
    QCoreApplication::postEvent(receiver, event);
}

}  // namespace

void SeeQueuedCalls() {
    callsQueued.load(std::memory_order_acquire);
}

void RunOnWindowThreadAndWait(const std::function<void()>& call) {
    auto pending = std::make_shared<PendingCall>();
    pending->call = &call;
    Queue(pending);
    pending->Wait();
}

}  // namespace lz::ui::detail

namespace lz::ui {

void PostToWindowThread(std::function<void()> f) {
    auto pending = std::make_shared<detail::PendingCall>();
    pending->posted = std::move(f);
    pending->call = &pending->posted;
    detail::Queue(pending);
}

}  // namespace lz::ui
