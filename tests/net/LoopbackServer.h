#pragma once

#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace lz::test {

// A cpp-httplib server on a loopback address (127.0.0.1 unless given; all of 127.0.0.0/8 is
// loopback, so 127.0.0.2 stands for a second host) and an ephemeral port, running while the
// object lives.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes,
                            std::string host = "127.0.0.1")
        : host_(std::move(host)) {
        addRoutes(server_);
        port_ = server_.bind_to_any_port(host_);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Authority() const { return host_ + ":" + std::to_string(port_); }
    std::string Url(std::string_view path) const { return "http://" + Authority() + std::string(path); }

private:
    std::string host_;
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

// What the server saw of each request, for the assertions of the test thread.
class RequestLog {
public:
    void Add(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    std::vector<httplib::Request> All() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<httplib::Request> requests_;
};

}  // namespace lz::test
