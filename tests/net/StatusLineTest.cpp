// What a server puts in its status line decides whether a transfer counts at all: only a
// status line that can be read gives a status and a reply.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "net/HttpRequest.h"
#include "support/LoopbackPort.h"

namespace lz {
namespace {

// Answers one connection on 127.0.0.1 with fixed bytes, whatever was asked, then closes it.
class CannedServer {
public:
    explicit CannedServer(std::string answer) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        port_ = test::BindToLoopback(fd_);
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

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/yh_qm/"; }

private:
    int fd_;
    int port_ = 0;
    std::thread thread_;
};

struct StatusLineCase {
    const char* name;
    std::string statusLine;  // without its line end
    int status;              // 0: the transfer failed
    std::string statusText;
};

const StatusLineCase kCases[] = {
    {"Ordinary", "HTTP/1.1 200 OK", 200, "OK"},
    {"NoReasonPhrase", "HTTP/1.1 200", 200, ""},
    {"ReasonWithTabAndGbkBytes", "HTTP/1.0 404 Not\tFound \xB2\xBB", 404, "Not\tFound \xB2\xBB"},
    {"VersionOfTwoDigits", "HTTP/22 200 OK", 0, ""},
    {"NoVersion", "HTTP/200", 0, ""},
    {"StatusOfFourDigits", "HTTP/1.1 2000 OK", 0, ""},
    {"StatusBelow100", "HTTP/1.1 099 Odd", 0, ""},
    {"LoneCarriageReturnInTheReason", "HTTP/1.1 200 O\rK", 0, ""},
};

class StatusLine : public testing::TestWithParam<StatusLineCase> {};

TEST_P(StatusLine, DecidesWhetherTheReplyCounts) {
    const StatusLineCase& row = GetParam();
    CannedServer server(row.statusLine + "\r\nContent-Length: 9\r\nX-Note: a\rb\r\n\r\n1|reply|x");
    HttpRequest request;
    request.SetTimeouts(5000, 5000, 5000, 5000);
    request.Open("GET", server.Url());
    request.Send();

    EXPECT_EQ(request.Status(), row.status);
    EXPECT_EQ(request.StatusText(), row.statusText);
    if (row.status == 0) {
        EXPECT_EQ(request.ResponseBody(), "");
        EXPECT_EQ(request.GetAllResponseHeaders(), "");
        EXPECT_NE(request.LastError(), 0);
    } else {
        EXPECT_EQ(request.ResponseBody(), "1|reply|x");
        // A CR inside a header reads as a space, so every header stays one line.
        EXPECT_EQ(request.GetResponseHeader("x-note"), "a b");
        EXPECT_EQ(request.LastError(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, StatusLine, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
