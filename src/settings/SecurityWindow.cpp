#include "settings/SecurityWindow.h"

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

namespace lz {
namespace {

constexpr int kCaptionWidth = 90;
constexpr int kBoxWidth = 220;
const std::vector<std::string> kQuestions = {"你初中的老师叫什么？", "你喜欢的颜色？", "你小学的学号是多少？",
                                             "你的梦想是什么？"};

}  // namespace

SecurityWindow::SecurityWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("安全设置"));
    setFixedSize(336, 228);
    oldQuestion_ =
        AddDialogCombo(this, "组合框_修改安全信息_旧问题", "安全问题：", 0, kCaptionWidth, kBoxWidth);
    oldAnswer_ = AddDialogEdit(this, "编辑框_修改安全信息_旧答案", "安全答案：", 1, kCaptionWidth, kBoxWidth);
    newQuestion_ =
        AddDialogCombo(this, "组合框_修改安全信息_新问题", "新安全问题：", 2, kCaptionWidth, kBoxWidth);
    newAnswer_ =
        AddDialogEdit(this, "编辑框_修改安全信息_新答案", "新安全答案：", 3, kCaptionWidth, kBoxWidth);
    save_ = AddDialogSaveButton(this, "按钮_修改安全信息_保存", 4, kCaptionWidth);
    connect(save_, &QPushButton::clicked, this, &SecurityWindow::Save);

    for (const std::string& question : kQuestions) ui::ComboAdd(newQuestion_, question);
    // The new question starts unchosen; saving without choosing sends an empty one.
    ui::ComboSelect(newQuestion_, -1);
    ShowOnlyQuestion(oldQuestion_, AccountState::Instance().securityQuestion);
    oldAnswer_->setFocus();
}

void SecurityWindow::Save() {
    const std::string oldAnswer = SpacelessText(oldAnswer_);
    const std::string newAnswer = SpacelessText(newAnswer_);
    if (const std::string problem = SecurityChangeProblem(oldAnswer, newAnswer); !problem.empty()) {
        TellUser(problem, this);
        return;
    }

    const std::string newQuestion = ui::ComboSelectedText(newQuestion_);
    const std::string reply = ShownReplyText(
        "xg_aq", Call("xg_aq", {.params = {{"w", oldAnswer}, {"xt", newQuestion}, {"w1", newAnswer}},
                                .wait = ui::WithoutFreezing}));
    if (ChangeAccepted(reply)) {
        AccountState::Instance().securityQuestion = newQuestion;
        ShowOnlyQuestion(oldQuestion_, newQuestion);
        ui::SetEditText(oldAnswer_, "");
        ui::SetEditText(newAnswer_, "");
        ui::ComboSelect(newQuestion_, 0);
    }
    TellUser(reply, this);
}

}  // namespace lz
