#include "funds/FundsWindows.h"

#include <QAction>
#include <QPushButton>

#include "funds/RechargeWindow.h"
#include "funds/WithdrawWindow.h"
#include "records/FundsRecordLists.h"
#include "window/MainWindow.h"

namespace lz {

void WireFundsWindows(MainWindow& window) {
    MainWindow* w = &window;
    const MainWindowDesign& d = window.Design();

    QObject::connect(d.超级按钮_启动服务1, &QPushButton::clicked, w, [w] {
        // The QR worker belongs to the main window: it may outlive the recharge window.
        RechargeWindow recharge([w](std::function<void()> body) { w->StartWorker(std::move(body)); }, w);
        recharge.exec();
    });
    QObject::connect(d.menus.资金操作.提现, &QAction::triggered, w, [w] {
        WithdrawWindow withdraw([w] { ReloadWithdrawalList(*w); }, w);
        withdraw.exec();
    });
}

}  // namespace lz
