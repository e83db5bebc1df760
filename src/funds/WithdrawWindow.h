#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace lz {

// "澜泽通用户端提现": asks the platform (tj) to pay out an amount. An accepted request
// reloads the main window's withdrawal list, says so and closes the window; a refused
// one is shown and the window stays with its amount. A request the server never answered
// may still have been booked: the list is reloaded, the user is sent to it, and this
// window submits nothing more.
class WithdrawWindow : public QDialog {
    Q_OBJECT
public:
    explicit WithdrawWindow(std::function<void()> reloadWithdrawalList, QWidget* parent = nullptr);

private:
    void Withdraw();

    std::function<void()> reloadWithdrawalList_;
    QLineEdit* 编辑框4;
    QPushButton* 按钮5;
};

}  // namespace lz
