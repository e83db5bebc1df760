#include "settings/ChangePasswordWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "service/AccountState.h"
#include "service/Call.h"
#include "service/UnansweredCallText.h"
#include "settings/AccountDialogParts.h"
#include "settings/AccountSettingsRules.h"
#include "settings/RememberedPassword.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/InputKind.h"
#include "ui/WindowThread.h"

namespace lz {
namespace {

constexpr int kCaptionWidth = 70;
constexpr int kBoxWidth = 165;

// The user learns here, not at the next start, when the remembered password is not the new one.
std::string ChangedMessage(RememberedLogin remembered) {
    const std::string changed = "修改成功,请重新登录。";
    switch (remembered) {
        case RememberedLogin::kUpToDate:
            break;
        case RememberedLogin::kForgotten:
            return changed + "\n记住的密码无法保存，已清除：下次登录请输入新密码。";
        case RememberedLogin::kStale:
            return changed +
                   "\n记住的密码无法保存，也无法清除：下次登录请输入新密码，不要用自动填入的旧密码。";
    }
    return changed;
}

}  // namespace

ChangePasswordWindow::ChangePasswordWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("修改密码"));
    setFixedSize(261, 209);
    question_ = AddDialogCombo(this, "组合框_修改密码_安全问题", "安全问题：", 0, kCaptionWidth, kBoxWidth);
    answer_ = AddDialogEdit(this, "编辑框_修改密码_安全答案", "安全答案：", 1, kCaptionWidth, kBoxWidth);
    newPassword_ = AddDialogEdit(this, "编辑框_修改密码_新密码", "新密码：", 2, kCaptionWidth, kBoxWidth);
    confirmation_ = AddDialogEdit(this, "编辑框_修改密码_确认码", "确认密码：", 3, kCaptionWidth, kBoxWidth);
    // A new password is as secret as the one the login window masks.
    ui::SetInputKind(newPassword_, ui::InputKind::Masked);
    ui::SetInputKind(confirmation_, ui::InputKind::Masked);
    save_ = AddDialogSaveButton(this, "按钮_修改密码_保存", 4, kCaptionWidth);
    connect(save_, &QPushButton::clicked, this, &ChangePasswordWindow::Save);

    ShowOnlyQuestion(question_, AccountState::Instance().securityQuestion);
    answer_->setFocus();
}

void ChangePasswordWindow::Save() {
    const std::string answer = SpacelessText(answer_);
    const std::string newPassword = SpacelessText(newPassword_);
    const std::string confirmation = SpacelessText(confirmation_);
    if (const std::string problem = PasswordChangeProblem(answer, newPassword, confirmation);
        !problem.empty()) {
        TellUser(problem, this);
        return;
    }

    // The loops of the main window go on while the change is out; their calls wait for its
    // outcome, as the server may switch the moment it receives the change.
    AccountState& account = AccountState::Instance();
    account.BeginPasswordChange(confirmation);
    const ServiceAnswer reply =
        Call("xg_mm", {.params = {{"w", answer}, {"p", confirmation}}, .wait = ui::WithoutFreezing});
    const std::string userName = account.Credentials().userName;
    if (!reply.Answered()) {
        // The server may hold either password now. The session finds out with its next
        // call; the password remembered for the next start follows what it finds.
        account.EndPasswordChange(PasswordChangeEnd::kUnanswered, [userName, confirmation] {
            ui::PostToWindowThread(
                [userName, confirmation] { RememberChangedPassword(userName, confirmation); });
        });
        TellUser(UnansweredCallMessage("xg_mm", reply.failure), this);
        return;
    }
    if (!ChangeAccepted(reply.text)) {
        account.EndPasswordChange(PasswordChangeEnd::kRefused);
        TellUser(ShownReplyText("xg_mm", reply), this);
        return;
    }
    // The old password no longer signs anything in: neither this run's requests nor the
    // next start may go on with it.
    account.EndPasswordChange(PasswordChangeEnd::kAccepted);
    for (QLineEdit* box : {answer_, newPassword_, confirmation_}) ui::SetEditText(box, "");
    const RememberedLogin remembered = RememberChangedPassword(userName, confirmation);
    TellUser(ChangedMessage(remembered), this);
}

}  // namespace lz
