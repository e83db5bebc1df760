#include "send/SendPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "numbers/TakeFilters.h"
#include "send/SendNumberDisposal.h"
#include "send/SendNumberTaking.h"
#include "send/SendProjectChoice.h"
#include "send/SmsSubmission.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "window/DesignWidgets.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

// Filled when the window is first activated.
const std::vector<std::string> kNoEntries = {};

// The number goes to the clipboard as it stands, even when there is none.
void CopySendNumber(const SendPage& page) {
    ui::SetClipboardText(ui::EditText(page.编辑框_发短信_获取号码));
}

void CopyReportedSms(const SendPage& page) {
    const std::string sms = ui::EditText(page.编辑框_发短信_短信内容);
    if (!sms.empty()) ui::SetClipboardText(sms);
}

}  // namespace

SendPage::SendPage(MainWindow& window) : WorkflowPage(window) {
    Build();
    window.AddPage(kPlace, this, QStringLiteral("发短信"));
    window.AddPageButton(window.Design().超级按钮_发短信, this);
    Wire();
}

void SendPage::Build() {
    组合框_发短信_项目列表 =
        design::DropDown(this, "组合框_发短信_项目列表", kNoEntries, QRect(78, 10, 420, 24));
    design::CaptionFor(组合框_发短信_项目列表, "项目：", QRect(8, 11, 70, 22));
    编辑框3 = design::Edit(this, "编辑框3", "", QRect(508, 11, 150, 22));
    ui::NameControl(编辑框3, QStringLiteral("搜索项目"));
    按钮4 = design::Button(this, "按钮4", "搜索", QRect(664, 9, 64, 27));
    按钮_发短信刷新 = design::Button(this, "按钮_发短信刷新", "刷新", QRect(734, 9, 64, 27));

    组合框_发送号码 = design::DropDown(this, "组合框_发送号码", kNoEntries, QRect(78, 44, 180, 24));
    design::CaptionFor(组合框_发送号码, "发送号码：", QRect(8, 45, 70, 22));
    组合框_运营商1 = design::DropDown(this, "组合框_运营商1", kOperatorChoices, QRect(322, 44, 80, 24));
    design::CaptionFor(组合框_运营商1, "运营商：", QRect(270, 45, 52, 22));
    组合框_地区1 = design::DropDown(this, "组合框_地区1", kNoEntries, QRect(452, 44, 90, 24));
    design::CaptionFor(组合框_地区1, "地区：", QRect(412, 45, 40, 22));
    组合框_卡型1 = design::DropDown(this, "组合框_卡型1", kCardTypeChoices, QRect(592, 44, 80, 24));
    design::CaptionFor(组合框_卡型1, "卡型：", QRect(552, 45, 40, 22));
    选择框_发短信_不过滤 =
        design::CheckBox(this, "选择框_发短信_不过滤", "不过滤已做号码", QRect(686, 45, 150, 22));

    编辑框_发短信_获取号码 = design::Edit(this, "编辑框_发短信_获取号码", "", QRect(78, 81, 170, 22));
    design::CaptionFor(编辑框_发短信_获取号码, "手机号码：", QRect(8, 81, 70, 22));
    按钮_发短信_获取号码 = design::Button(this, "按钮_发短信_获取号码", "取号", QRect(254, 79, 64, 27));
    编辑框_发短信_指定 = design::Edit(this, "编辑框_发短信_指定", "", QRect(330, 81, 150, 22));
    ui::NameControl(编辑框_发短信_指定, QStringLiteral("指定号码"), QStringLiteral("按指定取号取这个号码"));
    按钮_发短信_指定 = design::Button(this, "按钮_发短信_指定", "指定取号", QRect(486, 79, 80, 27));
    按钮_发短信_复制手机号码 =
        design::Button(this, "按钮_发短信_复制手机号码", "复制手机号码", QRect(578, 79, 100, 27));
    按钮_发短信_全部加黑 = design::Button(this, "按钮_发短信_全部加黑", "号码加黑", QRect(684, 79, 80, 27));
    按钮_发短信_全部释放 = design::Button(this, "按钮_发短信_全部释放", "释放号码", QRect(770, 79, 80, 27));

    透明标签_发短信_号码所属 = design::Label(this, "透明标签_发短信_号码所属", "", QRect(78, 115, 250, 22));
    编辑框_发短信_取号时间 = design::Edit(this, "编辑框_发短信_取号时间", "", QRect(410, 115, 200, 22));
    design::CaptionFor(编辑框_发短信_取号时间, "取号时间：", QRect(340, 115, 70, 22));
    编辑框_发短信_取码状态 = design::Edit(this, "编辑框_发短信_取码状态", "", QRect(668, 115, 240, 22));
    design::CaptionFor(编辑框_发短信_取码状态, "状态：", QRect(622, 115, 46, 22));

    编辑框_发短信_发送内容 = design::MultiLineEdit(this, "编辑框_发短信_发送内容", QRect(78, 149, 640, 110));
    design::CaptionFor(编辑框_发短信_发送内容, "发送内容：", QRect(8, 149, 70, 22));
    按钮_发短信_提交发短信内容 =
        design::Button(this, "按钮_发短信_提交发短信内容", "发送短信", QRect(728, 149, 90, 31));

    编辑框_发短信_短信内容 = design::MultiLineEdit(this, "编辑框_发短信_短信内容", QRect(78, 271, 640, 110));
    design::CaptionFor(编辑框_发短信_短信内容, "短信内容：", QRect(8, 271, 70, 22));
    按钮_发短信_复制短信 = design::Button(this, "按钮_发短信_复制短信", "复制短信", QRect(728, 271, 90, 31));

    透明标签40 = design::Label(this, "透明标签40", "", QRect(78, 393, 840, 22));
}

void SendPage::Wire() {
    auto onClick = [this](QAbstractButton* button, auto action) {
        connect(button, &QAbstractButton::clicked, this, action);
    };

    // Only the user's choice narrows the sender numbers: fills select by program, which
    // raises no activated signal.
    connect(组合框_发短信_项目列表, &QComboBox::activated, this, [this] { send::SelectSendProject(*this); });
    onClick(按钮_发短信刷新,
            [this] { Window().StartWorker([this] { FillSendFavourites(Window(), ProjectControls()); }); });
    onClick(按钮4, [this] { SearchSendProjects(Window(), ProjectControls()); });
    onClick(选择框_发短信_不过滤, [this] { send::UpdateSendLoopFlag(*this); });
    onClick(按钮_发短信_获取号码, [this] { send::TakeSendNumber(*this); });
    onClick(按钮_发短信_指定, [this] { send::TakeSpecifiedSendNumber(*this); });
    onClick(按钮_发短信_提交发短信内容, [this] { send::SubmitSms(*this); });
    onClick(按钮_发短信_全部加黑, [this] { send::BlacklistSendNumber(*this); });
    onClick(按钮_发短信_全部释放, [this] { send::ReleaseSendNumber(*this); });
    onClick(按钮_发短信_复制手机号码, [this] { CopySendNumber(*this); });
    onClick(按钮_发短信_复制短信, [this] { CopyReportedSms(*this); });
}

}  // namespace lz
