#include <gtest/gtest.h>

#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "service/UnansweredCallText.h"

namespace lz {
namespace {

constexpr CallFailure kFailures[] = {CallFailure::kUnreachable, CallFailure::kNoAnswer,
                                     CallFailure::kBrokenReply};

// Every call whose reply a window shows, with how its message begins.
struct MessageCase {
    const char* method;
    const char* begins;  // before the failure's words
};

constexpr MessageCase kChanges[] = {
    {"ZC", "注册结果未知："},
    {"xg_mm", "修改密码结果未知："},
    {"xg_zl", "个人信息修改结果未知："},
    {"xg_aq", "安全设置结果未知："},
    {"cz_tj", "充值结果未知："},
    {"fdx_tj", "发送短信结果未知："},
    {"yh_zs_jr", "加入专属结果未知："},
    {"yh_zs_sc", "删除对接结果未知："},
    {"yh_zs_fhzt", "暂停/恢复对接结果未知："},
    {"xiangmu_shouchan", "收藏结果未知："},
    {"sq_dx", "添加项目结果未知："},
    {"yh_sf", "释放号码结果未知："},
    {"yh_lh", "拉黑号码结果未知："},
};
constexpr MessageCase kReads[] = {{"sign", "登录："}, {"cx", "查询充值账户："}};

TEST(UnansweredCallTextTest, ChangesSayTheirResultIsUnknownAndWhereToLook) {
    for (const MessageCase& c : kChanges) {
        for (CallFailure failure : kFailures) {
            SCOPED_TRACE(c.method);
            const std::string message = UnansweredCallMessage(c.method, failure);
            EXPECT_EQ(message.rfind(std::string(c.begins) + CallFailureWords(failure) + "。", 0), 0u)
                << message;
            // Where to look follows the failure's words.
            EXPECT_GT(message.size(), std::string(c.begins).size() + CallFailureWords(failure).size() + 12);
        }
    }
}

TEST(UnansweredCallTextTest, ReadsSayThereWasNoAnswer) {
    for (const MessageCase& c : kReads) {
        for (CallFailure failure : kFailures) {
            EXPECT_EQ(UnansweredCallMessage(c.method, failure),
                      std::string(c.begins) + CallFailureWords(failure) + "，请稍后再试。");
        }
    }
    EXPECT_EQ(UnansweredCallMessage("sign", CallFailure::kNoAnswer), "登录：服务器无响应，请稍后再试。");
}

// A refused certificate stops the request before it is sent: the result is known, and the
// message says only what stopped it.
TEST(UnansweredCallTextTest, ARefusedCertificateSentNothing) {
    EXPECT_EQ(UnansweredCallMessage("sign", CallFailure::kBadCertificate), "登录：证书无效");
    EXPECT_EQ(UnansweredCallMessage("ZC", CallFailure::kBadCertificate), "注册：证书无效");
    EXPECT_EQ(UnansweredCallMessage("cz_tj", CallFailure::kBadCertificate), "充值：证书无效");
    for (const MessageCase& c : kChanges) {
        EXPECT_EQ(UnansweredCallMessage(c.method, CallFailure::kBadCertificate).find("结果未知"),
                  std::string::npos)
            << c.method;
    }
}

// A handler judges the message as it judges a reply: it must take the failure path and
// show the message whole.
TEST(UnansweredCallTextTest, NoMessageLooksLikeAnAcceptedReply) {
    std::vector<const char*> methods = {"some_new_method"};
    for (const MessageCase& c : kChanges) methods.push_back(c.method);
    for (const MessageCase& c : kReads) methods.push_back(c.method);
    for (const char* method : methods) {
        for (CallFailure failure : kFailures) {
            SCOPED_TRACE(method);
            const std::string message = UnansweredCallMessage(method, failure);
            EXPECT_FALSE(message.empty());
            EXPECT_FALSE(ServiceReply::IsSuccess(message));
            EXPECT_FALSE(Contains(message, "处理中"));
            EXPECT_FALSE(Contains(message, "|"));
            EXPECT_NE(message, "注册成功");
            EXPECT_FALSE(ServiceReply::IsLoginRefusal(message));
        }
    }
}

struct ShownCase {
    const char* name;
    ServiceAnswer answer;
    std::string shown;
};

class ShownReplyTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownReplyTextTest, TheReplyWhenAnsweredElseWhatHappened) {
    EXPECT_EQ(ShownReplyText("cz_tj", GetParam().answer), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ShownReplyTextTest,
    ::testing::Values(
        ShownCase{"Refusal", {"未查询到该交易号", CallFailure::kNone}, "未查询到该交易号"},
        ShownCase{"EmptyBody",
                  {"", CallFailure::kNone},
                  "充值结果未知：服务器回复有误。请在充值记录中查看这笔充值是否已到账，再决定是否重新提交。"},
        ShownCase{"ErrorPage",
                  {"<html>502</html>", CallFailure::kBrokenReply},
                  "充值结果未知：服务器回复有误。请在充值记录中查看这笔充值是否已到账，再决定是否重新提交。"},
        ShownCase{"TimedOut",
                  {"", CallFailure::kNoAnswer},
                  "充值结果未知：服务器无响应。请在充值记录中查看这笔充值是否已到账，再决定是否重新提交。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
