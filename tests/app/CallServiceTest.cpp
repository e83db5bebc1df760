// Service calls from window handlers and from workers keep their connections between
// calls, and what each call sends stays the same.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "service/AccountState.h"
#include "service/Call.h"
#include "service/ServerConfig.h"
#include "support/KeepAliveServer.h"
#include "ui/AsyncTask.h"
#include "ui/Worker.h"

namespace lz {
namespace {

class CallServiceTest : public testing::Test {
protected:
    CallServiceTest() {
        ServerConfig& config = ServerConfig::Instance();
        saved_ = config;
        config.ports.account = config.ports.project = config.ports.docking = config.ports.take =
            config.ports.release = config.ports.poll = config.ports.records = config.ports.send =
                config.ports.withdraw = config.ports.qr = server_.Port();
        config.SetHost("127.0.0.1");
        AccountState::Instance().SetCredentials("user01", "p&ss word");
    }
    ~CallServiceTest() override { ServerConfig::Instance() = saved_; }

    test::KeepAliveServer server_{"1|8.50|0.00"};

private:
    ServerConfig saved_;
};

TEST_F(CallServiceTest, CallsFromTheWindowKeepOneConnection) {
    EXPECT_EQ(Call("yh_gx", {.wait = ui::WithoutFreezing}).text, "1|8.50|0.00");
    EXPECT_EQ(
        Call("sign", {.typed = TypedCredentials{"user01", "p&ss word"}, .wait = ui::WithoutFreezing}).text,
        "1|8.50|0.00");
    EXPECT_EQ(Call("yh_gx", {.wait = ui::WithoutFreezing}).text, "1|8.50|0.00");

    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(server_.Connections(), 1);
    EXPECT_EQ(requests[2].bytes, requests[0].bytes);
    EXPECT_EQ(requests[0].bytes.rfind("GET /yh_gx/username=user01&password=p%26ss%20word HTTP/1.1\r\n", 0),
              0u);
}

TEST_F(CallServiceTest, AWindowCallAfterTheServerClosedTheConnectionSucceeds) {
    EXPECT_EQ(Call("yh_gx", {.wait = ui::WithoutFreezing}).text, "1|8.50|0.00");
    server_.DropConnections();
    EXPECT_EQ(Call("yh_gx", {.wait = ui::WithoutFreezing}).text, "1|8.50|0.00");
    EXPECT_EQ(server_.Connections(), 2);
}

TEST_F(CallServiceTest, AWorkerKeepsItsOwnConnection) {
    std::string first, second;
    {
        ui::WorkerThread worker([&] {
            first = Call("yh_gx", {.wait = ui::WithoutFreezing}).text;
            second = Call("yh_gx", {.wait = ui::WithoutFreezing}).text;
        });
    }
    EXPECT_EQ(first, "1|8.50|0.00");
    EXPECT_EQ(second, "1|8.50|0.00");
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].connection, requests[1].connection);
    EXPECT_EQ(requests[0].bytes, requests[1].bytes);
}

}  // namespace
}  // namespace lz
