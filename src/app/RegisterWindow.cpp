#include "app/RegisterWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/InputRules.h"
#include "service/Call.h"
#include "service/TextOps.h"
#include "service/UnansweredCallText.h"
#include "ui/Accessibility.h"
#include "ui/AsyncTask.h"
#include "ui/InputKind.h"
#include "ui/MessageBox.h"
#include "ui/PlainLabel.h"
#include "ui/Text.h"

namespace lz {
namespace {

// A row's top is kTop + row * kRowHeight, so row 8 starts at 10 + 8 * 26 = 218. The window size is
// fixed, so a further row also needs a larger height.
constexpr int kRowHeight = 26;
constexpr int kTop = 10;

// Removes the spaces of a box and writes the result back.
std::string CleanedText(QLineEdit* box) {
    std::string text = RemoveSpaces(ui::S(box->text()));
    // The box then shows exactly the text that is checked and sent.
    box->setText(ui::Q(text));
    return text;
}

}  // namespace

RegisterWindow::RegisterWindow(QLineEdit* loginUserName, QLineEdit* loginPassword, QWidget* parent)
    : QDialog(parent), loginUserName_(loginUserName), loginPassword_(loginPassword) {
    setWindowTitle(QStringLiteral("澜泽通用户注册"));
    setFixedSize(258, 307);

    userName_ = AddEdit("编辑框_用户名", "用户名：", 0);
    password_ = AddEdit("编辑框_密码", "密  码：", 1);
    ui::SetInputKind(password_, ui::InputKind::Masked);
    confirmation_ = AddEdit("编辑框_确认密码", "确认密码：", 2);
    ui::SetInputKind(confirmation_, ui::InputKind::Masked);
    contactQq_ = AddEdit("编辑框_联系QQ", "联系QQ：", 3);
    realName_ = AddEdit("编辑框_真实姓名", "真实姓名：", 4);
    alipayAccount_ = AddEdit("编辑框_支付宝", "支付宝：", 5);

    QLabel* questionLabel = ui::PlainLabel(QStringLiteral("安全问题："), this);
    questionLabel->setGeometry(12, kTop + 6 * kRowHeight, 72, 22);
    securityQuestion_ = new QComboBox(this);
    securityQuestion_->setObjectName(QStringLiteral("组合框_安全问题"));
    securityQuestion_->setGeometry(86, kTop + 6 * kRowHeight, 160, 22);
    ui::TieCaption(questionLabel, securityQuestion_);
    securityQuestion_->addItems({QStringLiteral("你初中的老师叫什么？"), QStringLiteral("你喜欢的颜色？"),
                                 QStringLiteral("你小学的学号是多少？"), QStringLiteral("你的梦想是什么？")});

    securityAnswer_ = AddEdit("编辑框_安全答案", "安全答案：", 7);
    referee_ = AddEdit("编辑框_推荐人ID", "推荐人：", 8);

    registerButton_ = new QPushButton(QStringLiteral("注册"), this);
    registerButton_->setObjectName(QStringLiteral("按钮_注册"));
    registerButton_->setGeometry(86, kTop + 9 * kRowHeight + 6, 160, 28);
    connect(registerButton_, &QPushButton::clicked, this, &RegisterWindow::Register);
}

QLineEdit* RegisterWindow::AddEdit(const char* name, const char* label, int row) {
    QLabel* caption = ui::PlainLabel(QString::fromUtf8(label), this);
    caption->setGeometry(12, kTop + row * kRowHeight, 72, 22);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setGeometry(86, kTop + row * kRowHeight, 160, 22);
    ui::TieCaption(caption, edit);
    return edit;
}

void RegisterWindow::Register() {
    RegistrationInput input;
    input.userName = CleanedText(userName_);
    input.password = CleanedText(password_);
    input.confirmation = CleanedText(confirmation_);
    input.securityAnswer = CleanedText(securityAnswer_);
    const std::string referee = CleanedText(referee_);
    input.contactQq = CleanedText(contactQq_);
    input.realName = CleanedText(realName_);
    input.alipayAccount = CleanedText(alipayAccount_);

    if (std::string problem = RegistrationInputProblem(input); !problem.empty()) {
        ui::MessageBox::Info(problem, this);
        return;
    }

    const std::string question =
        securityQuestion_->currentIndex() < 0 ? "" : ui::S(securityQuestion_->currentText());
    const ServiceParams params = {{"password1", input.password},
                                  {"QQ", input.contactQq},
                                  UrlEncodedParam("Fullname", input.realName),
                                  {"account", input.alipayAccount},
                                  {"Referee", referee},
                                  UrlEncodedParam("problem", question),
                                  UrlEncodedParam("Answer", input.securityAnswer),
                                  {"type", "1"}};
    const std::string reply =
        ShownReplyText("ZC", Call("ZC", {.params = params,
                                         .typed = TypedCredentials{input.userName, input.password},
                                         .wait = ui::WithoutFreezing}));

    if (reply == "注册成功") {
        loginUserName_->setText(ui::Q(input.userName));
        loginPassword_->setText(ui::Q(input.password));
        ui::MessageBox::Info(reply, this);
        accept();
        return;
    }
    ui::MessageBox::Info(reply, this);
}

}  // namespace lz
