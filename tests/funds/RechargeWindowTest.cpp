#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include "FundsWindowFixture.h"
#include "encoding/Gbk.h"
#include "funds/RechargeAccount.h"
#include "funds/RechargeWindow.h"
#include "net/HttpRequest.h"
#include "service/Call.h"
#include "support/Literal.h"
#include "support/Modal.h"
#include "ui/Text.h"

namespace lz::test {
namespace {

constexpr const char* kAccountLine = "转账支付宝：pay@lanzetong.example （澜泽通科技）";

class RechargeWindowTest : public FundsWindowFixture {
protected:
    RechargeWindowTest() { RechargeAccount::Instance() = RechargeAccount{}; }

    ~RechargeWindowTest() override { RechargeAccount::Instance() = RechargeAccount{}; }

    // Opens the window as the toolbar does and waits for the account query of page 0.
    void Open() {
        window_ = std::make_unique<RechargeWindow>(WorkerStarter());
        window_->show();
        ASSERT_TRUE(
            Settle([this] { return AccountLine() != "第一步：" || !ui::MessageBox::Shown().empty(); }));
    }

    template <class C>
    C* Find(const char* name) {
        C* control = Control<C>(window_.get(), name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    std::string AccountLine() { return ui::S(Find<QLabel>("透明标签55")->text()); }
    QTabWidget* Pages() { return Find<QTabWidget>("高级选择夹1"); }
    QLineEdit* TradeNumberBox() { return Find<QLineEdit>("编辑框_支付宝订单"); }
    QLineEdit* AmountBox() { return Find<QLineEdit>("编辑框_二维码充值金额"); }
    QPushButton* QrButton() { return Find<QPushButton>("按钮_二维码充值"); }
    QLabel* BusyLabel() { return Find<QLabel>("透明标签2"); }
    QLabel* QrPicture() { return Find<QLabel>("图片框2"); }

    // Clicks 充值 on the QR page and waits until the worker has ended.
    void RequestQrCode(const std::string& amount) {
        Pages()->setCurrentIndex(1);
        AmountBox()->setText(ui::Q(amount));
        QrButton()->click();
        ASSERT_TRUE(Settle([this] { return WorkersFinished(); }));
    }

    QSize PictureSize() { return QrPicture()->pixmap().size(); }

    std::unique_ptr<RechargeWindow> window_;
};

TEST_F(RechargeWindowTest, OpensOnTheManualPageWithTheAccountOfTheQuery) {
    Open();
    EXPECT_EQ(ui::S(window_->windowTitle()), "支付宝充值");
    EXPECT_EQ(window_->size(), QSize(560, 456));
    EXPECT_EQ(Pages()->currentIndex(), 0);
    EXPECT_EQ(ui::S(Pages()->tabText(0)), "手动充值");
    EXPECT_EQ(ui::S(Pages()->tabText(1)), "扫码充值");

    EXPECT_EQ(AccountLine(), kAccountLine);
    EXPECT_EQ(RechargeAccount::Instance().account, "pay@lanzetong.example");
    EXPECT_EQ(RechargeAccount::Instance().payee, "澜泽通科技");
    const auto requests = sim_.Requests("cx");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].keys, (sim::Keys{{"username", kUser}, {"password", kPassword}}));

    EXPECT_EQ(Find<QLabel>("图片框1")->pixmap().size(), QSize(265, 318));
    EXPECT_EQ(ui::S(Find<QPushButton>("按钮1")->text()), "复制转账支付宝");
    EXPECT_EQ(ui::S(Find<QPushButton>("按钮_支付宝充值")->text()), "充值");
    EXPECT_EQ(ui::S(Find<QLabel>("透明标签58")->text()), "订单号：");
    EXPECT_EQ(ui::S(Find<QLabel>("透明标签1")->text()), "转账时[添加备注]，请填写平台用户名方可自动到账。");
    EXPECT_EQ(ui::S(Find<QLabel>("透明标签36")->text()), "支付宝充值金额：");
    EXPECT_EQ(ui::S(Find<QLabel>("透明标签103")->text()),
              "输入充值的金额最低10元起\n如无法打开网页请尝试换个支付宝或者让朋友帮忙扫一下");
    EXPECT_EQ(ui::S(BusyLabel()->text()), "正在生成二维码请稍后..");
    EXPECT_TRUE(BusyLabel()->isHidden());
    EXPECT_TRUE(QrPicture()->pixmap().isNull());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RechargeWindowTest, SwitchingBackToTheManualPageAsksAgainAndReplacesTheLine) {
    Open();
    Pages()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(sim_.Requests("cx").size(), 1u);

    sim_.ScriptReply("cx", "李明|liming@example.com");
    Pages()->setCurrentIndex(0);
    EXPECT_EQ(sim_.Requests("cx").size(), 2u);
    EXPECT_EQ(AccountLine(), "转账支付宝：liming@example.com （李明）");
    EXPECT_EQ(RechargeAccount::Instance().account, "liming@example.com");
}

TEST_F(RechargeWindowTest, TheAccountLineShowsMarkupAsItCame) {
    const std::string payee = kBoldMarkup;
    const std::string account = std::string(kImageMarkup) + kEntity;
    sim_.ScriptReply("cx", payee + "|" + account);
    Open();
    EXPECT_TRUE(ShowsLiterally(Find<QLabel>("透明标签55"), "转账支付宝：" + account + " （" + payee + "）"));
}

struct ShortAccountReply {
    const char* name;
    const char* reply;
    const char* message;
};

class ShortAccountReplyTest : public RechargeWindowTest,
                              public ::testing::WithParamInterface<ShortAccountReply> {};

TEST_P(ShortAccountReplyTest, ShowsTheWholeReplyAndKeepsLineAndAccount) {
    RechargeAccount::Instance() = {"old@example.com", "旧户名"};
    sim_.ScriptReply("cx", GetParam().reply);
    Open();
    ASSERT_TRUE(Settle([] { return !ui::MessageBox::Shown().empty(); }));
    const auto shown = ui::MessageBox::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, GetParam().message);
    EXPECT_EQ(shown[0].title, "信息：");
    EXPECT_EQ(shown[0].icon, ui::Icon::Question);
    EXPECT_EQ(shown[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(AccountLine(), "第一步：");
    EXPECT_EQ(RechargeAccount::Instance().account, "old@example.com");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ShortAccountReplyTest,
    ::testing::Values(ShortAccountReply{"OneField", "系统维护中，请稍后再试", "系统维护中，请稍后再试"},
                      ShortAccountReply{"Empty", "", "查询充值账户：服务器回复有误，请稍后再试。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RechargeWindowTest, CopyButtonCopiesTheAccountOfTheLastReplyOnly) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    sim_.ScriptReply("cx", "维护中");
    Open();
    ASSERT_TRUE(Settle([] { return !ui::MessageBox::Shown().empty(); }));
    Find<QPushButton>("按钮1")->click();
    EXPECT_EQ(ui::S(QGuiApplication::clipboard()->text()), "before");

    // A new window copies what the last reply of the run said, before it asks again.
    RechargeAccount::Instance() = {"kept@example.com", "户名"};
    auto second = std::make_unique<RechargeWindow>(WorkerStarter());
    Control<QPushButton>(second.get(), "按钮1")->click();
    EXPECT_EQ(ui::S(QGuiApplication::clipboard()->text()), "kept@example.com");
}

struct TradeNumberCase {
    const char* name;
    std::string text;
    const char* message;  // the client's own message, or nullptr when the number is sent
};

class TradeNumberTest : public RechargeWindowTest, public ::testing::WithParamInterface<TradeNumberCase> {};

TEST_P(TradeNumberTest, OnlyAThirtyTwoByteNumberIsSent) {
    Open();
    ui::MessageBox::ClearShown();
    sim_.ScriptReply("cz_tj", "未查询到该交易号");
    TradeNumberBox()->setText(ui::Q(GetParam().text));
    Find<QPushButton>("按钮_支付宝充值")->click();

    const auto requests = sim_.Requests("cz_tj");
    if (GetParam().message) {
        EXPECT_TRUE(requests.empty());
        EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
    } else {
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Value("d"), GetParam().text);
        EXPECT_EQ(Messages(), std::vector<std::string>{"未查询到该交易号"});
    }
    EXPECT_EQ(ui::S(TradeNumberBox()->text()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, TradeNumberTest,
    ::testing::Values(TradeNumberCase{"Empty", "", "请输入支付宝订单交易号"},
                      TradeNumberCase{"ThirtyOneDigits", std::string(31, '7'), "支付宝订单交易号长度不符合"},
                      TradeNumberCase{"ThirtyTwoDigits", std::string(32, '7'), nullptr},
                      TradeNumberCase{"ThirtyThreeDigits", std::string(33, '7'),
                                      "支付宝订单交易号长度不符合"},
                      TradeNumberCase{"SpacesCount", " " + std::string(30, '7') + " ", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RechargeWindowTest, ATransferIsCreditedOnceWhateverTheRepliesSay) {
    const std::string tradeNumber = "20261214220014045612345678901234";
    sim_.WithState([&](sim::SimState& state) { state.funds.transfers[tradeNumber] = "50.00"; });
    Open();
    TradeNumberBox()->setText(ui::Q(tradeNumber));
    Find<QPushButton>("按钮_支付宝充值")->click();
    Find<QPushButton>("按钮_支付宝充值")->click();

    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"充值成功，到账50.00元", "该支付宝订单交易号已充值，请勿重复提交"}));
    EXPECT_EQ(SimBalance(), "138.50");
}

struct QrAmountCase {
    const char* name;
    const char* amount;
    bool sent;
    std::vector<std::string> messages;
    bool picture;
};

class QrAmountTest : public RechargeWindowTest, public ::testing::WithParamInterface<QrAmountCase> {};

TEST_P(QrAmountTest, AmountsBelowOneStayHome) {
    Open();
    RequestQrCode(GetParam().amount);

    const auto requests = sim_.Requests("sc");
    ASSERT_EQ(requests.size(), GetParam().sent ? 1u : 0u);
    if (GetParam().sent) {
        EXPECT_EQ(requests[0].Value("j"), GetParam().amount);
    }
    EXPECT_EQ(Messages(), GetParam().messages);
    EXPECT_EQ(QrPicture()->pixmap().isNull(), !GetParam().picture);
    EXPECT_TRUE(QrButton()->isEnabled());
    EXPECT_TRUE(BusyLabel()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Amounts, QrAmountTest,
                         ::testing::Values(QrAmountCase{"Half", "0.5", false, {"充值金额不能少于1"}, false},
                                           QrAmountCase{"NoNumber", ".", false, {"充值金额不能少于1"}, false},
                                           // The client's minimum is 1; the server's own limit of 10 answers.
                                           QrAmountCase{"One", "1", true, {"充值金额最低10元起"}, false},
                                           QrAmountCase{"Ten", "10", true, {}, true},
                                           QrAmountCase{"TenWithCents", "10.50", true, {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RechargeWindowTest, TheServersPngIsShownAtItsOwnSize) {
    Open();
    RequestQrCode("30");
    ASSERT_FALSE(QrPicture()->pixmap().isNull());

    // The same request straight to the simulator gives the same image.
    HttpRequest request;
    const std::string png = Call("sc", {.params = {{"j", "30"}}, .bytes = true, .request = &request}).text;
    const QImage image = QImage::fromData(QByteArray::fromStdString(png), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(PictureSize(), image.size());
    EXPECT_EQ(QrPicture()->pixmap().toImage().convertToFormat(QImage::Format_Grayscale8),
              image.convertToFormat(QImage::Format_Grayscale8));
}

struct RefusalCase {
    const char* name;
    std::string body;
    std::string message;
};

class QrRefusalTest : public RechargeWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

// The code of the amount before must not be left to be scanned next to the refused one.
TEST_P(QrRefusalTest, ShowsTheSecondPieceAndLeavesNoCode) {
    Open();
    RequestQrCode("20");
    ASSERT_FALSE(QrPicture()->pixmap().isNull());

    sim_.ScriptRawReply("sc", GetParam().body);
    RequestQrCode("500");
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
    EXPECT_TRUE(QrPicture()->pixmap().isNull());
    EXPECT_TRUE(QrButton()->isEnabled());
    EXPECT_TRUE(BusyLabel()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, QrRefusalTest,
    ::testing::Values(
        RefusalCase{"BetweenTwoSeparators", "\xFF\x7B\xE7" + Utf8ToGbk("金额超出限制") + "\xFF\x7B\xE7",
                    "金额超出限制"},
        RefusalCase{"AfterTheOnlySeparator", "head\xFF\x7B\xE7" + Utf8ToGbk("通道繁忙"), "通道繁忙"},
        RefusalCase{"ThirdPieceIgnored",
                    "a\xFF\x7B\xE7" + Utf8ToGbk("第二段") + "\xFF\x7B\xE7" + Utf8ToGbk("第三段"), "第二段"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClearingCase {
    const char* name;
    std::string body;
    int status;
};

class QrClearingTest : public RechargeWindowTest, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(QrClearingTest, ABodyThatIsNoImageClearsThePictureSilently) {
    Open();
    RequestQrCode("20");
    ASSERT_FALSE(QrPicture()->pixmap().isNull());

    sim_.ScriptRawReply("sc", GetParam().body, GetParam().status);
    RequestQrCode("30");
    EXPECT_TRUE(QrPicture()->pixmap().isNull());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(QrButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Bodies, QrClearingTest,
                         ::testing::Values(ClearingCase{"Empty", "", 200},
                                           // A trailing separator leaves a single piece.
                                           ClearingCase{"TrailingSeparatorOnly", "junk\xFF\x7B\xE7", 200},
                                           ClearingCase{"NotAnImage", "<html>busy</html>", 502}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RechargeWindowTest, TheButtonIsDisabledAndTheLabelShownWhileTheCodeIsMade) {
    Open();
    sim_.SetHang("sc", true);
    Pages()->setCurrentIndex(1);
    AmountBox()->setText(QStringLiteral("10"));
    QrButton()->click();
    ASSERT_TRUE(Settle([this] { return sim_.Requests("sc").size() == 1 && !QrButton()->isEnabled(); }));
    EXPECT_TRUE(BusyLabel()->isVisible());
    // The window keeps painting and taking input meanwhile.
    EXPECT_TRUE(AmountBox()->isEnabled());

    sim_.SetHang("sc", false);
    ASSERT_TRUE(Settle([this] { return WorkersFinished(); }));
    EXPECT_TRUE(QrButton()->isEnabled());
    EXPECT_TRUE(BusyLabel()->isHidden());
    EXPECT_FALSE(QrPicture()->pixmap().isNull());
}

// While a new code is made, the busy label stands over an empty picture, never over the
// code of the amount before.
TEST_F(RechargeWindowTest, TheOldCodeGoesBeforeTheBusyLabelShows) {
    Open();
    RequestQrCode("20");
    ASSERT_FALSE(QrPicture()->pixmap().isNull());

    sim_.SetHang("sc", true);
    QrButton()->click();
    ASSERT_TRUE(Settle([this] { return sim_.Requests("sc").size() == 2 && BusyLabel()->isVisible(); }));
    EXPECT_TRUE(QrPicture()->pixmap().isNull());

    sim_.SetHang("sc", false);
    ASSERT_TRUE(Settle([this] { return WorkersFinished(); }));
    EXPECT_FALSE(QrPicture()->pixmap().isNull());
}

// A code shown belongs to the amount in the box: editing the amount takes the code away,
// also when the edit comes while the code is being made.
TEST_F(RechargeWindowTest, ACodeIsShownOnlyForTheAmountInTheBox) {
    Open();
    RequestQrCode("20");
    ASSERT_FALSE(QrPicture()->pixmap().isNull());
    QTest::keyClicks(AmountBox(), QStringLiteral("0"));
    EXPECT_TRUE(QrPicture()->pixmap().isNull());

    AmountBox()->setText(QStringLiteral("30"));
    sim_.SetHang("sc", true);
    QrButton()->click();
    ASSERT_TRUE(Settle([this] { return sim_.Requests("sc").size() == 2; }));
    QTest::keyClicks(AmountBox(), QStringLiteral("0"));
    sim_.SetHang("sc", false);
    ASSERT_TRUE(Settle([this] { return WorkersFinished(); }));

    EXPECT_EQ(sim_.Requests("sc")[1].Value("j"), "30");
    EXPECT_EQ(ui::S(AmountBox()->text()), "300");
    EXPECT_TRUE(QrPicture()->pixmap().isNull());
    EXPECT_TRUE(QrButton()->isEnabled());
    EXPECT_TRUE(BusyLabel()->isHidden());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RechargeWindowTest, ClosingTheWindowWhileTheServerHangsIsHarmless) {
    Open();
    sim_.SetHang("sc", true);
    Pages()->setCurrentIndex(1);
    AmountBox()->setText(QStringLiteral("10"));
    QrButton()->click();
    ASSERT_TRUE(Settle([this] { return sim_.Requests("sc").size() == 1; }));

    window_->close();
    window_.reset();
    sim_.SetHang("sc", false);
    ASSERT_TRUE(Settle([this] { return WorkersFinished(); }));
    EXPECT_TRUE(Messages().empty());

    // And the same when the refusal arrives after the window is gone.
    Open();
    sim_.SetHang("sc", true);
    Pages()->setCurrentIndex(1);
    AmountBox()->setText(QStringLiteral("5"));
    QrButton()->click();
    ASSERT_TRUE(Settle([this] { return sim_.Requests("sc").size() == 2; }));
    window_.reset();
    sim_.SetHang("sc", false);
    ASSERT_TRUE(Settle([this] { return WorkersFinished(); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"充值金额最低10元起"});
}

TEST_F(RechargeWindowTest, BoxesTakeOnlyTheirCharactersWhenTyped) {
    Open();
    QTest::keyClicks(TradeNumberBox(), QStringLiteral("12a-3.4 5"));
    EXPECT_EQ(ui::S(TradeNumberBox()->text()), "12-345");
    Pages()->setCurrentIndex(1);
    QTest::keyClicks(AmountBox(), QStringLiteral("12a-3.4 5"));
    EXPECT_EQ(ui::S(AmountBox()->text()), "12-3.45");
}

}  // namespace
}  // namespace lz::test
