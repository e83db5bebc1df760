// What a server puts in its status line decides whether a transfer counts at all: only a
// status line that can be read gives a status and a reply.
#include <gtest/gtest.h>

#include <string>

#include "net/HttpRequest.h"
#include "support/CannedServer.h"

namespace lz {
namespace {

using test::CannedServer;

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
