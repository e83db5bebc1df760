#include "app/LoginWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/CallService.h"
#include "app/InputRules.h"
#include "app/NoticeWindow.h"
#include "app/RegisterWindow.h"
#include "app/SettingsDatabase.h"
#include "net/HttpRequest.h"
#include "service/AccountState.h"
#include "service/ServerConfig.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "ui/Clock.h"
#include "ui/InputKind.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"
#include "update/Platform.h"
#include "update/ProgramFiles.h"
#include "update/StartupUpdate.h"

namespace lz {
namespace {

constexpr const char* kClientVersion = "1.0";
constexpr const char* kMerchantKind = "商户";
constexpr int kLeftoverTimerMs = 100;
// Off in distribution packages, whose files belong to the package manager.
constexpr bool kSelfUpdate = LANZETONG_SELF_UPDATE;

}  // namespace

LoginWindow::LoginWindow(OpenMainWindow openMainWindow, QWidget* parent)
    : QWidget(parent), openMainWindow_(std::move(openMainWindow)) {
    setWindowTitle(QStringLiteral("澜泽通用户端"));
    setFixedSize(259, 161);

    auto* userLabel = new QLabel(QStringLiteral("用户名："), this);
    userLabel->setGeometry(16, 20, 60, 22);
    userName_ = new QLineEdit(this);
    userName_->setObjectName(QStringLiteral("编辑框_用户名"));
    userName_->setGeometry(76, 20, 160, 22);

    auto* passwordLabel = new QLabel(QStringLiteral("密码："), this);
    passwordLabel->setGeometry(16, 52, 60, 22);
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("编辑框_密码"));
    password_->setGeometry(76, 52, 160, 22);
    ui::SetInputKind(password_, ui::InputKind::Masked);

    loginButton_ = new QPushButton(QStringLiteral("登录"), this);
    loginButton_->setObjectName(QStringLiteral("按钮1"));
    loginButton_->setGeometry(76, 86, 160, 28);
    loginButton_->setDefault(true);

    registerButton_ = new QPushButton(QStringLiteral("注册账户"), this);
    registerButton_->setObjectName(QStringLiteral("按钮_注册账户"));
    registerButton_->setGeometry(16, 124, 108, 26);

    findPasswordButton_ = new QPushButton(QStringLiteral("找回密码"), this);
    findPasswordButton_->setObjectName(QStringLiteral("按钮_找回密码"));
    findPasswordButton_->setGeometry(134, 124, 102, 26);

    leftoverTimer_ = new QTimer(this);
    leftoverTimer_->setObjectName(QStringLiteral("时钟1"));

    connect(loginButton_, &QPushButton::clicked, this, &LoginWindow::Login);
    connect(userName_, &QLineEdit::returnPressed, this, &LoginWindow::Login);
    connect(password_, &QLineEdit::returnPressed, this, &LoginWindow::Login);
    connect(findPasswordButton_, &QPushButton::clicked, this, &LoginWindow::ShowFindPassword);
    connect(registerButton_, &QPushButton::clicked, this, &LoginWindow::OpenRegistration);
    connect(leftoverTimer_, &QTimer::timeout, this, &LoginWindow::DeleteOldProgramFile);
}

LoginWindow::~LoginWindow() = default;

bool LoginWindow::RunStartup() {
    ServerConfig& config = ServerConfig::Instance();

    config.clientVersion = kClientVersion;
    programFiles_ = RunningProgram();
    config.exeName = programFiles_.exeName;
    DeleteUpdateLeftovers(programFiles_);

    config.updateBase = Settings::UpdateBase();
    HttpRequest request;
    // The caller destroys this window when start-up does not go on; the update window
    // only hides it, as it runs while this call is still on the stack.
    if (kSelfUpdate && !RunVersionCheck(request, [this] { hide(); })) return false;
    // Started only now: no update of this process is under way that could still need the
    // previous program file.
    leftoverTimer_->start(kLeftoverTimerMs);

    config.storeRoot = Settings::StoreRoot();
    settings_ = std::make_unique<SettingsDatabase>(config.storeRoot,
                                                   CredentialProtector(CredentialProtector::DefaultKeyDirectory()));
    settings_->Prepare();

    config.ports = Settings::Ports();
    config.SetHost(Settings::Host());
    config.numberSegmentService = Settings::NumberSegmentService();

    if (auto remembered = settings_->ReadCredentials()) {
        userName_->setText(ui::Q(remembered->userName));
        password_->setText(ui::Q(remembered->password));
    } else {
        userName_->clear();
        password_->clear();
    }

    // The only use of this early sign request is the customer-service number.
    auto fields = ServiceReply::Fields(CallServiceAs("sign", ui::S(userName_->text()), ui::S(password_->text())));
    if (fields.size() > 10) AccountState::Instance().serviceQq = fields[9];
    return true;
}

void LoginWindow::Login() {
    const std::string userName = RemoveSpaces(ui::S(userName_->text()));
    userName_->setText(ui::Q(userName));
    const std::string password = RemoveSpaces(ui::S(password_->text()));
    password_->setText(ui::Q(password));

    if (std::string problem = LoginInputProblem(userName, password); !problem.empty()) {
        ui::MessageBox::Info(problem, this);
        return;
    }

    const std::string reply = CallServiceAs("sign", userName, password);
    const auto fields = ServiceReply::Fields(reply);
    if (fields.size() < 11) {
        ui::MessageBox::Info(reply, this);
        return;
    }

    AccountState& account = AccountState::Instance();
    account.userName = userName;
    account.password = password;
    account.balance = fields[0];
    account.withdrawable = fields[1];
    account.securityQuestion = fields[4];
    account.contactQq = fields[5];
    account.realName = fields[6];
    account.alipayAccount = fields[7];
    account.announcement = fields[8];
    account.serviceQq = fields[9];

    if (fields[10] == kMerchantKind) {
        ui::MessageBox::Info("商户帐号禁止登录澜泽通客户端", this);
        return;
    }

    if (settings_) settings_->WriteCredentials(account.userName, account.password);
    leftoverTimer_->stop();
    ui::Delay(200);
    ShowNoticeThenMainWindow();
}

void LoginWindow::ShowNoticeThenMainWindow() {
    NoticeWindow notice(AccountState::Instance().announcement, this);
    notice.exec();
    hide();
    if (openMainWindow_) openMainWindow_(this);
}

void LoginWindow::ShowFindPassword() {
    ui::MessageBox::Show("为保障用户资金安全!请联系客服QQ: " + AccountState::Instance().serviceQq, "安全提示",
                         ui::Buttons::Ok, ui::Icon::None, this);
}

void LoginWindow::OpenRegistration() {
    RegisterWindow registration(userName_, password_, this);
    registration.exec();
}

void LoginWindow::DeleteOldProgramFile() { DeleteFinishedBackup(programFiles_); }

}  // namespace lz
