#include "numbers/TakePage.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "numbers/NumberCopy.h"
#include "numbers/NumberRelease.h"
#include "numbers/NumberTaking.h"
#include "ui/ReportList.h"
#include "window/MainWindow.h"

namespace lz {

void WireNumberPage(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    MainWindow* w = &window;
    auto onClick = [w](QAbstractButton* button, auto action) {
        QObject::connect(button, &QAbstractButton::clicked, w, action);
    };
    auto onItem = [w](QAction* item, auto action) { QObject::connect(item, &QAction::triggered, w, action); };

    onClick(d.选择框_取号_不过滤, [w] { UpdateTakeLoopFlag(*w); });
    onClick(d.按钮_取号_获取号码, [w] { w->StartWorker([w] { TakeNumbersWorker(*w); }); });
    onClick(d.按钮_取号_指定, [w] { TakeSpecifiedNumber(*w); });
    onClick(d.按钮_取号_全部加黑, [w] { DisposeAllNumbers(*w, kBlacklist); });
    onClick(d.按钮_取号全部释放, [w] { DisposeAllNumbers(*w, kRelease); });
    QObject::connect(d.超级列表框_取码_列表框, &ui::ReportList::RowDoubleClicked, w,
                     [w] { CopyCodeOrNumber(*w); });

    const auto& menu = d.menus.取号功能;
    onItem(menu.复制手机号码, [w] { CopySelectedNumber(*w); });
    onItem(menu.复制验证码, [w] { CopySelectedCode(*w); });
    onItem(menu.复制全部手机号码, [w] { CopyAllNumbers(*w); });
    onItem(menu.复制短信内容, [w] { CopySelectedSms(*w); });
    onItem(menu.再次使用号码, [w] { ReuseNumber(*w); });
    onItem(menu.释放号码, [w] { DisposeSelectedNumber(*w, kRelease); });
    onItem(menu.拉黑号码, [w] { DisposeSelectedNumber(*w, kBlacklist); });
}

}  // namespace lz
