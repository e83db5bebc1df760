#include <gtest/gtest.h>
#include <qrencode.h>

#include <QImage>
#include <string>

#include "RawGet.h"
#include "encoding/Gbk.h"
#include "sim/FundsBook.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using test::RawGet;

// Raw bytes, to be compared with the undecoded reply body and not with its UTF-8 form.
constexpr std::string_view kRefusalSeparator = "\xFF\x7B\xE7";

class FundsMethodsTest : public testing::Test {
protected:
    // The transfer is put into the state by its order number, since cz_tj credits only transfers
    // found there.
    FundsMethodsTest() {
        Account account;
        account.userName = "payer001";
        account.password = "secret123";
        account.balance = "5.00";
        account.withdrawable = "30.50";
        account.realName = "赵敏";
        account.alipayAccount = "zm@example.com";
        sim_.AddAccount(account);
        sim_.WithState(
            [](SimState& state) { state.funds.transfers["20261214220014045612345678901234"] = "50.00"; });
    }

    // Hands back the whole reply, for tests that need the status, the content type or the
    // undecoded bytes. Keys must begin with "&", as they follow the password directly.
    std::optional<test::RawReply> Call(Role role, const std::string& method, const std::string& keys = "",
                                       const std::string& password = "secret123") {
        return RawGet(sim_.Port(role), "/" + method + "/username=payer001&password=" + password + keys);
    }
    std::string Text(Role role, const std::string& method, const std::string& keys = "") {
        auto reply = Call(role, method, keys);
        return reply ? reply->Utf8() : "(no reply)";
    }
    // Returns a copy taken at the moment of the call; call it again after each request to see the
    // change.
    Account Payer() {
        return sim_.WithState([](SimState& state) { return *state.FindAccount("payer001"); });
    }

    Simulator sim_;
};

TEST_F(FundsMethodsTest, AccountQueryNamesPayeeAndAccount) {
    EXPECT_EQ(Text(Role::Qr, "cx"), "澜泽通科技|pay@lanzetong.example");
    EXPECT_EQ(Call(Role::Qr, "cx", "", "wrong")->Utf8(), kBadCredentialsText);
    // A method is served only on its own role's port, so the poll port does not know cx even with
    // good credentials.
    EXPECT_EQ(RawGet(sim_.Port(Role::Poll), "/cx/username=payer001&password=secret123")->status, 404);
}

TEST_F(FundsMethodsTest, ATransferIsCreditedOnceAndOnlyWhenKnown) {
    // 5.00 plus the 50.00 of the known transfer makes 55.00. The repeated, the unknown and the
    // malformed number, which has 31 digits and not 32, must leave that balance alone, as the last
    // line checks.
    EXPECT_EQ(Text(Role::Poll, "cz_tj", "&d=20261214220014045612345678901234"), "充值成功，到账50.00元");
    EXPECT_EQ(Payer().balance, "55.00");
    EXPECT_EQ(Text(Role::Poll, "cz_tj", "&d=20261214220014045612345678901234"),
              "该支付宝订单交易号已充值，请勿重复提交");
    EXPECT_EQ(Text(Role::Poll, "cz_tj", "&d=20261214220014045699999999999999"),
              "未查询到该支付宝订单交易号的转账，请核对后再试");
    EXPECT_EQ(Text(Role::Poll, "cz_tj", "&d=2026121422001404561234567890123"), "支付宝订单交易号格式错误");
    EXPECT_EQ(Payer().balance, "55.00");
}

// The dark modules of the code that libqrencode makes for the text, read back from the
// image: a module of `scale` pixels after a quiet zone of four modules.
void ExpectQrCodeOf(const QImage& image, const std::string& text, int scale) {
    // Version 0 lets the library pick the smallest symbol that fits, and the final 1 keeps upper
    // and lower case apart. Error correction level and mode must equal the server's, or the module
    // pattern differs for the same text.
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    ASSERT_NE(code, nullptr);
    const int width = code->width;
    // Four quiet modules on each side add 8 to the width: a symbol of 33 modules at scale 6 gives
    // 246 pixels.
    ASSERT_EQ(image.size(), QSize((width + 8) * scale, (width + 8) * scale));
    int mismatches = 0;
    // Starts at -4 so that the quiet zone is compared as well; outside the symbol each module must
    // be light.
    for (int y = -4; y < width + 4; ++y) {
        for (int x = -4; x < width + 4; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < width && y < width;
            // The lowest bit of a libqrencode module byte is its colour; the other bits describe
            // the module's role and must be masked off.
            const bool dark = inside && (code->data[y * width + x] & 1) != 0;
            // Samples the middle of each module, away from its edges. At scale 6, module -4 is
            // read at pixel 3 and module 0 at pixel 27.
            const QRgb pixel = image.pixel((x + 4) * scale + scale / 2, (y + 4) * scale + scale / 2);
            if ((qGray(pixel) < 128) != dark) ++mismatches;
        }
    }
    QRcode_free(code);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(FundsMethodsTest, QrCodeIsAPngOfThePaymentTextForTheAmount) {
    // The amount goes out as "10" but the expected payment text holds "10.00", so the server has
    // to bring it to two decimals before encoding.
    auto reply = Call(Role::Qr, "sc", "&j=10");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->contentType, "image/png");
    const QImage image = QImage::fromData(QByteArray::fromStdString(reply->body), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QrPaymentText("payer001", "10.00"), "lanzetong-sim:pay?user=payer001&amount=10.00");
    ExpectQrCodeOf(image, QrPaymentText("payer001", "10.00"), 6);
}

struct RefusedAmount {
    const char* name;
    const char* amount;
    const char* message;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class QrRefusalTest : public FundsMethodsTest, public testing::WithParamInterface<RefusedAmount> {};

TEST_P(QrRefusalTest, ComesBetweenTwoSeparatorsInGbk) {
    auto reply = Call(Role::Qr, "sc", std::string("&j=") + GetParam().amount);
    ASSERT_TRUE(reply);
    // The expected message is converted to GBK so that whole bodies can be compared byte by byte,
    // separators included.
    const std::string expected =
        std::string(kRefusalSeparator) + Utf8ToGbk(GetParam().message) + std::string(kRefusalSeparator);
    EXPECT_EQ(reply->body, expected);
}

// The limits are tested right at their edge: 9.99 is one cent too little and 50000.01 one cent too
// much. The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Amounts, QrRefusalTest,
                         testing::Values(RefusedAmount{"BelowTen", "9.99", "充值金额最低10元起"},
                                         RefusedAmount{"One", "1", "充值金额最低10元起"},
                                         RefusedAmount{"TooLarge", "50000.01", "单笔充值金额不能超过50000元"},
                                         RefusedAmount{"NoNumber", "abc", "充值金额格式错误"},
                                         RefusedAmount{"Negative", "-20", "充值金额格式错误"},
                                         RefusedAmount{"ThreeDecimals", "10.005", "充值金额格式错误"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The refused requests come first and must leave the 30.50 as it was. Only then is 20 taken, which
// leaves 10.50.
TEST_F(FundsMethodsTest, WithdrawalTakesFromTheWithdrawableAmount) {
    EXPECT_EQ(Text(Role::Poll, "tj", "&j=9"), "提现金额最低10元起");
    EXPECT_EQ(Text(Role::Poll, "tj", "&j=31"), "可提现余额不足，当前可提现30.50元");
    EXPECT_EQ(Text(Role::Poll, "tj", "&j=x"), "提现金额格式错误");
    EXPECT_EQ(Payer().withdrawable, "30.50");

    EXPECT_EQ(Text(Role::Poll, "tj", "&j=20"), "提现申请已提交，处理中");
    EXPECT_EQ(Payer().withdrawable, "10.50");
    EXPECT_EQ(Payer().balance, "0.00");
}

TEST_F(FundsMethodsTest, ApplicationsArriveDecodedAndNeedEveryPart) {
    // 短信 and a template with a line break and "#", every byte escaped.
    EXPECT_EQ(Text(Role::Project, "sq_dx", "&m=%E7%9F%AD%E4%BF%A1&dx=%41%23%0D%0A%42&l=%31"), "审核中");
    EXPECT_EQ(Text(Role::Project, "sq_dx", "&m=%E7%9F%AD%E4%BF%A1&hm=106%23107&l=2"), "审核中");
    const auto applications = sim_.WithState([](SimState& state) { return state.funds.applications; });
    ASSERT_EQ(applications.size(), 2u);
    EXPECT_EQ(applications[0].name, "短信");
    EXPECT_EQ(applications[0].kind, "1");
    EXPECT_EQ(applications[0].detail, "A#\r\nB");
    EXPECT_EQ(applications[1].detail, "106#107");

    // Each request has one thing wrong. The kind in l decides which part is required: with 1 the
    // template dx, with 2 the sender number hm, and 3 is no known kind.
    EXPECT_EQ(Text(Role::Project, "sq_dx", "&m=x&dx=&l=1"), "短信模板不能为空");
    EXPECT_EQ(Text(Role::Project, "sq_dx", "&m=x&dx=y&l=2"), "发送号码不能为空");
    EXPECT_EQ(Text(Role::Project, "sq_dx", "&m=&hm=106&l=2"), "项目名称不能为空");
    EXPECT_EQ(Text(Role::Project, "sq_dx", "&m=x&dx=y&l=3"), "项目类型错误");
}

}  // namespace
}  // namespace lz::sim
