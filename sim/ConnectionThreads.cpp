/*
 * Starts one thread per queued job and keeps it in a list until it can be joined; finished threads
 * are collected whenever a new job arrives, the rest at shutdown.
 */
#include "sim/ConnectionThreads.h"

namespace lz::sim {

void ConnectionThreads::enqueue(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    JoinFinished();
    // Shared ownership lets the thread and its list entry use one flag.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([fn = std::move(fn), finished] {
        fn();
        *finished = true;
    });
    connections_.push_back({std::move(thread), std::move(finished)});
}

void ConnectionThreads::shutdown() {
    std::list<Connection> all;
    {
        std::lock_guard lock(mutex_);
        all.swap(connections_);
    }
    // Joining happens outside the lock, and a repeated call finds an empty list.
    for (Connection& connection : all) connection.thread.join();
}

void ConnectionThreads::JoinFinished() {
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (*it->finished) {
            it->thread.join();
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lz::sim
