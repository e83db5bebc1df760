#pragma once

#include <httplib.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "support/TestCertificates.h"

namespace lz::test {

// A cpp-httplib HTTPS server on a loopback address and an ephemeral port, with the given
// certificate, running while the object lives.
class TlsLoopbackServer {
public:
    TlsLoopbackServer(const TestCertificateAuthority::ServerFiles& files,
                      const std::function<void(httplib::Server&)>& addRoutes, std::string host = "127.0.0.1")
        : host_(std::move(host)), server_(files.certificate.c_str(), files.key.c_str()) {
        if (!server_.is_valid()) throw std::runtime_error("TLS server: unusable certificate or key");
        addRoutes(server_);
        port_ = server_.bind_to_any_port(host_);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~TlsLoopbackServer() {
        server_.stop();
        thread_.join();
    }
    TlsLoopbackServer(const TlsLoopbackServer&) = delete;
    TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

    // The server's TLS settings, to be changed before the first connection.
    SSL_CTX* Context() const { return server_.ssl_context(); }

    std::string Url(std::string_view path) const {
        return "https://" + host_ + ":" + std::to_string(port_) + std::string(path);
    }

private:
    std::string host_;
    httplib::SSLServer server_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace lz::test
