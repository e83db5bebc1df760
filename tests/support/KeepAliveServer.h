#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackPort.h"

namespace lz::test {

// An HTTP/1.1 server on 127.0.0.1 that keeps every connection open and answers each request
// with the same reply. It records the raw bytes of every request and the connection it came
// on, so a test can see both whether a connection was reused and what went on the wire.
class KeepAliveServer {
public:
    struct Request {
        int connection;  // 1 for the first connection accepted, and so on
        std::string bytes;
        bool answered = true;
    };

    explicit KeepAliveServer(std::string body)
        : body_(std::move(body)), fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        port_ = BindToLoopback(fd_);
        ::listen(fd_, 16);
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~KeepAliveServer() {
        ::shutdown(fd_, SHUT_RDWR);
        acceptor_.join();
        DropConnections();
        for (std::thread& thread : connections_) thread.join();
        ::close(fd_);
    }
    KeepAliveServer(const KeepAliveServer&) = delete;
    KeepAliveServer& operator=(const KeepAliveServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // From now on a connection that has had its answer is closed as soon as its next request
    // has been read, with no answer: as a server whose idle time-out ends the connection just
    // when that request comes in. The request has arrived all the same.
    void CloseKeptConnectionsOnTheirNextRequest() { closeKept_ = true; }

    // The requests whose path starts with prefix.
    std::vector<Request> RequestsFor(const std::string& prefix) const {
        std::vector<Request> found;
        for (const Request& request : Requests()) {
            if (request.bytes.compare(0, 4 + prefix.size(), "GET " + prefix) == 0) found.push_back(request);
        }
        return found;
    }

    // Closes every open connection from the server's side, as an idle time-out would.
    void DropConnections() {
        std::lock_guard lock(mutex_);
        for (int socket : open_) ::shutdown(socket, SHUT_RDWR);
    }

    int Connections() const {
        std::lock_guard lock(mutex_);
        return accepted_;
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Accept() {
        for (;;) {
            const int socket = ::accept(fd_, nullptr, nullptr);
            if (socket < 0) return;
            std::lock_guard lock(mutex_);
            open_.push_back(socket);
            const int number = ++accepted_;
            connections_.emplace_back([this, socket, number] { Serve(socket, number); });
        }
    }

    void Serve(int socket, int number) {
        std::string pending;
        int served = 0;
        for (std::string request; ReadRequest(socket, pending, request);) {
            const bool drop = served > 0 && closeKept_;
            {
                std::lock_guard lock(mutex_);
                requests_.push_back({number, request, !drop});
            }
            if (drop) break;
            ++served;
            const std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) + "\r\n\r\n" + body_;
            ::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        std::lock_guard lock(mutex_);
        std::erase(open_, socket);
        ::close(socket);
    }

    // One request: its head and a body of the length the head gives.
    static bool ReadRequest(int socket, std::string& pending, std::string& request) {
        size_t headEnd;
        while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive(socket, pending)) return false;
        }
        size_t bodyLength = 0;
        const std::string head = pending.substr(0, headEnd);
        if (const size_t at = head.find("Content-Length: "); at != std::string::npos)
            bodyLength = std::strtoul(head.c_str() + at + 16, nullptr, 10);
        const size_t total = headEnd + 4 + bodyLength;
        while (pending.size() < total) {
            if (!Receive(socket, pending)) return false;
        }
        request = pending.substr(0, total);
        pending.erase(0, total);
        return true;
    }

    static bool Receive(int socket, std::string& pending) {
        char buffer[4096];
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        pending.append(buffer, static_cast<size_t>(got));
        return true;
    }

    const std::string body_;
    int fd_;
    int port_ = 0;
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<int> open_;
    int accepted_ = 0;
    std::vector<Request> requests_;
    std::atomic<bool> closeKept_ = false;
};

}  // namespace lz::test
