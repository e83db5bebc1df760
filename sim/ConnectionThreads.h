#pragma once

#include <httplib.h>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace lz::sim {

// Serves every connection on a thread of its own. A pool would let a handful of hung
// requests keep every other request of the same port waiting.
class ConnectionThreads : public httplib::TaskQueue {
public:
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> fn) override;
    // Waits for every connection to end.
    void shutdown() override;

private:
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void JoinFinished();

    std::mutex mutex_;
    std::list<Connection> connections_;
};

}  // namespace lz::sim
