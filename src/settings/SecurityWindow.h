#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lz {

// "安全设置": a new security question with its answer (xg_aq), authorised by the answer
// to the current one.
class SecurityWindow : public QDialog {
    Q_OBJECT
public:
    explicit SecurityWindow(QWidget* parent = nullptr);

private:
    void Save();

    QComboBox* oldQuestion_;
    QLineEdit* oldAnswer_;
    QComboBox* newQuestion_;
    QLineEdit* newAnswer_;
    QPushButton* save_;
};

}  // namespace lz
