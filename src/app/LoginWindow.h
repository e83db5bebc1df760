#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "update/ProgramFiles.h"

class QLineEdit;
class QPushButton;
class QTimer;

namespace lz {

class SettingsDatabase;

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

    // The start-up sequence. False when the program must not go on (an update took over);
    // the caller then destroys this window.
    bool RunStartup();

    QLineEdit* UserNameBox() const { return userName_; }
    QLineEdit* PasswordBox() const { return password_; }

private:
    void Login();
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
    QTimer* leftoverTimer_;
    ProgramFiles programFiles_;
};

}  // namespace lz
