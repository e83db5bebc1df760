#include "funds/RechargeWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "encoding/Gbk.h"
#include "funds/QrRechargeWorker.h"
#include "funds/RechargeAccount.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/UnansweredCallText.h"
#include "ui/Accessibility.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/InputKind.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"
#include "window/DesignWidgets.h"

namespace lz {
namespace {

constexpr int kTradeNumberBytes = 32;

QLabel* WrappedLabel(QWidget* page, const char* name, const std::string& text, QRect geometry) {
    QLabel* label = design::Label(page, name, text, geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

RechargeWindow::RechargeWindow(StartWorker startWorker, QWidget* parent)
    : QDialog(parent), startWorker_(std::move(startWorker)) {
    setWindowTitle(QStringLiteral("支付宝充值"));
    setFixedSize(560, 456);

    高级选择夹1 = new QTabWidget(this);
    高级选择夹1->setObjectName(QStringLiteral("高级选择夹1"));
    高级选择夹1->setGeometry(4, 4, 552, 448);
    auto* manualPage = new QWidget;
    auto* qrPage = new QWidget;
    BuildManualPage(manualPage);
    BuildQrPage(qrPage);
    高级选择夹1->addTab(manualPage, QStringLiteral("手动充值"));
    高级选择夹1->addTab(qrPage, QStringLiteral("扫码充值"));

    connect(高级选择夹1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0) QueryAccount();
    });
}

void RechargeWindow::BuildManualPage(QWidget* page) {
    透明标签55 = design::Label(page, "透明标签55", "第一步：", QRect(10, 10, 390, 22));
    按钮1 = design::Button(page, "按钮1", "复制转账支付宝", QRect(410, 6, 126, 28));
    connect(按钮1, &QPushButton::clicked, this, &RechargeWindow::CopyAccount);

    图片框1 = design::Label(page, "图片框1", "", QRect(10, 40, 265, 318));
    图片框1->setPixmap(QPixmap(QStringLiteral(":/funds/transfer-illustration.png")));
    ui::NameControl(图片框1, QStringLiteral("支付宝转账示意图"),
                    QStringLiteral("转账时在金额处填写充值金额，在备注处填写平台用户名"));

    WrappedLabel(page, "透明标签1", "转账时[添加备注]，请填写平台用户名方可自动到账。",
                 QRect(290, 44, 246, 44));
    WrappedLabel(page, "透明标签56",
                 "第二步：使用支付宝交易号例子：\n2026121422001404561234567890****\n（平台会记录转账的金额）",
                 QRect(290, 104, 246, 90));
    WrappedLabel(page, "透明标签57",
                 "第三步：输入完成转账交易的支付宝交易号再点击确认充值按钮，即可完成帐号充值",
                 QRect(290, 208, 246, 70));

    QLabel* tradeNumberCaption = design::Label(page, "透明标签58", "订单号：", QRect(10, 372, 56, 24));
    编辑框_支付宝订单 = design::Edit(page, "编辑框_支付宝订单", "", QRect(68, 372, 360, 24));
    ui::TieCaption(tradeNumberCaption, 编辑框_支付宝订单);
    编辑框_支付宝订单->setAccessibleDescription(QStringLiteral("完成转账的支付宝交易号，32位"));
    ui::SetInputKind(编辑框_支付宝订单, ui::InputKind::WholeNumber);
    按钮_支付宝充值 = design::Button(page, "按钮_支付宝充值", "充值", QRect(440, 369, 96, 30));
    connect(按钮_支付宝充值, &QPushButton::clicked, this, &RechargeWindow::SubmitTradeNumber);
}

void RechargeWindow::BuildQrPage(QWidget* page) {
    QLabel* amountCaption = design::Label(page, "透明标签36", "支付宝充值金额：", QRect(20, 18, 112, 24));
    编辑框_二维码充值金额 = design::Edit(page, "编辑框_二维码充值金额", "", QRect(134, 18, 160, 24));
    ui::TieCaption(amountCaption, 编辑框_二维码充值金额);
    ui::SetInputKind(编辑框_二维码充值金额, ui::InputKind::Decimal);
    按钮_二维码充值 = design::Button(page, "按钮_二维码充值", "充值", QRect(306, 15, 96, 30));
    connect(按钮_二维码充值, &QPushButton::clicked, this, &RechargeWindow::StartQrRecharge);

    WrappedLabel(page, "透明标签103",
                 "输入充值的金额最低10元起\n如无法打开网页请尝试换个支付宝或者让朋友帮忙扫一下",
                 QRect(20, 52, 510, 40));

    图片框2 = design::Label(page, "图片框2", "", QRect(20, 100, 510, 310));
    图片框2->setAlignment(Qt::AlignCenter);
    ui::NameControl(图片框2, QStringLiteral("充值二维码"), QStringLiteral("用支付宝扫描付款"));
    透明标签2 = design::Label(page, "透明标签2", "正在生成二维码请稍后..", QRect(175, 240, 200, 24));
    透明标签2->setAlignment(Qt::AlignCenter);
    透明标签2->hide();
    // A code shown belongs to the amount in the box: a new amount makes the old code go.
    connect(编辑框_二维码充值金额, &QLineEdit::textChanged, 图片框2, &QLabel::clear);
}

void RechargeWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // The window opens on page 0, so it asks for the account at once, after it is on screen.
    if (高级选择夹1->currentIndex() == 0) {
        QMetaObject::invokeMethod(this, &RechargeWindow::QueryAccount, Qt::QueuedConnection);
    }
}

void RechargeWindow::QueryAccount() {
    const std::string reply = ShownReplyText("cx", Call("cx", {.wait = ui::WithoutFreezing}));
    const std::vector<std::string> fields = ServiceReply::Fields(reply);
    if (fields.size() < 2) {
        ui::MessageBox::Info(ui::S(ui::ShownText(reply)), this);
        return;
    }
    RechargeAccount& recharge = RechargeAccount::Instance();
    recharge.payee = fields[0];
    recharge.account = fields[1];
    透明标签55->setText(ui::ShownText("转账支付宝：" + recharge.account + " （" + recharge.payee + "）"));
}

void RechargeWindow::CopyAccount() {
    const std::string& account = RechargeAccount::Instance().account;
    if (!account.empty()) ui::SetClipboardText(account);
}

void RechargeWindow::SubmitTradeNumber() {
    // Spaces count as content: the number goes out exactly as it stands in the box.
    const std::string tradeNumber = ui::EditText(编辑框_支付宝订单);
    if (tradeNumber.empty()) {
        ui::MessageBox::Info("请输入支付宝订单交易号", this);
        return;
    }
    if (GbkLength(tradeNumber) != kTradeNumberBytes) {
        ui::MessageBox::Info("支付宝订单交易号长度不符合", this);
        return;
    }
    const std::string reply =
        ShownReplyText("cz_tj", Call("cz_tj", {.params = {{"d", tradeNumber}}, .wait = ui::WithoutFreezing}));
    ui::MessageBox::Info(ui::S(ui::ShownText(reply)), this);
}

void RechargeWindow::StartQrRecharge() {
    // The guards are taken here, on the window thread, while the controls surely exist.
    QrRechargeControls controls{ui::LiveControl<QLineEdit>(编辑框_二维码充值金额),
                                ui::LiveControl<QPushButton>(按钮_二维码充值),
                                ui::LiveControl<QLabel>(透明标签2), ui::LiveControl<QLabel>(图片框2)};
    startWorker_([controls] { QrRechargeWorker(controls); });
}

}  // namespace lz
