#include "ui/WindowThread.h"

#include <QEvent>
#include <QObject>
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
    const std::function<void()>* call = nullptr;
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

}  // namespace

void RunOnWindowThreadAndWait(const std::function<void()>& call) {
    auto pending = std::make_shared<PendingCall>();
    pending->call = &call;
    QCoreApplication::postEvent(receiver, new CallEvent(pending));
    pending->Wait();
}

}  // namespace lz::ui::detail
