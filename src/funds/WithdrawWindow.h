#pragma once

#include <QDialog>
#include <functional>

#include "funds/UnknownWithdrawals.h"

class QLineEdit;
class QPushButton;

namespace lz {

// "澜泽通用户端提现": asks the platform (tj) to pay out an amount. An accepted request
// reloads the main window's withdrawal list, says so and closes the window; a refused
// one is shown and the window stays with its amount. A request the server never answered
// may still have been booked: the list is reloaded, the user is sent to it, this window
// submits nothing more, and until a reload of the list shows it, a withdrawal window opened
// afresh reloads the list first and asks before it sends another.
class WithdrawWindow : public QDialog {
    Q_OBJECT
public:
    // Reloads the main window's withdrawal list and gives what it lists now.
    using ReloadWithdrawalList = std::function<ListedWithdrawals()>;

    // unknown: the session's withdrawals without a result, shared by every withdrawal window.
    WithdrawWindow(UnknownWithdrawals& unknown, ReloadWithdrawalList reloadWithdrawalList,
                   QWidget* parent = nullptr);

private:
    void Withdraw();
    // False when a withdrawal without a result is not listed yet and the user does not want
    // to send another.
    bool AgreedDespiteUnknown();

    UnknownWithdrawals& unknown_;
    ReloadWithdrawalList reloadWithdrawalList_;
    QLineEdit* 编辑框4;
    QPushButton* 按钮5;
};

}  // namespace lz
