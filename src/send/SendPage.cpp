#include "send/SendPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "send/SendNumberDisposal.h"
#include "send/SendNumberTaking.h"
#include "send/SendProjectChoice.h"
#include "send/SmsSubmission.h"
#include "ui/Controls.h"
#include "window/MainWindow.h"

namespace lz::send {
namespace {

// The number goes to the clipboard as it stands, even when there is none.
void CopySendNumber(MainWindow& window) {
    ui::SetClipboardText(ui::EditText(window.Design().编辑框_发短信_获取号码));
}

void CopyReportedSms(MainWindow& window) {
    const std::string sms = ui::EditText(window.Design().编辑框_发短信_短信内容);
    if (!sms.empty()) ui::SetClipboardText(sms);
}

}  // namespace

void WireSendPage(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    MainWindow* w = &window;
    auto onClick = [w](QAbstractButton* button, auto action) {
        QObject::connect(button, &QAbstractButton::clicked, w, action);
    };

    // Only the user's choice narrows the sender numbers: fills select by program, which
    // raises no activated signal.
    QObject::connect(d.组合框_发短信_项目列表, &QComboBox::activated, w, [w] { SelectSendProject(*w); });
    onClick(d.选择框_发短信_不过滤, [w] { UpdateSendLoopFlag(*w); });
    onClick(d.按钮_发短信_获取号码, [w] { TakeSendNumber(*w); });
    onClick(d.按钮_发短信_指定, [w] { TakeSpecifiedSendNumber(*w); });
    onClick(d.按钮_发短信_提交发短信内容, [w] { SubmitSms(*w); });
    onClick(d.按钮_发短信_全部加黑, [w] { BlacklistSendNumber(*w); });
    onClick(d.按钮_发短信_全部释放, [w] { ReleaseSendNumber(*w); });
    onClick(d.按钮_发短信_复制手机号码, [w] { CopySendNumber(*w); });
    onClick(d.按钮_发短信_复制短信, [w] { CopyReportedSms(*w); });
}

}  // namespace lz::send
