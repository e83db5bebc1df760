#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/HttpRequest.h"
#include "service/AccountState.h"
#include "service/Call.h"
#include "service/ServerConfig.h"
#include "service/ServiceReply.h"
#include "sim/Simulator.h"
#include "support/SimClient.h"

namespace lz {
namespace {

class ServiceCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::PointClientAt(simulator_);
        AccountState::Instance().SetCredentials("demo01", "demo123456");
    }

    // Declared before request_, so it is destroyed after it and outlives the client side. The demo
    // data supplies the demo01 account used in SetUp.
    sim::Simulator simulator_{sim::SimOptions{.demoData = true}};
    HttpRequest request_;
};

TEST_F(ServiceCallTest, SignReplyArrivesDecodedFromGbk) {
    auto fields = ServiceReply::Fields(Call("sign", {.request = &request_}).text);
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[9], "800012345");
    auto logged = simulator_.Requests("sign");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].port, simulator_.Port(sim::Role::Account));
    EXPECT_EQ(logged[0].Value("password"), "demo123456");
}

TEST_F(ServiceCallTest, YhGxPathIsExactlyTheCredentials) {
    AccountState::Instance().SetCredentials("abc123", "Pw#1 x");
    Call("yh_gx", {.request = &request_}).text;
    auto logged = simulator_.Requests("yh_gx");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].port, simulator_.Port(sim::Role::Docking));
    EXPECT_EQ(logged[0].path, "/yh_gx/username=abc123&password=Pw#1 x");
}

TEST_F(ServiceCallTest, NonAsciiAndRecordMarkersArriveIntact) {
    Call("yh_qh",
         {.params = {{"id", "1001"}, {"region", "上海"}, {"phone", "#c-1#c+"}}, .request = &request_})
        .text;
    auto logged = simulator_.Requests("yh_qh");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].Value("region"), "上海");
    EXPECT_EQ(logged[0].Value("phone"), "#c-1#c+");
}

struct AwkwardValue {
    const char* name;
    std::string text;
};

// Each text would change if it were escaped too little or too often: a raw "a&b=c" would bring in
// a key b, and "%61%E4%B8%AD" decoded twice would turn into "a中".
const AwkwardValue kAwkwardValues[] = {
    {"PasswordWithEverything", "Pa&s=w#d%41?中 x"},
    {"KeysInjected", "a&b=c#d%41 e?f中"},
    {"TrailingPercent", "100%"},
    {"PlusAndSpace", "+86 139"},
    {"LonePercent", "%"},
    {"LooksAlreadyEncoded", "%61%E4%B8%AD"},
    {"ControlCharacters", "a\tb\r\nc\x7f"},
    {"Slash", "a/b"},
};

// ServiceCallTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AwkwardValueTest : public ServiceCallTest, public testing::WithParamInterface<AwkwardValue> {
protected:
    // The keys the server saw, by name, in their order.
    std::vector<std::string> KeyNames(const sim::LoggedRequest& request) {
        // Repeated keys are kept, so a key that slipped in through a value shows up even if its
        // name is already there.
        std::vector<std::string> names;
        for (const auto& [key, value] : request.keys) names.push_back(key);
        return names;
    }
};

TEST_P(AwkwardValueTest, ArrivesExactlyAsGiven) {
    const std::string& text = GetParam().text;
    simulator_.AddAccount({.userName = text, .password = text});

    // A login with the typed credentials: the server finds the account.
    const auto fields = ServiceReply::Fields(
        Call("sign", {.typed = TypedCredentials{text, text}, .request = &request_}).text);
    EXPECT_GE(fields.size(), 11u) << "login refused";
    // A search and a specified take with the logged-in account.
    AccountState::Instance().SetCredentials(text, text);
    Call("liebiao_xm", {.params = {{"lx", "1"}, {"ss", text}}, .request = &request_}).text;
    Call("yh_qh", {.params = {{"id", "1001"}, {"phone", text}}, .request = &request_}).text;

    for (const char* method : {"sign", "liebiao_xm", "yh_qh"}) {
        SCOPED_TRACE(method);
        const auto logged = simulator_.Requests(method);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].Value("username"), text);
        EXPECT_EQ(logged[0].Value("password"), text);
    }
    EXPECT_EQ(KeyNames(simulator_.Requests("sign")[0]), (std::vector<std::string>{"username", "password"}));
    EXPECT_EQ(simulator_.Requests("liebiao_xm")[0].Value("ss"), text);
    EXPECT_EQ(KeyNames(simulator_.Requests("liebiao_xm")[0]),
              (std::vector<std::string>{"username", "password", "lx", "ss"}));
    EXPECT_EQ(simulator_.Requests("yh_qh")[0].Value("phone"), text);
    EXPECT_EQ(KeyNames(simulator_.Requests("yh_qh")[0]),
              (std::vector<std::string>{"username", "password", "id", "phone"}));
}

INSTANTIATE_TEST_SUITE_P(Values, AwkwardValueTest, testing::ValuesIn(kAwkwardValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceCallTest, UrlEncodedValueGoesOutOnceEscaped) {
    Call("yh_qh", {.params = {{"id", "1001"}, UrlEncodedParam("phone", "a&中 %41")}, .request = &request_})
        .text;
    const auto logged = simulator_.Requests("yh_qh");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].Value("phone"), "a&中 %41");
}

TEST_F(ServiceCallTest, ReplyLongerThanAnyMethodNeedsIsAFailedRequest) {
    simulator_.ScriptRawReply("yh_qh", "0|" + std::string(kMaxServiceReplyBytes - 2, 'x'));
    EXPECT_EQ(Call("yh_qh", {.request = &request_}).text.size(), kMaxServiceReplyBytes);
    simulator_.ScriptRawReply("yh_qh", "0|" + std::string(kMaxServiceReplyBytes - 1, 'x'));
    EXPECT_EQ(Call("yh_qh", {.request = &request_}).text, "");
}

TEST_F(ServiceCallTest, StatusCodeIsIgnored) {
    simulator_.ScriptReply("xg_mm", "成功", 500);
    EXPECT_TRUE(ServiceReply::IsSuccess(Call("xg_mm", {.request = &request_}).text));
}

TEST_F(ServiceCallTest, MethodOnAnotherPortIsNotServed) {
    ServerConfig::Instance().accountBase = ServerConfig::Instance().takeBase;
    EXPECT_EQ(Call("sign", {.request = &request_}).text.find("|"), std::string::npos);
    EXPECT_EQ(request_.Status(), 404);
    auto logged = simulator_.Requests("sign");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].port, simulator_.Port(sim::Role::Take));
}

TEST_F(ServiceCallTest, HungMethodGivesTheEmptyTextAfterTheTimeout) {
    simulator_.SetHang("yh_gx", true);
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Call("yh_gx", {.request = &request_}).text, "");
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(14900));
    simulator_.SetHang("yh_gx", false);
}

TEST_F(ServiceCallTest, RefusedConnectionGivesTheEmptyText) {
    simulator_.Stop();
    EXPECT_EQ(Call("sign", {.request = &request_}).text, "");
}

}  // namespace
}  // namespace lz
