#include "app/LoginWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "app/InputRules.h"
#include "app/NoticeWindow.h"
#include "app/RegisterWindow.h"
#include "app/SettingsDatabase.h"
#include "app/StartupRequests.h"
#include "app/VersionCheckGate.h"
#include "app/WaitingNote.h"
#include "service/AccountState.h"
#include "service/Call.h"
#include "service/ServerConfig.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "service/UnansweredCallText.h"
#include "ui/Accessibility.h"
#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/InputKind.h"
#include "ui/MessageBox.h"
#include "ui/PlainLabel.h"
#include "ui/Text.h"
#include "update/Platform.h"
#include "update/ProgramFiles.h"
#include "update/VersionCheck.h"

namespace lz {
namespace {

constexpr const char* kMerchantKind = "商户";
constexpr int kLeftoverTimerMs = 100;
constexpr const char* kWaitingForLogin = "正在登录，请稍候…";

// Off in distribution packages, whose files belong to the package manager.
constexpr bool kSelfUpdate = LANZETONG_SELF_UPDATE;

}  // namespace

LoginWindow::LoginWindow(OpenMainWindow openMainWindow, QWidget* parent)
    : QWidget(parent), openMainWindow_(std::move(openMainWindow)) {
    setWindowTitle(QStringLiteral("澜泽通用户端"));
    setFixedSize(259, 161);

    QLabel* userLabel = ui::PlainLabel(QStringLiteral("用户名："), this);
    userLabel->setGeometry(16, 20, 60, 22);
    userName_ = new QLineEdit(this);
    userName_->setObjectName(QStringLiteral("编辑框_用户名"));
    userName_->setGeometry(76, 20, 160, 22);

    QLabel* passwordLabel = ui::PlainLabel(QStringLiteral("密码："), this);
    passwordLabel->setGeometry(16, 52, 60, 22);
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("编辑框_密码"));
    password_->setGeometry(76, 52, 160, 22);
    ui::TieCaption(userLabel, userName_);
    ui::TieCaption(passwordLabel, password_);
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

    waitingLabel_ = ui::PlainLabel(QString(), this);
    waitingLabel_->setObjectName(QStringLiteral("标签_登录等待"));
    waitingLabel_->setGeometry(16, 2, 227, 16);
    waitingLabel_->hide();

    leftoverTimer_ = new QTimer(this);
    leftoverTimer_->setObjectName(QStringLiteral("时钟1"));

    versionGate_ = new VersionCheckGate(this, waitingLabel_);
    connect(versionGate_, &VersionCheckGate::StartupEnded, this, &LoginWindow::StartupEnded);

    connect(loginButton_, &QPushButton::clicked, this, &LoginWindow::Login);
    connect(userName_, &QLineEdit::returnPressed, this, &LoginWindow::Login);
    connect(password_, &QLineEdit::returnPressed, this, &LoginWindow::Login);
    connect(findPasswordButton_, &QPushButton::clicked, this, &LoginWindow::ShowFindPassword);
    connect(registerButton_, &QPushButton::clicked, this, &LoginWindow::OpenRegistration);
    connect(leftoverTimer_, &QTimer::timeout, this, &LoginWindow::DeleteOldProgramFile);
}

LoginWindow::~LoginWindow() {
    // Breaks off a start-up step still under way before anything it reports to goes.
    passwordOpening_.Stop();
    requests_.reset();
}

bool LoginWindow::StartupGoesOn() const {
    return versionGate_->StartupGoesOn();
}

void LoginWindow::Start() {
    const ServerConfig& config = ServerConfig::Instance();

    programFiles_ = RunningProgram();
    DeleteUpdateLeftovers(programFiles_);

    // The local steps go before the version check has answered, so that the window shows
    // the remembered credentials at once; an update that follows has no use for them.
    settings_ = std::make_unique<SettingsDatabase>(config.storeRoot, CredentialProtector::ForThisUser());
    if (const std::string problem = settings_->Prepare(); !problem.empty())
        ui::MessageBox::Info(problem, this);

    userName_->clear();
    password_->clear();
    if (auto remembered = settings_->ReadProtectedCredentials()) {
        userName_->setText(ui::Q(remembered->userName));
        if (settings_->OpeningMayWait()) {
            rememberedUserName_ = remembered->userName;
            OpenRememberedPassword(std::move(remembered->password));
            return;
        }
        password_->setText(ui::Q(settings_->OpenPassword(remembered->password)));
    }
    StartStartupRequests();
}

void LoginWindow::OpenRememberedPassword(std::string protectedPassword) {
    // Its key may come from a keyring that prompts the user or hangs: the window is on
    // screen meanwhile, and the start-up requests, which send the password, follow.
    passwordOpening_.RunThenCallback(
        this, [this, settings = *settings_, protectedPassword = std::move(protectedPassword)](
                  std::stop_token stop, const ui::BackgroundTask::Back& back) {
            QString password = ui::Q(settings.OpenPassword(protectedPassword, stop));
            if (stop.stop_requested()) return;
            back([this, password] { OnRememberedPasswordOpened(password); });
        });
}

void LoginWindow::OnRememberedPasswordOpened(const QString& password) {
    // A login that did not wait for it has broken the opening off.
    if (!passwordOpening_.Running()) return;
    passwordOpening_.Stop();
    // What the user typed meanwhile stands: the remembered password belongs only to the
    // remembered user name in an untouched password box.
    if (password_->text().isEmpty() && ui::S(userName_->text()) == rememberedUserName_)
        password_->setText(password);
    StartStartupRequests();
}

void LoginWindow::StopOpeningRememberedPassword() {
    if (!passwordOpening_.Running()) return;
    passwordOpening_.Stop();
    StartStartupRequests();
}

void LoginWindow::StartStartupRequests() {
    const ServerConfig& config = ServerConfig::Instance();
    StartupRequests::Plan plan;
    if (kSelfUpdate) plan.versionFileUrl = VersionFileUrl(config.updateBase);
    plan.clientVersion = config.clientVersion;
    // With the texts the boxes hold now, even when they are empty.
    plan.signUrl = ServiceUrl("sign", ui::S(userName_->text()), ui::S(password_->text()));
    requests_ = std::make_unique<StartupRequests>(std::move(plan));
    connect(requests_.get(), &StartupRequests::VersionChecked, this, &LoginWindow::OnVersionChecked,
            Qt::QueuedConnection);
    connect(requests_.get(), &StartupRequests::SignReplied, this, &LoginWindow::OnEarlySignReplied,
            Qt::QueuedConnection);
    requests_->Start();
    if (!kSelfUpdate) OnVersionChecked({});
}

void LoginWindow::OnVersionChecked(const QString& newVersion) {
    if (!newVersion.isEmpty()) {
        // Nothing more comes from the start-up requests.
        StartupRequestsDone();
        versionGate_->Announce(ui::S(newVersion));
        return;
    }
    // Started only now: no update of this process is under way that could still need the
    // previous program file.
    leftoverTimer_->start(kLeftoverTimerMs);
    versionGate_->GoOn();
}

void LoginWindow::OnEarlySignReplied(const QString& reply) {
    StartupRequestsDone();
    // The only use of this early sign request is the customer-service number, and a
    // login's own reply has brought that already.
    if (loginReplied_) return;
    const auto fields = ServiceReply::Fields(ui::S(reply));
    if (fields.size() > 10) AccountState::Instance().serviceQq = fields[9];
}

void LoginWindow::StartupRequestsDone() {
    // Queued after the signal that ran this: the thread is at its end or about to be.
    QMetaObject::invokeMethod(
        this, [this] { requests_.reset(); }, Qt::QueuedConnection);
}

void LoginWindow::Login() {
    // One login at a time: the pause before the notice takes input, and a click or an Enter
    // given then would run a second login inside this one.
    if (loginRunning_) return;
    loginRunning_ = true;
    // Every way out ends the login but the one to the main window, which ends it once the
    // main window has been opened.
    auto loginEnds = qScopeGuard([this] { loginRunning_ = false; });

    // The user did not wait for the remembered password and logs in with what the boxes hold.
    StopOpeningRememberedPassword();
    if (!versionGate_->WaitForVersionCheck()) return;

    const std::string userName = RemoveSpaces(ui::S(userName_->text()));
    userName_->setText(ui::Q(userName));
    const std::string password = RemoveSpaces(ui::S(password_->text()));
    password_->setText(ui::Q(password));

    if (std::string problem = LoginInputProblem(userName, password); !problem.empty()) {
        ui::MessageBox::Info(problem, this);
        return;
    }

    const std::string reply = [&] {
        WaitingNote waiting(waitingLabel_, kWaitingForLogin);
        return ShownReplyText("sign", Call("sign", {.typed = TypedCredentials{userName, password},
                                                    .wait = ui::WithoutFreezing}));
    }();
    const auto fields = ServiceReply::Fields(reply);
    if (fields.size() < 11) {
        ui::MessageBox::Info(reply, this);
        return;
    }

    loginReplied_ = true;
    AccountState& account = AccountState::Instance();
    account.SetCredentials(userName, password);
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

    if (settings_) settings_->WriteCredentials(userName, password);
    leftoverTimer_->stop();
    ui::Delay(200);
    loginEnds.dismiss();
    ShowNoticeThenMainWindow();
}

void LoginWindow::ShowNoticeThenMainWindow() {
    {
        NoticeWindow notice(AccountState::Instance().announcement, this);
        notice.exec();
    }
    hide();
    // The main window destroys this one as it opens: it does so from the event loop, once
    // this handler and whatever called it have returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            loginRunning_ = false;
            if (openMainWindow_) openMainWindow_(this);
        },
        Qt::QueuedConnection);
}

bool LoginWindow::TakesOtherActions() const {
    return !loginRunning_ && !versionGate_->UpdateTookOver();
}

void LoginWindow::ShowFindPassword() {
    if (!TakesOtherActions()) return;
    ui::MessageBox::Show("为保障用户资金安全!请联系客服QQ: " + AccountState::Instance().serviceQq, "安全提示",
                         ui::Buttons::Ok, ui::Icon::None, this);
    versionGate_->RunAnnouncedUpdateWhenFree();
}

void LoginWindow::OpenRegistration() {
    if (!TakesOtherActions()) return;
    {
        RegisterWindow registration(userName_, password_, this);
        registration.exec();
    }
    versionGate_->RunAnnouncedUpdateWhenFree();
}

void LoginWindow::DeleteOldProgramFile() {
    DeleteFinishedBackup(programFiles_);
}

}  // namespace lz
