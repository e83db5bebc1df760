#include "funds/WithdrawWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include "funds/Amount.h"
#include "service/Call.h"
#include "service/TextOps.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/InputKind.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"
#include "window/DesignWidgets.h"

namespace lz {
namespace {

constexpr double kMinimumWithdrawal = 10.0;
constexpr std::string_view kAcceptedMarker = "处理中";
// Without an answer the request may still have been booked (a server that answers late).
constexpr const char* kResultUnknown = "提现结果未知：服务器没有回复。请在提现记录中查看这笔提现是否已提交。";
// A server that could not prove who it is was sent nothing: the result is known.
constexpr const char* kCertificateRejected = "提现：证书无效";
constexpr const char* kStillUnknown =
    "之前的提现结果未知，提现记录中还没有它，服务器可能仍会办理。仍要再提交一笔提现吗？";

}  // namespace

WithdrawWindow::WithdrawWindow(UnknownWithdrawals& unknown, ReloadWithdrawalList reloadWithdrawalList,
                               QWidget* parent)
    : QDialog(parent), unknown_(unknown), reloadWithdrawalList_(std::move(reloadWithdrawalList)) {
    setWindowTitle(QStringLiteral("澜泽通用户端提现"));
    setFixedSize(398, 129);

    编辑框4 = design::Edit(this, "编辑框4", "", QRect(102, 50, 160, 24));
    design::CaptionFor(编辑框4, "提现金额：", QRect(30, 50, 70, 24));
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
    if (!AgreedDespiteUnknown()) return;
    const ServiceAnswer answer = Call("tj", {.params = {{"j", amount}}, .wait = ui::WithoutFreezing});
    if (answer.failure == CallFailure::kBadCertificate) {
        ui::MessageBox::Info(kCertificateRejected, this);
        return;
    }
    // An empty body is no reply either: the request may have been booked all the same.
    if (!answer.Answered() || answer.text.empty()) {
        // The withdrawal list, behind this modal window, is where the user learns whether it
        // went through; until then a second press could pay out twice, so this window takes
        // none. A window opened afresh asks first, until a reload lists it.
        按钮5->setEnabled(false);
        unknown_.Remember(amount, reloadWithdrawalList_());
        ui::MessageBox::Info(kResultUnknown, this);
        return;
    }
    const std::string shown = ui::S(ui::ShownText(answer.text));
    if (!Contains(answer.text, kAcceptedMarker)) {
        ui::MessageBox::Info(shown, this);
        return;
    }
    // The list shows the new request by the time the user reads the message.
    reloadWithdrawalList_();
    ui::MessageBox::Info(shown, this);
    accept();
}

bool WithdrawWindow::AgreedDespiteUnknown() {
    if (!unknown_.AnyUnknown()) return true;
    // A server that answered late may have booked it since: the list says so before the user
    // is asked.
    unknown_.See(reloadWithdrawalList_());
    if (!unknown_.AnyUnknown()) return true;
    return ui::MessageBox::Confirm(kStillUnknown, this);
}

}  // namespace lz
