// The main use over HTTPS: the simulator speaks TLS with a certificate of a CA made for the
// test, and the client trusts that CA alone. Every request that reaches the simulator has
// come over TLS, since it speaks nothing else.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <random>

#include "funds/BalanceWorker.h"
#include "funds/WithdrawWindow.h"
#include "numbers/NumberRow.h"
#include "sim/NumberMethods.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "support/TestCertificates.h"
#include "ui/PartedStatusBar.h"
#include "ui/ReportList.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

// The certificates, made before the simulator that uses them starts.
class SimulatorCertificates {
protected:
    sim::SimOptions TlsOptions() const {
        sim::SimOptions options;
        options.tls = sim::TlsFiles{serverFiles_.certificate.string(), serverFiles_.key.string()};
        return options;
    }

    QTemporaryDir dir_;
    TestCertificateAuthority platformCa_{dir_.path().toStdString(), "platform"};
    TestCertificateAuthority strangerCa_{dir_.path().toStdString(), "stranger"};
    TestCertificateAuthority::ServerFiles serverFiles_ =
        platformCa_.IssueServerCertificate("sim", {"127.0.0.1"});
};

class TlsMainUseTest : protected SimulatorCertificates, public WholeWindowFixture {
protected:
    TlsMainUseTest() : WholeWindowFixture(TlsOptions()) {
        InstallAccountPages(Window());
        ServerConfig& config = ServerConfig::Instance();
        config.scheme = "https";
        config.caFile = platformCa_.CaFile().string();
        config.numberSegmentService = sim::NumberSegmentUrl(sim_.Port(sim::Role::NumberSegment), true);
    }

    void SetUp() override {
        ASSERT_TRUE(ShowWithTakeFavourite1001());
        ASSERT_TRUE(AdvanceUntil([this] { return !Window().WorkersBusy(); }, 60000));
        ASSERT_EQ(Note(), "");
    }

    std::string Note() { return Design().状态条1->NoteText(); }
    std::string Cell(int row, NumberRow::Column column) {
        return ui::ListCell(Taking().超级列表框_取码_列表框, row, column);
    }
    int Rows() { return ui::ListRowCount(Taking().超级列表框_取码_列表框); }

    void ClickTake() {
        ui::SetEditText(Taking().编辑框_取号_获取数量, "1");
        Window().activateWindow();
        QueueClick(Taking().按钮_取号_获取号码);
        TakeQueuedInput();
        ASSERT_TRUE(AdvanceUntil([this] { return !Window().WorkersBusy(); }, 60000));
    }
};

TEST_F(TlsMainUseTest, TakeCodeReleaseBalanceAndWithdrawal) {
    ClickTake();
    ASSERT_EQ(Rows(), 1);
    const std::string number = Cell(0, NumberRow::kNumber);

    const std::string sms = sim::VerificationSms("微信", "385172");
    sim_.WithState([&](sim::SimState& state) { ASSERT_TRUE(sim::InjectSms(state, number, sms)); });
    ASSERT_TRUE(AdvanceUntil(
        [this] { return Cell(0, NumberRow::kCode) == "385172" && !Cell(0, NumberRow::kRegion).empty(); },
        60000));
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");
    sim_.WithState([&](sim::SimState& state) {
        EXPECT_EQ(Cell(0, NumberRow::kRegion), state.numbers.Find(number)->province);
    });

    QueueClick(Taking().按钮_取号全部释放);
    TakeQueuedInput();
    ASSERT_TRUE(AdvanceUntil([this] { return Rows() == 0 && !Window().WorkersBusy(); }, 60000));
    sim_.WithState([&](sim::SimState& state) { EXPECT_FALSE(state.numbers.Find(number)->Taken()); });

    sim_.WithState([](sim::SimState& state) { state.FindAccount(kUser)->balance = "77.25"; });
    MainWindow* window = &Window();
    Window().StartLoop([window] { BalanceWorker(*window, std::mt19937(7)); });
    ASSERT_TRUE(AdvanceUntil([this] { return Design().状态条1->PartText(1) == "余额:77.25"; }, 60000));

    bool closed = false;
    auto watch = WhenModalOpens<WithdrawWindow>([&](WithdrawWindow* withdraw) {
        Control<QLineEdit>(withdraw, "编辑框4")->setText(QStringLiteral("10"));
        withdraw->activateWindow();
        QueueClick(Control<QPushButton>(withdraw, "按钮5"));
        TakeQueuedInput();
        closed = !withdraw->isVisible();
        if (!closed) withdraw->reject();
    });
    Design().menus.资金操作.提现->trigger();
    EXPECT_TRUE(closed);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"释放号码", "提现申请已提交，处理中"}));
    sim_.WithState([](sim::SimState& state) { EXPECT_EQ(state.FindAccount(kUser)->withdrawable, "2.00"); });

    for (const char* method : {"yh_qh", "yh_qm", "yh_sf", "yh_gx", "tj", "tx_mx"})
        EXPECT_FALSE(sim_.Requests(method).empty()) << method;
    EXPECT_EQ(Note(), "");
}

TEST_F(TlsMainUseTest, ACertificateTheClientDoesNotTrustFailsTheTakeWithTheNote) {
    // The connections of the earlier calls are still open; none of them may carry the call.
    ServerConfig::Instance().caFile = strangerCa_.CaFile().string();
    sim_.ClearRequests();

    ClickTake();

    EXPECT_TRUE(AdvanceUntil([this] { return Note() == "取号：证书无效"; }, 60000)) << Note();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(sim_.Requests("yh_qh").empty());

    // Trusted again, the next call gets its answer and the note goes.
    ServerConfig::Instance().caFile = platformCa_.CaFile().string();
    ClickTake();
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(AdvanceUntil([this] { return Note().empty(); }, 60000)) << Note();
}

// Nothing reached a server that could not prove who it is: the withdrawal is not one of
// unknown result, and the next window sends without asking about it.
TEST_F(TlsMainUseTest, AWithdrawalRefusedForItsCertificateIsNoUnknownOne) {
    ServerConfig::Instance().caFile = strangerCa_.CaFile().string();
    sim_.ClearRequests();
    bool sendsAgain = false;
    const auto withdrawTen = [&](WithdrawWindow* withdraw) {
        Control<QLineEdit>(withdraw, "编辑框4")->setText(QStringLiteral("10"));
        withdraw->activateWindow();
        QueueClick(Control<QPushButton>(withdraw, "按钮5"));
        TakeQueuedInput();
        sendsAgain = Control<QPushButton>(withdraw, "按钮5")->isEnabled();
        if (withdraw->isVisible()) withdraw->reject();
    };
    {
        auto watch = WhenModalOpens<WithdrawWindow>(withdrawTen);
        Design().menus.资金操作.提现->trigger();
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"提现：证书无效"});
    EXPECT_TRUE(sendsAgain);
    EXPECT_TRUE(sim_.Requests("tj").empty());

    ServerConfig::Instance().caFile = platformCa_.CaFile().string();
    auto watch = WhenModalOpens<WithdrawWindow>(withdrawTen);
    Design().menus.资金操作.提现->trigger();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"提现：证书无效", "提现申请已提交，处理中"}));
    EXPECT_EQ(sim_.Requests("tj").size(), 1u);
}

}  // namespace
}  // namespace lz::test
