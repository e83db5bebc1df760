#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "support/LoopbackPort.h"

namespace lz::test {

// A TCP socket bound to 127.0.0.1 on an ephemeral port. Listening, it plays a host
// that accepts connections (the kernel completes the handshake) and never answers;
// not listening, every connection to its port is refused.
class RawSocket {
public:
    explicit RawSocket(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        port_ = BindToLoopback(fd_);
        if (listening) ::listen(fd_, 16);
    }
    ~RawSocket() { ::close(fd_); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_;
    int port_ = 0;
};

}  // namespace lz::test
