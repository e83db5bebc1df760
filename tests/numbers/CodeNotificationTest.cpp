#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>

#include "FakeNotificationService.h"
#include "NumberPageFixture.h"
#include "numbers/CodeNotification.h"
#include "support/PrivateSessionBus.h"

namespace lz::test {
namespace {

class CodeNotificationTest : public NumberPageFixture {
protected:
    static void SetUpTestSuite() {
        bus_ = new PrivateSessionBus;
        bus_->Start();
    }
    static void TearDownTestSuite() {
        delete bus_;
        bus_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(service_.Register());
        // The client's own connection must be the one to the test's bus, or nothing here counts.
        ASSERT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications")));
    }

    bool WaitForNotifications(size_t count) {
        return Settle([&] { return service_.received.size() >= count; });
    }

    static inline PrivateSessionBus* bus_ = nullptr;
    FakeNotificationService service_{bus_->Address()};
};

TEST_F(CodeNotificationTest, ArrivingCodeIsAnnouncedWithNumberSmsAndTheClientsIcon) {
    service_.capabilities << QStringLiteral("actions");
    const std::string number = SimTake();
    AddRow(number, "", DateTimeText(clock_.Now()));
    const std::string sms = "【抖音】您的验证码为482193，请勿泄露。";
    sim_.WithState([&](sim::SimState& state) { sim::InjectSms(state, number, sms); });

    StartLoop(CodePollWorker);
    FinishPollPass();
    ASSERT_TRUE(WaitForNotifications(1));

    const FakeNotificationService::Notification& shown = service_.received[0];
    EXPECT_EQ(shown.appName, QStringLiteral("澜泽通用户端"));
    EXPECT_EQ(shown.replacesId, 0u);
    EXPECT_EQ(shown.appIcon, QStringLiteral("cn.lanzetong.client"));
    EXPECT_EQ(shown.summary, QStringLiteral("验证码 482193"));
    EXPECT_EQ(shown.body, ui::Q(number + "\n" + sms));
    EXPECT_EQ(shown.actions, QStringList({QStringLiteral("copy-code"), QStringLiteral("复制验证码")}));
    EXPECT_EQ(shown.hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("cn.lanzetong.client"));
    EXPECT_EQ(shown.hints.value(QStringLiteral("category")).toString(), QStringLiteral("im.received"));
    // The daemon reads the urgency as a byte only.
    EXPECT_EQ(shown.hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
    EXPECT_EQ(shown.hints.value(QStringLiteral("urgency")).toInt(), 1);
    EXPECT_EQ(shown.expireTimeout, -1);
    // Sound, clipboard and list stay as they were.
    EXPECT_EQ(Cell(0, NumberRow::kCode), "482193");
    EXPECT_EQ(ui::ClipboardText(), number + sms);
}

TEST_F(CodeNotificationTest, PickingTheCopyActionPutsThatNotificationsCodeAloneOnTheClipboard) {
    service_.capabilities << QStringLiteral("actions");
    NotifyCodeArrived("13700000001", "1111", "验证码1111");
    NotifyCodeArrived("13700000002", "2222", "验证码2222");
    ASSERT_TRUE(WaitForNotifications(2));
    const uint first = service_.received[0].id;
    const uint second = service_.received[1].id;
    ui::SetClipboardText("13700000002验证码2222");
    QStringList copied;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &service_,
                     [&] { copied << QGuiApplication::clipboard()->text(); });

    service_.InvokeAction(first, QStringLiteral("copy-code"));
    ASSERT_TRUE(Settle([&] { return !copied.isEmpty(); }));
    EXPECT_EQ(ui::ClipboardText(), "1111");
    // Signals of one connection arrive in order: once the last has copied, the others were
    // handled and copied nothing.
    service_.InvokeAction(second, QStringLiteral("default"));
    service_.InvokeAction(second + 100, QStringLiteral("copy-code"));
    service_.InvokeAction(first, QStringLiteral("copy-code"));
    ASSERT_TRUE(Settle([&] { return copied.size() >= 2; }));
    EXPECT_EQ(copied, QStringList({QStringLiteral("1111"), QStringLiteral("1111")}));
}

TEST_F(CodeNotificationTest, WithoutActionSupportTheNotificationOffersNone) {
    NotifyCodeArrived("13600000001", "1111", "验证码1111");
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_TRUE(service_.received[0].actions.isEmpty());
    EXPECT_EQ(service_.received[0].summary, QStringLiteral("验证码 1111"));
}

TEST_F(CodeNotificationTest, NextCodeForTheSameNumberReplacesThatNumbersNotificationOnly) {
    NotifyCodeArrived("13800000001", "1111", "验证码1111");
    ASSERT_TRUE(WaitForNotifications(1));
    NotifyCodeArrived("13800000002", "2222", "验证码2222");
    ASSERT_TRUE(WaitForNotifications(2));
    NotifyCodeArrived("13800000001", "3333", "验证码3333");
    ASSERT_TRUE(WaitForNotifications(3));

    const auto& received = service_.received;
    EXPECT_EQ(received[1].replacesId, 0u) << "another number gets a notification of its own";
    EXPECT_NE(received[1].id, received[0].id);
    EXPECT_EQ(received[2].replacesId, received[0].id);
    EXPECT_EQ(received[2].summary, QStringLiteral("验证码 3333"));
}

TEST_F(CodeNotificationTest, SmsIsShownAsWrittenAndCutToTheShownLength) {
    struct Case {
        const char* name;
        std::string sms;
        QString body;
    };
    const std::string longSms = "验证码123456" + std::string(5000, 'x');
    const Case cases[] = {
        {"markup characters are text", "<b>验证码</b> 1234 & 5678",
         QStringLiteral("138\n&lt;b&gt;验证码&lt;/b&gt; 1234 &amp; 5678")},
        {"a huge SMS is cut", longSms, QStringLiteral("138\n") + ui::ShownText(longSms)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.received.clear();
        NotifyCodeArrived("138", "1234", c.sms);
        ASSERT_TRUE(WaitForNotifications(1));
        EXPECT_EQ(service_.received[0].body, c.body);
    }
}

TEST_F(CodeNotificationTest, WithoutANotificationServiceNothingIsShownOrPrinted) {
    static QStringList printed;
    printed.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { printed << text; });
    ASSERT_TRUE(service_.Unregister());

    NotifyCodeArrived("13900000009", "9999", "验证码9999");
    QCoreApplication::processEvents();  // the call goes out
    // Calls on one connection are handled in order: once the bus has answered a later one,
    // it has answered the notification too, while nobody owned the service's name.
    ASSERT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(service_.Register());
    NotifyCodeArrived("13900000008", "8888", "验证码8888");
    ASSERT_TRUE(WaitForNotifications(1));
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);

    EXPECT_EQ(service_.received[0].summary, QStringLiteral("验证码 8888"));
    EXPECT_TRUE(printed.isEmpty()) << printed.join(QLatin1Char('\n')).toStdString();
    NotifyCodeArrived("13900000009", "7777", "验证码7777");
    ASSERT_TRUE(WaitForNotifications(2));
    EXPECT_EQ(service_.received[1].replacesId, 0u) << "the unanswered notification left no id behind";
}

}  // namespace
}  // namespace lz::test
