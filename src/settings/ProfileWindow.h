#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lz {

// "个人信息": contact QQ, legal name and Alipay account of the account (xg_zl),
// authorised by the security answer.
class ProfileWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProfileWindow(QWidget* parent = nullptr);

private:
    void Save();

    QComboBox* question_;
    QLineEdit* answer_;
    QLineEdit* contactQq_;
    QLineEdit* realName_;
    QLineEdit* alipayAccount_;
    QPushButton* save_;
};

}  // namespace lz
