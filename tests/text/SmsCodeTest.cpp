// The code-poll worker shows as the code the first match of "[0-9][0-9]{0,}" in the SMS:
// the first run of ASCII digits, whatever surrounds it.
#include <gtest/gtest.h>

#include <string>

#include "text/PatternMatcher.h"

namespace lz {
namespace {

// An empty code means that the message must give no match.
struct SmsCase {
    const char* name;
    std::string sms;
    std::string code;
};

class SmsCode : public ::testing::TestWithParam<SmsCase> {};

TEST_P(SmsCode, IsTheFirstRunOfAsciiDigits) {
    PatternMatcher matcher;
    // Execute also returns true for a message without digits, so those rows fail only if some text
    // is found.
    ASSERT_TRUE(matcher.Execute("[0-9][0-9]{0,}", GetParam().sms));
    EXPECT_EQ(matcher.MatchText(1), GetParam().code);
}

// The first run wins whatever it means: the tag's "12306" is taken and the real code "5873" is
// not. In the four-digit row "4821" stands before the "5" of the validity time, so it is found
// first. The result stays text, which keeps the leading zeros of "00482731". Full-width digits lie
// outside the class 0 to 9.
INSTANTIATE_TEST_SUITE_P(
    Messages, SmsCode,
    ::testing::Values(
        SmsCase{"FourDigits", "【美团】4821（登录验证码），请勿泄露，5分钟内有效。", "4821"},
        SmsCase{"SixDigits", "【腾讯科技】您的验证码为123456，用于QQ登录，请勿转发。", "123456"},
        SmsCase{"EightDigitsWithLeadingZeros",
                "【中国银行】尊敬的客户，您的动态密码为00482731，请在2分钟内使用。", "00482731"},
        SmsCase{"DigitsInTheTagComeFirst", "【12306】您的验证码是5873，请在3分钟内输入。", "12306"},
        SmsCase{"CodeAfterColonAndSpace", "【京东】验证码: 739104。如非本人操作请忽略。", "739104"},
        SmsCase{"NoDigitAtAll", "【淘宝】您正在登录新设备，如非本人操作请修改密码。", ""},
        SmsCase{"FullWidthDigitsAreNoCode", "【微信】验证码：１２３４５６，请勿告诉他人。", ""},
        SmsCase{"LineBreakBeforeTheCode", "【抖音】验证码\n560213\n用于手机登录", "560213"},
        SmsCase{"WindowsLineBreakInside", "【拼多多】您好\r\n验证码 9127 有效期10分钟", "9127"},
        SmsCase{"EnglishText", "Your verification code is 884201. It expires in 10 minutes.", "884201"},
        SmsCase{"TagAtTheEnd", "您的注册验证码：7731，感谢使用。【饿了么】", "7731"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
