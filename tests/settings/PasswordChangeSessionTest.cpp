#include <QLineEdit>
#include <QPushButton>

#include "numbers/NumberRow.h"
#include "settings/ChangePasswordWindow.h"
#include "sim/NumberMethods.h"
#include "support/Modal.h"
#include "ui/ReportList.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

constexpr const char* kAnswer = "蓝色";
constexpr const char* kNewPassword = "newpass88";

// The whole window of a logged-in user, its loops running, while the password changes.
class PasswordChangeSessionTest : public WholeWindowFixture {
protected:
    PasswordChangeSessionTest() {
        InstallAccountPages(Window());
        sim_.WithState([](sim::SimState& state) {
            state.numbers.smsDelay.reset();
            sim::Account* account = state.FindAccount(kUser);
            account->securityQuestion = "你喜欢的颜色？";
            account->securityAnswer = kAnswer;
        });
        AccountState::Instance().securityQuestion = "你喜欢的颜色？";
    }

    std::string Cell(int row, NumberRow::Column column) {
        return ui::ListCell(Design().超级列表框_取码_列表框, row, column);
    }
    int Rows() { return ui::ListRowCount(Design().超级列表框_取码_列表框); }

    std::string ChangePassword(const std::string& newPassword) {
        ChangePasswordWindow window(&Window());
        Control<QLineEdit>(&window, "编辑框_修改密码_安全答案")->setText(ui::Q(kAnswer));
        Control<QLineEdit>(&window, "编辑框_修改密码_新密码")->setText(ui::Q(newPassword));
        Control<QLineEdit>(&window, "编辑框_修改密码_确认码")->setText(ui::Q(newPassword));
        ui::MessageBox::ClearShown();
        Control<QPushButton>(&window, "按钮_修改密码_保存")->click();
        return ui::MessageBox::Shown().empty() ? "" : ui::MessageBox::Shown().back().text;
    }
};

TEST_F(PasswordChangeSessionTest, TakeAndCodePollWorkWithTheNewPassword) {
    ASSERT_TRUE(ShowWithTakeFavourite1001());

    ASSERT_EQ(ChangePassword(kNewPassword), "修改成功,请重新登录。");
    ui::MessageBox::ClearShown();

    ui::SetEditText(Design().编辑框_取号_获取数量, "1");
    Design().按钮_取号_获取号码->click();
    ASSERT_TRUE(AdvanceUntil([this] { return Rows() == 1 && !Window().WorkersBusy(); }, 60000));
    const std::string number = Cell(0, NumberRow::kNumber);
    const std::string sms = sim::VerificationSms("微信", "385172");
    sim_.WithState([&](sim::SimState& state) { ASSERT_TRUE(sim::InjectSms(state, number, sms)); });
    ASSERT_TRUE(AdvanceUntil([this] { return Cell(0, NumberRow::kCode) == "385172"; }, 60000));
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    // The list was empty until the take, so no request of these could leave before the change.
    for (const char* method : {"yh_qh", "yh_qm"}) {
        ASSERT_FALSE(sim_.Requests(method).empty()) << method;
        for (const sim::LoggedRequest& request : sim_.Requests(method))
            EXPECT_EQ(request.Value("password"), kNewPassword) << method;
    }
    // The balance refresh goes over too.
    EXPECT_TRUE(AdvanceUntil(
        [this] {
            const auto refreshes = sim_.Requests("yh_gx");
            return !refreshes.empty() && refreshes.back().Value("password") == kNewPassword;
        },
        60000));
}

}  // namespace
}  // namespace lz::test
