#include "send/SendNumberDisposal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "catalogue/TakeProject.h"
#include "numbers/NumberRelease.h"
#include "send/SendPage.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/UnansweredCallText.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/EditMoment.h"
#include "ui/MessageBox.h"
#include "window/MainWindow.h"

namespace lz::send {
namespace {

void DisposeSendNumber(SendPage& page, const NumberDisposal& disposal) {
    MainWindow& window = page.Window();
    const TakeProject project = ReadTakeProject(page.组合框_发短信_项目列表);
    const std::string number = ui::EditText(page.编辑框_发短信_获取号码);
    if (!project.AllowsTaking() || number.empty()) return;
    if (!ui::MessageBox::Confirm(std::string(disposal.question), &window)) return;

    const std::string reply = ShownReplyText(
        disposal.method, Call(disposal.method, {.params = {{"id", project.idText}, {"phone", number}},
                                                .wait = ui::WithoutFreezing}));
    if (!ServiceReply::IsSuccess(reply)) {
        ui::MessageBox::Info(reply, &window);
        return;
    }
    // An empty take time also ends the result polling for this number. The attribution and
    // the last result detail stay; the sender numbers come back with the next project pick.
    ui::SetEditText(page.编辑框_发短信_获取号码, "");
    ui::SetEditText(page.编辑框_发短信_指定, "");
    ui::ComboClear(page.组合框_发送号码);
    ui::SetEditText(page.编辑框_发短信_发送内容, "");
    ui::SetEditText(page.编辑框_发短信_短信内容, "");
    ui::SetEditTextAndMoment(page.编辑框_发短信_取号时间, "", std::nullopt);
    ui::SetEditText(page.编辑框_发短信_取码状态, "");
}

}  // namespace

void BlacklistSendNumber(SendPage& page) {
    DisposeSendNumber(page, kBlacklist);
}

void ReleaseSendNumber(SendPage& page) {
    DisposeSendNumber(page, kRelease);
}

}  // namespace lz::send
