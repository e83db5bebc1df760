#include "send/SmsSubmission.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "catalogue/TakeProject.h"
#include "encoding/Gbk.h"
#include "send/SendPage.h"
#include "service/Call.h"
#include "service/TextOps.h"
#include "service/UnansweredCallText.h"
#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "window/MainWindow.h"

namespace lz::send {
namespace {

constexpr int kPauseBeforeSendMs = 300;
// The send is answered at once or not at all: a shorter wait than the other calls.
constexpr int kSendTimeoutMs = 5000;
constexpr int kShortestRefusedNumber = 6;

}  // namespace

void SubmitSms(SendPage& page) {
    MainWindow& window = page.Window();
    const std::string number = ui::EditText(page.编辑框_发短信_获取号码);
    if (GbkLength(RemoveSpaces(number)) <= kShortestRefusedNumber) {
        ui::MessageBox::Info("手机号码错", &window);
        return;
    }
    const std::string sender = ui::ComboSelectedText(page.组合框_发送号码);
    if (sender.empty()) {
        ui::MessageBox::Info("请选择发送号码", &window);
        return;
    }
    const std::string content = ui::EditText(page.编辑框_发短信_发送内容);
    if (RemoveSpaces(content).empty()) {
        ui::MessageBox::Info("请输入发送内容", &window);
        return;
    }
    const TakeProject project = ReadTakeProject(page.组合框_发短信_项目列表);
    if (!project.AllowsTaking()) return;

    window.BeginBusySection();
    ui::SetControlEnabled(page.按钮_发短信_提交发短信内容, false);
    ui::Delay(kPauseBeforeSendMs);
    // Number and text go out exactly as they stand in their boxes.
    const std::string reply = ShownReplyText(
        "fdx_tj",
        Call("fdx_tj",
             {.params = {{"id", project.idText}, {"send", sender}, {"phone", number}, {"content", content}},
              .timeoutMs = kSendTimeoutMs,
              .wait = ui::WithoutFreezing}));
    ui::MessageBox::Info(reply, &window);
    window.EndBusySection();
    ui::SetControlEnabled(page.按钮_发短信_提交发短信内容, true);
}

}  // namespace lz::send
