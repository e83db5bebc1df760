#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "ui/AsyncTask.h"
#include "update/ProgramFiles.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace lz {

class SettingsDatabase;
class StartupRequests;
class VersionCheckGate;

// The program's first window: start-up sequence, login, find-password and the way to
// the registration window. After a login and the notice it hands over to the main window.
class LoginWindow : public QWidget {
    Q_OBJECT
public:
    // Called once the notice is closed, with this window (hidden by then); the main
    // window it opens destroys this one on its first activation.
    using OpenMainWindow = std::function<void(QWidget* loginWindow)>;

    explicit LoginWindow(OpenMainWindow openMainWindow, QWidget* parent = nullptr);
    ~LoginWindow() override;

    // The start-up sequence, once the settings have been read (ReadServerSettings). Its
    // local steps run at once; the version check and the early sign request run in the
    // background, so the window can be shown right after this, and their results fill it
    // when they return. When the version check announces a new version, the update
    // replaces this window and StartupEnded follows.
    void Start();

    // The version check has let start-up go on (or the program does not update itself).
    bool StartupGoesOn() const;
    // The remembered password is still being opened, or the version check or the early
    // sign request is still out.
    bool StartupRequestsPending() const { return passwordOpening_.Running() || requests_ != nullptr; }

    QLineEdit* UserNameBox() const { return userName_; }
    QLineEdit* PasswordBox() const { return password_; }

Q_SIGNALS:
    // The program is to end: an update took over and returned (the program file could not
    // be moved aside, or the update window was closed). This window is hidden by then.
    void StartupEnded();

private:
    // Opens the remembered password in the background, then starts the start-up requests.
    void OpenRememberedPassword(std::string protectedPassword);
    void OnRememberedPasswordOpened(const QString& password);
    // Breaks the opening off and starts the start-up requests without it.
    void StopOpeningRememberedPassword();
    void StartStartupRequests();
    void OnVersionChecked(const QString& newVersion);
    void OnEarlySignReplied(const QString& reply);
    void StartupRequestsDone();
    void Login();
    // Neither a login nor an update is under way, which the side buttons would run inside.
    bool TakesOtherActions() const;
    void ShowFindPassword();
    void OpenRegistration();
    void DeleteOldProgramFile();
    void ShowNoticeThenMainWindow();

    OpenMainWindow openMainWindow_;
    std::unique_ptr<SettingsDatabase> settings_;
    QLineEdit* userName_;
    QLineEdit* password_;
    QPushButton* loginButton_;
    QPushButton* registerButton_;
    QPushButton* findPasswordButton_;
    // Says what the window waits for while a login waits for the server; hidden otherwise.
    QLabel* waitingLabel_;
    QTimer* leftoverTimer_;
    ProgramFiles programFiles_;
    std::unique_ptr<StartupRequests> requests_;
    std::string rememberedUserName_;
    ui::BackgroundTask passwordOpening_;
    // What a login waits for before it goes out: the version check's decision.
    VersionCheckGate* versionGate_;
    // A login reply has filled the account state; the early sign reply has nothing to add.
    bool loginReplied_ = false;
    // From the click on 登录 until the login has failed or the main window has been opened.
    bool loginRunning_ = false;
};

}  // namespace lz
