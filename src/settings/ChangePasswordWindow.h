#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lz {

// "修改密码": a new password for the account, authorised by the security answer (xg_mm).
class ChangePasswordWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChangePasswordWindow(QWidget* parent = nullptr);

private:
    void Save();

    QComboBox* question_;
    QLineEdit* answer_;
    QLineEdit* newPassword_;
    QLineEdit* confirmation_;
    QPushButton* save_;
};

}  // namespace lz
