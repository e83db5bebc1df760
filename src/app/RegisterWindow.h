#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lz {

// Creates a new account with ZC. On success the new credentials go into the login
// window's boxes and the window closes.
class RegisterWindow : public QDialog {
    Q_OBJECT
public:
    RegisterWindow(QLineEdit* loginUserName, QLineEdit* loginPassword, QWidget* parent = nullptr);

private:
    void Register();
    QLineEdit* AddEdit(const char* name, const char* label, int row);

    QLineEdit* loginUserName_;
    QLineEdit* loginPassword_;
    QLineEdit* userName_;
    QLineEdit* password_;
    QLineEdit* confirmation_;
    QLineEdit* contactQq_;
    QLineEdit* realName_;
    QLineEdit* alipayAccount_;
    QComboBox* securityQuestion_;
    QLineEdit* securityAnswer_;
    QLineEdit* referee_;
    QPushButton* registerButton_;
};

}  // namespace lz
