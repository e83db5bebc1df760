#include "settings/ProfileWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "service/AccountState.h"
#include "service/Call.h"
#include "service/UnansweredCallText.h"
#include "settings/AccountDialogParts.h"
#include "settings/AccountSettingsRules.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/InputKind.h"

namespace lz {
namespace {

constexpr int kCaptionWidth = 70;
constexpr int kBoxWidth = 225;

}  // namespace

ProfileWindow::ProfileWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("个人信息"));
    setFixedSize(324, 258);
    question_ =
        AddDialogCombo(this, "组合框_修改个人资料_安全问题", "安全问题：", 0, kCaptionWidth, kBoxWidth);
    answer_ = AddDialogEdit(this, "编辑框_修改个人资_安全答案", "安全答案：", 1, kCaptionWidth, kBoxWidth);
    contactQq_ = AddDialogEdit(this, "编辑框_修改个人资_联系QQ", "联系QQ：", 2, kCaptionWidth, kBoxWidth);
    ui::SetInputKind(contactQq_, ui::InputKind::WholeNumber);
    realName_ = AddDialogEdit(this, "编辑框_修改个人资_真实姓名", "真实姓名：", 3, kCaptionWidth, kBoxWidth);
    alipayAccount_ = AddDialogEdit(this, "编辑框_修改个人资_支付宝", "支付宝：", 4, kCaptionWidth, kBoxWidth);
    save_ = AddDialogSaveButton(this, "按钮_修改个人资_保存", 5, kCaptionWidth);
    connect(save_, &QPushButton::clicked, this, &ProfileWindow::Save);

    const AccountState& account = AccountState::Instance();
    ShowOnlyQuestion(question_, account.securityQuestion);
    ui::SetEditTextWhole(contactQq_, account.contactQq);
    ui::SetEditTextWhole(realName_, account.realName);
    ui::SetEditTextWhole(alipayAccount_, account.alipayAccount);
    answer_->setFocus();
}

void ProfileWindow::Save() {
    const std::string answer = SpacelessText(answer_);
    const std::string contactQq = SpacelessText(contactQq_);
    const std::string realName = SpacelessText(realName_);
    const std::string alipayAccount = SpacelessText(alipayAccount_);
    if (const std::string problem = ProfileChangeProblem(answer, contactQq, realName, alipayAccount);
        !problem.empty()) {
        TellUser(problem, this);
        return;
    }

    const std::string reply = ShownReplyText(
        "xg_zl",
        Call("xg_zl", {.params = {{"w", answer}, {"q", contactQq}, {"z", realName}, {"f", alipayAccount}},
                       .wait = ui::WithoutFreezing}));
    if (ChangeAccepted(reply)) {
        ui::SetEditText(answer_, "");
        // The boxes as they show, spaces and all.
        AccountState& account = AccountState::Instance();
        account.contactQq = ui::EditText(contactQq_);
        account.realName = ui::EditText(realName_);
        account.alipayAccount = ui::EditText(alipayAccount_);
    }
    TellUser(reply, this);
}

}  // namespace lz
