#pragma once

#include "window/WorkflowPage.h"

class QAction;
class QMenu;
class QProgressBar;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// Page 8 of 高级选择夹1, 充值记录: the user's recharges, loaded whole by one request, with
// the pop-up menu 复制订单. Controls carry their design names.
class RechargeRecordPage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 8;

    // Builds the page and adds it to the window.
    explicit RechargeRecordPage(MainWindow& window);

    ui::ReportList* 超级列表框_充值记录;
    QProgressBar* 进度条2;
    struct {
        QMenu* menu;
        QAction* 复制订单号;
        QAction* 刷新;
    } 复制订单;
};

// Menu item "充值记录" and "刷新(Y)": shows the page and loads 超级列表框_充值记录 from cz_mx.
void ShowRechargeRecords(RechargeRecordPage& page);

// "复制订单号(F)": the 订单 cell of the selected recharge row, when it is not empty.
void CopySelectedRechargeOrder(const RechargeRecordPage& page);

}  // namespace lz
