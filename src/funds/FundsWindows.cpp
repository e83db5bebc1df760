#include "funds/FundsWindows.h"

#include <QAction>
#include <QPushButton>
#include <memory>

#include "funds/RechargeWindow.h"
#include "funds/WithdrawWindow.h"
#include "records/FundsRecordLists.h"
#include "records/WithdrawalRecordPage.h"
#include "ui/Controls.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

// The withdrawal list as it stands, without the columns that change from load to load.
ListedWithdrawals ListedWithdrawalRows(const WithdrawalRecordPage& records) {
    constexpr int kFirstKeptColumn = 1;  // after 序号
    constexpr int kLastKeptColumn = 4;   // 申请提现时间, before 处理结果
    ui::ReportList* list = records.超级列表框_提现明细;
    ListedWithdrawals rows;
    for (int row = 0; row < ui::ListRowCount(list); ++row) {
        ListedWithdrawal listed;
        for (int column = kFirstKeptColumn; column <= kLastKeptColumn; ++column)
            listed.push_back(ui::ListCell(list, row, column));
        rows.push_back(std::move(listed));
    }
    return rows;
}

}  // namespace

void WireFundsWindows(MainWindow& window) {
    MainWindow* w = &window;
    const MainWindowDesign& d = window.Design();

    QObject::connect(d.超级按钮_启动服务1, &QPushButton::clicked, w, [w] {
        // The QR worker belongs to the main window: it may outlive the recharge window.
        RechargeWindow recharge([w](std::function<void()> body) { w->StartWorker(std::move(body)); }, w);
        recharge.exec();
    });
    // Withdrawals without a result outlive the window that sent them.
    auto unknown = std::make_shared<UnknownWithdrawals>();
    WithdrawalRecordPage* records = &WithdrawalRecordsOf(window);
    QObject::connect(d.menus.资金操作.提现, &QAction::triggered, w, [w, unknown, records] {
        WithdrawWindow withdraw(
            *unknown,
            [records] {
                ReloadWithdrawalList(*records);
                return ListedWithdrawalRows(*records);
            },
            w);
        withdraw.exec();
    });
}

}  // namespace lz
