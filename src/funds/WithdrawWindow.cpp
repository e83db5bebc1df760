#include "funds/WithdrawWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/CallService.h"
#include "funds/Amount.h"
#include "service/TextOps.h"
#include "ui/Controls.h"
#include "ui/InputKind.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"
#include "window/DesignWidgets.h"

namespace lz {
namespace {

constexpr double kMinimumWithdrawal = 10.0;
constexpr std::string_view kAcceptedMarker = "处理中";

}  // namespace

WithdrawWindow::WithdrawWindow(std::function<void()> reloadWithdrawalList, QWidget* parent)
    : QDialog(parent), reloadWithdrawalList_(std::move(reloadWithdrawalList)) {
    setWindowTitle(QStringLiteral("澜泽通用户端提现"));
    setFixedSize(398, 129);

    design::Label(this, "", "提现金额：", QRect(30, 50, 70, 24));
    编辑框4 = design::Edit(this, "编辑框4", "", QRect(102, 50, 160, 24));
    ui::SetInputKind(编辑框4, ui::InputKind::WholeNumber);
    按钮5 = design::Button(this, "按钮5", "确定", QRect(276, 47, 90, 30));
    connect(按钮5, &QPushButton::clicked, this, &WithdrawWindow::Withdraw);
}

void WithdrawWindow::Withdraw() {
    const std::string amount = ui::EditText(编辑框4);
    if (IsBelowMinimum(AmountOf(amount), kMinimumWithdrawal)) {
        ui::MessageBox::Info("提现金额最低10元起", this);
        return;
    }
    const std::string reply = CallService("tj", {{"j", amount}});
    const std::string shown = ui::S(ui::ShownText(reply));
    if (!Contains(reply, kAcceptedMarker)) {
        ui::MessageBox::Info(shown, this);
        return;
    }
    // The list shows the new request by the time the user reads the message.
    reloadWithdrawalList_();
    ui::MessageBox::Info(shown, this);
    accept();
}

}  // namespace lz
