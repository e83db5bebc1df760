#include "catalogue/ApplyProjectWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "service/Call.h"
#include "service/TextOps.h"
#include "service/UnansweredCallText.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/ReadableColour.h"
#include "ui/Text.h"
#include "window/DesignWidgets.h"

namespace lz {
namespace {

constexpr std::string_view kQueuedReply = "审核中";

// A caption with the red "*" of a required box after the box.
void RequiredCaption(QWidget* box, const char* caption, int y, int boxRight) {
    QWidget* page = box->parentWidget();
    design::CaptionFor(box, caption, QRect(8, y, 66, 22));
    box->setAccessibleDescription(QStringLiteral("必填"));
    QLabel* mark = design::Label(page, "", "*", QRect(boxRight + 4, y, 10, 22));
    ui::ShowTextInColour(mark, ui::kWarningHue);
}

QLabel* Note(QWidget* page, const char* name, const std::string& text, QRect geometry) {
    QLabel* label = design::Label(page, name, text, geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A multi-line box holds its lines the way the platform has always received them: broken
// by CR LF.
std::string MultiLineText(QPlainTextEdit* box) {
    return ReplaceAll(ReplaceAll(ui::EditText(box), "\r\n", "\n"), "\n", "\r\n");
}

}  // namespace

ApplyProjectWindow::ApplyProjectWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("申请项目"));
    setFixedSize(401, 242);

    单选框1 = new QRadioButton(QStringLiteral("收短信"), this);
    单选框1->setObjectName(QStringLiteral("单选框1"));
    单选框1->setGeometry(12, 4, 80, 22);
    单选框1->setChecked(true);
    单选框2 = new QRadioButton(QStringLiteral("发短信"), this);
    单选框2->setObjectName(QStringLiteral("单选框2"));
    单选框2->setGeometry(100, 4, 80, 22);

    高级选择夹2 = new QTabWidget(this);
    高级选择夹2->setObjectName(QStringLiteral("高级选择夹2"));
    高级选择夹2->setGeometry(4, 28, 393, 210);
    auto* receivePage = new QWidget;
    auto* sendPage = new QWidget;
    BuildReceivePage(receivePage);
    BuildSendPage(sendPage);
    高级选择夹2->addTab(receivePage, QStringLiteral("收码短信"));
    高级选择夹2->addTab(sendPage, QStringLiteral("发码短信 "));

    connect(单选框1, &QRadioButton::clicked, this, [this] { 高级选择夹2->setCurrentIndex(0); });
    connect(单选框2, &QRadioButton::clicked, this, [this] { 高级选择夹2->setCurrentIndex(1); });
    // A page picked by its header keeps the radio buttons telling the truth.
    connect(高级选择夹2, &QTabWidget::currentChanged, this,
            [this](int page) { (page == 0 ? 单选框1 : 单选框2)->setChecked(true); });
}

void ApplyProjectWindow::BuildReceivePage(QWidget* page) {
    编辑框_收码项目名 = design::Edit(page, "编辑框_收码项目名", "", QRect(76, 8, 160, 22));
    RequiredCaption(编辑框_收码项目名, "项目名称：", 8, 236);
    编辑框_收码短信模板 = design::MultiLineEdit(page, "编辑框_收码短信模板", QRect(76, 36, 160, 88));
    RequiredCaption(编辑框_收码短信模板, "短信模板：", 36, 236);
    按钮_收码添加 = design::Button(page, "按钮_收码添加", "确定", QRect(76, 130, 90, 28));
    connect(按钮_收码添加, &QPushButton::clicked, this, &ApplyProjectWindow::ApplyReceiveProject);

    Note(page, "透明标签90",
         "  短信模板例如\n\n【澜泽通】您的验证码是628135，用于登录验证，5分钟内有效，请勿泄露给他人。",
         QRect(254, 8, 130, 150));
    Note(page, "透明标签94", "    项目名称：项目名称必填(如XXX注册-登录)", QRect(0, 162, 384, 18));
}

void ApplyProjectWindow::BuildSendPage(QWidget* page) {
    编辑框_发码项目名称 = design::Edit(page, "编辑框_发码项目名称", "", QRect(76, 8, 160, 22));
    RequiredCaption(编辑框_发码项目名称, "项目名称：", 8, 236);
    编辑框_发码发送号码 = design::MultiLineEdit(page, "编辑框_发码发送号码", QRect(76, 36, 160, 88));
    RequiredCaption(编辑框_发码发送号码, "发送号码：", 36, 236);
    按钮_发码添加 = design::Button(page, "按钮_发码添加", "确定", QRect(76, 130, 90, 28));
    connect(按钮_发码添加, &QPushButton::clicked, this, &ApplyProjectWindow::ApplySendProject);

    Note(page, "透明标签95", "项目名称：项目名称必填(如XXX注册-登录)", QRect(4, 162, 380, 18));
    Note(page, "透明标签96", "发送号码：如（106**）\n\n多个发送号码用#隔开如（106**#106**）",
         QRect(254, 8, 130, 150));
}

void ApplyProjectWindow::ApplyReceiveProject() {
    if (ui::EditText(编辑框_收码项目名).empty()) {
        ui::MessageBox::Info("请输入项目名称", this);
        return;
    }
    if (ui::EditText(编辑框_收码短信模板).empty()) {
        ui::MessageBox::Info("请输入短信模板", this);
        return;
    }
    Apply(编辑框_收码项目名, 编辑框_收码短信模板, "dx", "1");
}

void ApplyProjectWindow::ApplySendProject() {
    if (ui::EditText(编辑框_发码项目名称).empty()) {
        ui::MessageBox::Info("请输入项目名称", this);
        return;
    }
    if (ui::EditText(编辑框_发码发送号码).empty()) {
        ui::MessageBox::Info("请输入发送号码", this);
        return;
    }
    Apply(编辑框_发码项目名称, 编辑框_发码发送号码, "hm", "2");
}

void ApplyProjectWindow::Apply(QLineEdit* nameBox, QPlainTextEdit* detailBox, const char* detailKey,
                               const char* kind) {
    const std::string reply = ShownReplyText(
        "sq_dx", Call("sq_dx", {.params = {UrlEncodedParam("m", ui::EditText(nameBox)),
                                           UrlEncodedParam(detailKey, MultiLineText(detailBox)),
                                           {"l", kind}},
                                .wait = ui::WithoutFreezing}));
    if (reply == kQueuedReply) {
        ui::SetEditText(nameBox, "");
        ui::SetEditText(detailBox, "");
    }
    ui::MessageBox::Info(ui::S(ui::ShownText(reply)), this);
}

}  // namespace lz
