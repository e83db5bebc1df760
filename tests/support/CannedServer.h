#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "support/LoopbackPort.h"

namespace lz::test {

// Answers one connection on 127.0.0.1 with fixed bytes, whatever was asked, then closes it:
// a server whose reply no HTTP library would send (a broken status line, a body cut off).
class CannedServer {
public:
    explicit CannedServer(std::string answer) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        port_ = BindToLoopback(fd_);
        ::listen(fd_, 1);
        thread_ = std::thread([this, answer = std::move(answer)] {
            const int connection = ::accept(fd_, nullptr, nullptr);
            if (connection < 0) return;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::shutdown(connection, SHUT_RDWR);
            ::close(connection);
        });
    }
    ~CannedServer() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/yh_qm/"; }

private:
    int fd_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace lz::test
