// Requests that keep their connections: consecutive requests of a thread to one server
// ride one connection, with exactly the bytes a fresh connection would carry.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "net/HttpRequest.h"
#include "support/CannedServer.h"
#include "support/KeepAliveServer.h"

namespace lz {
namespace {

using test::KeepAliveServer;

constexpr const char* kPath = "/yh_gx/username=abc&password=p%26w";

// Holds copies of the results, because the request object is gone when the helper returns.
struct Exchange {
    int status = 0;
    std::string body;
};

// A request object of its own, as every service call has.
Exchange Get(const KeepAliveServer& server, bool keep) {
    // The object dies at the end of the call, so a connection that serves the next call has to be
    // held outside it.
    HttpRequest request;
    request.KeepConnections(keep);
    request.Open("GET", server.Url(kPath));
    request.Send();
    return {request.Status(), request.ResponseBody()};
}

Exchange Post(const KeepAliveServer& server, bool keep) {
    HttpRequest request;
    request.KeepConnections(keep);
    request.Open("POST", server.Url("/fdx_tj/"));
    request.Send("nr=验证码 123&phone=138");
    return {request.Status(), request.ResponseBody()};
}

TEST(ConnectionReuseTest, ConsecutiveRequestsRideOneConnectionWithUnchangedBytes) {
    KeepAliveServer server("1|8.50|0.00");
    // First the request as it goes out without keeping: it closes its connection.
    EXPECT_EQ(Get(server, false).body, "1|8.50|0.00");
    for (int round = 0; round < 3; ++round) {
        const Exchange kept = Get(server, true);
        EXPECT_EQ(kept.status, 200);
        EXPECT_EQ(kept.body, "1|8.50|0.00");
    }
    // One connection for the request that did not keep, and one shared by the three that did.
    EXPECT_EQ(server.Connections(), 2);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].connection, 1);
    for (size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].connection, 2) << "request " << i;
        // Comparing whole requests also proves that keeping adds, drops or alters no header.
        EXPECT_EQ(requests[i].bytes, requests[0].bytes) << "request " << i;
    }
}

TEST(ConnectionReuseTest, ABodyGoesOutUnchangedOnAKeptConnection) {
    KeepAliveServer server("1");
    Post(server, false);
    Post(server, true);
    Post(server, true);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The second kept request must not be disturbed by the body of the first: a wrong length would
    // leave bytes on the connection that the server reads as the start of the next request.
    EXPECT_EQ(requests[2].connection, requests[1].connection);
    EXPECT_NE(requests[2].bytes.find("\r\n\r\nnr="), std::string::npos);
    EXPECT_EQ(requests[1].bytes, requests[0].bytes);
    EXPECT_EQ(requests[2].bytes, requests[0].bytes);
}

TEST(ConnectionReuseTest, AConnectionTheServerClosedIsReplaced) {
    KeepAliveServer server("1|8.50|0.00");
    EXPECT_EQ(Get(server, true).body, "1|8.50|0.00");
    // The client still holds the closed connection when it sends again. The caller must see an
    // ordinary 200, not the failed reuse.
    server.DropConnections();
    const Exchange after = Get(server, true);
    EXPECT_EQ(after.status, 200);
    EXPECT_EQ(after.body, "1|8.50|0.00");
    // The count covers connections ever opened, including the dropped one.
    EXPECT_EQ(server.Connections(), 2);
    // And the new connection is kept in its turn.
    EXPECT_EQ(Get(server, true).body, "1|8.50|0.00");
    EXPECT_EQ(server.Connections(), 2);
}

TEST(ConnectionReuseTest, EachThreadKeepsConnectionsOfItsOwn) {
    KeepAliveServer server("1");
    Get(server, true);
    // Joined before the last request, so the log order is fixed: 0 and 3 come from the main
    // thread, 1 and 2 from this one. The thread opens its own connection though the main thread's
    // is idle, and the main thread finds its own again afterwards.
    std::thread([&server] {
        Get(server, true);
        Get(server, true);
    }).join();
    Get(server, true);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(requests[1].connection, requests[2].connection);
    EXPECT_EQ(requests[3].connection, requests[0].connection);
    EXPECT_NE(requests[1].connection, requests[0].connection);
}

TEST(ConnectionReuseTest, RequestsThatDoNotKeepConnectAfresh) {
    KeepAliveServer server("1");
    Get(server, true);
    Get(server, false);
    Get(server, false);
    // One kept connection plus one for each request that does not keep; those do not borrow the
    // idle one either.
    EXPECT_EQ(server.Connections(), 3);
}

TEST(ConnectionReuseTest, BackgroundTransfersConnectAfresh) {
    KeepAliveServer server("1");
    Get(server, true);
    HttpRequest request;
    request.KeepConnections();
    // The third argument makes the transfer run in the background. It connects afresh even though
    // keeping is switched on and this thread already has an open connection to the same server.
    request.Open("GET", server.Url(kPath), true);
    request.Send();
    ASSERT_TRUE(request.WaitForResponse(-1));
    EXPECT_EQ(request.ResponseBody(), "1");
    EXPECT_EQ(server.Connections(), 2);
}

// The server ends kept connections just as their next request comes in.
struct DyingConnections : ::testing::Test {
    DyingConnections() { server.CloseKeptConnectionsOnTheirNextRequest(); }

    Exchange Fresh(HttpRequest& request, const std::string& path) {
        request.UseFreshConnections();
        request.Open("GET", server.Url(path));
        request.Send();
        return {request.Status(), request.ResponseBody()};
    }

    KeepAliveServer server{"1|8.50|0.00"};
};

TEST_F(DyingConnections, AKeptRequestWhoseConnectionDiedIsSentTwice) {
    // Why changes need fresh connections: libcurl sends the request again on its own.
    Get(server, true);
    const Exchange kept = Get(server, true);
    EXPECT_EQ(kept.body, "1|8.50|0.00");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[1].answered);
    EXPECT_EQ(requests[2].bytes, requests[1].bytes);
}

TEST_F(DyingConnections, AFreshRequestArrivesOnceAfterKeptOnes) {
    Get(server, true);
    HttpRequest request;
    const Exchange fresh = Fresh(request, "/tj/username=abc&password=p&j=10");
    EXPECT_EQ(fresh.status, 200);
    EXPECT_EQ(fresh.body, "1|8.50|0.00");
    ASSERT_EQ(server.RequestsFor("/tj/").size(), 1u);
    EXPECT_TRUE(server.RequestsFor("/tj/")[0].answered);
    // Its connection is closed after it, so the next kept request opens one of its own.
    EXPECT_EQ(Get(server, true).body, "1|8.50|0.00");
}

TEST_F(DyingConnections, OneObjectSendingChangesInARowSendsEachOnce) {
    HttpRequest request;
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(Fresh(request, "/yh_qh/username=abc&password=p&id=1001").body, "1|8.50|0.00");
    }
    // The same object after requests that kept their connections with it.
    request.UseFreshConnections(false);
    request.Open("GET", server.Url(kPath));
    request.Send();
    request.Open("GET", server.Url(kPath));
    request.Send();
    EXPECT_EQ(Fresh(request, "/yh_qh/username=abc&password=p&id=1002").body, "1|8.50|0.00");

    const auto takes = server.RequestsFor("/yh_qh/");
    ASSERT_EQ(takes.size(), 4u);
    for (const auto& take : takes) EXPECT_TRUE(take.answered);
}

TEST_F(DyingConnections, AFreshRequestsRedirectTakesNoKeptConnection) {
    // The change is answered by a redirect to a server that has seen a request of this
    // thread kept in its pool, one kept by the object itself, and a fresh one.
    HttpRequest request;
    request.Open("GET", server.Url(kPath));
    request.Send();
    Get(server, true);
    ASSERT_EQ(server.Connections(), 2);
    Fresh(request, "/yh_qh/username=abc&password=p&id=1001");
    const std::string target = server.Url("/tj/username=abc&password=p&j=10");
    test::CannedServer redirect("HTTP/1.1 302 Found\r\nLocation: " + target +
                                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // Fresh, whatever KeepConnections says.
    request.KeepConnections();
    request.UseFreshConnections();
    request.Open("GET", "http://127.0.0.1:" + std::to_string(redirect.Port()) + "/tj/");
    request.Send();
    EXPECT_EQ(request.ResponseBody(), "1|8.50|0.00");
    const auto withdrawals = server.RequestsFor("/tj/");
    ASSERT_EQ(withdrawals.size(), 1u);
    EXPECT_TRUE(withdrawals[0].answered);
}

}  // namespace
}  // namespace lz
