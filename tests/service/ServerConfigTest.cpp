#include <gtest/gtest.h>

#include <cstdlib>

#include "service/AccountState.h"
#include "service/Call.h"
#include "service/ServerConfig.h"

namespace lz {
namespace {

class ServerConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = ServerConfig::Instance();
        savedAccount_ = AccountState::Instance();
        // Only the configuration is reset here; the account keeps what it held, so a test that
        // needs credentials sets them itself.
        ServerConfig::Instance() = ServerConfig{};
    }
    void TearDown() override {
        ServerConfig::Instance() = saved_;
        AccountState::Instance() = savedAccount_;
    }
    ServerConfig saved_;
    AccountState savedAccount_;
};

TEST_F(ServerConfigTest, DefaultPortsRouteEveryMethodToItsBase) {
    ServerConfig::Instance().SetHost("10.1.2.3");
    struct Route {
        const char* method;
        const char* base;
    };
    for (Route r :
         {Route{"sign", "10.1.2.3:82"}, Route{"ZC", "10.1.2.3:82"}, Route{"liebiao_xm", "10.1.2.3:83"},
          Route{"yh_gx", "10.1.2.3:85"}, Route{"yh_qh", "10.1.2.3:81"}, Route{"yh_lh", "10.1.2.3:107"},
          Route{"yh_qm", "10.1.2.3:38123"}, Route{"cz_tj", "10.1.2.3:38123"}, Route{"tj", "10.1.2.3:38123"},
          Route{"tx_mx", "10.1.2.3:130"}, Route{"fdx_tj", "10.1.2.3:1780"}, Route{"sc", "10.1.2.3:16899"}}) {
        EXPECT_EQ(BaseFor(r.method), r.base) << r.method;
    }
    EXPECT_EQ(BaseFor("unknown"), "");
}

TEST_F(ServerConfigTest, PollPortChangeLeavesWithdrawAlone) {
    ServerConfig& config = ServerConfig::Instance();
    // yh_qm and tj both use 38123 by default but have separate settings: with poll at 40000, yh_qm
    // moves and tj stays.
    config.ports.poll = 40000;
    config.SetHost("127.0.0.1");
    EXPECT_EQ(BaseFor("yh_qm"), "127.0.0.1:40000");
    EXPECT_EQ(BaseFor("tj"), "127.0.0.1:38123");
}

TEST_F(ServerConfigTest, ServiceUrlEscapesEachValueOnItsOwn) {
    ServerConfig::Instance().SetHost("127.0.0.1");
    AccountState::Instance().SetCredentials("abc123", "Pa&ss#1");
    const LoginCredentials a = AccountState::Instance().Credentials();
    EXPECT_EQ(ServiceUrl("yh_gx", a.userName, a.password),
              "http://127.0.0.1:85/yh_gx/username=abc123&password=Pa%26ss%231");
    EXPECT_EQ(ServiceUrl("yh_qh", "u", "p", {{"id", "1001"}, {"region", "上海"}, {"phone", "+86 1=2?%"}}),
              "http://127.0.0.1:81/yh_qh/username=u&password=p&id=1001&region=%E4%B8%8A%E6%B5%B7"
              "&phone=%2B86%201%3D2%3F%25");
    // A UrlEncodeUtf8 result goes out as it is.
    EXPECT_EQ(ServiceUrl("ZC", "u", "p", {UrlEncodedParam("Fullname", "张")}),
              "http://127.0.0.1:82/ZC/username=u&password=p&Fullname=%E5%BC%A0");
}

TEST_F(ServerConfigTest, SchemeSettingPutsEveryCallOnHttps) {
    struct Case {
        const char* value;  // nullptr: unset
        const char* scheme;
    };
    // Only plain "http" (or nothing) stays in the clear; a mistyped value never does.
    for (const Case& c : {Case{nullptr, "http"}, Case{"", "http"}, Case{"http", "http"}, Case{"HTTP", "http"},
                          Case{"https", "https"}, Case{"HTTPS", "https"}, Case{"htps", "https"}}) {
        if (c.value) {
            ::setenv("LANZETONG_SCHEME", c.value, 1);
        } else {
            ::unsetenv("LANZETONG_SCHEME");
        }
        EXPECT_EQ(Settings::Scheme(), c.scheme) << (c.value ? c.value : "(unset)");
    }
    ::unsetenv("LANZETONG_SCHEME");

    ServerConfig& config = ServerConfig::Instance();
    EXPECT_EQ(config.scheme, "http");
    config.scheme = "https";
    config.SetHost("192.0.2.7");
    EXPECT_EQ(ServiceUrl("sign", "u", "p"), "https://192.0.2.7:82/sign/username=u&password=p");
    EXPECT_EQ(ServiceUrl("tj", "u", "p", {{"j", "10"}}),
              "https://192.0.2.7:38123/tj/username=u&password=p&j=10");
}

TEST_F(ServerConfigTest, CaFileSetting) {
    ::setenv("LANZETONG_CA_FILE", "/etc/lanzetong/platform-ca.pem", 1);
    EXPECT_EQ(Settings::CaFile(), "/etc/lanzetong/platform-ca.pem");
    ::unsetenv("LANZETONG_CA_FILE");
    EXPECT_EQ(Settings::CaFile(), "");
}

TEST_F(ServerConfigTest, SettingsComeFromTheEnvironment) {
    ::setenv("LANZETONG_HOST", "192.0.2.7", 1);
    ::setenv("LANZETONG_PORT_TAKE", "18081", 1);
    ::setenv("LANZETONG_PORT_RECORDS", "not-a-port", 1);
    EXPECT_EQ(Settings::Host(), "192.0.2.7");
    EXPECT_EQ(Settings::Ports().take, 18081);
    // Text that is no port number falls back to the default, 130 here.
    EXPECT_EQ(Settings::Ports().records, 130);
    ::unsetenv("LANZETONG_HOST");
    ::unsetenv("LANZETONG_PORT_TAKE");
    ::unsetenv("LANZETONG_PORT_RECORDS");
    // The same call now gives the default, so Settings must read the environment anew and not keep
    // the first answer.
    EXPECT_EQ(Settings::Host(), "127.0.0.1");
    EXPECT_EQ(Settings::Ports().withdraw, 38123);
    EXPECT_EQ(Settings::UpdateBase(), "");
}

}  // namespace
}  // namespace lz
