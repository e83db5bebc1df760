#pragma once

#include <functional>

#include "async/StoppableThread.h"

namespace lz::ui {

// A background thread of the main window. In the program workers run until the process
// ends; tests stop them by destroying the WorkerThread, which keeps the window thread's
// messages flowing while it waits (StopServingWindow), so a worker blocked on a control
// operation can finish.
class WorkerThread {
public:
    explicit WorkerThread(std::function<void()> body);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void RequestStop() { thread_.RequestStop(); }
    bool Finished() const { return thread_.Finished(); }

private:
    async::StoppableThread thread_;
};

}  // namespace lz::ui
