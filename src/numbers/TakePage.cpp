#include "numbers/TakePage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "catalogue/TakeProject.h"
#include "numbers/NumberCopy.h"
#include "numbers/NumberRelease.h"
#include "numbers/NumberTaking.h"
#include "numbers/TakeFilters.h"
#include "ui/Accessibility.h"
#include "ui/ReportList.h"
#include "window/DesignWidgets.h"
#include "window/MainWindow.h"
#include "window/MainWindowKeyboard.h"
#include "window/MainWindowMenus.h"
#include "window/RightClickMenus.h"

namespace lz {
namespace {

// Filled with the favourites and the region names when the window is first activated.
const std::vector<std::string> kNoEntries = {};

}  // namespace

TakePage::TakePage(MainWindow& window) : WorkflowPage(window) {
    Build();
    window.AddPage(kPlace, this, QStringLiteral("取号"));
    Wire();
    window.AddPageButton(window.Design().超级按钮_收短信, this);
}

void TakePage::Build() {
    using namespace design;
    组合框_取号_项目列表 = DropDown(this, "组合框_取号_项目列表", kNoEntries, QRect(46, 10, 420, 24));
    CaptionFor(组合框_取号_项目列表, "项目：", QRect(6, 11, 40, 22));
    编辑框1 = Edit(this, "编辑框1", "", QRect(476, 11, 150, 22));
    ui::NameControl(编辑框1, QStringLiteral("搜索项目"));
    按钮 = Button(this, "按钮", "搜索", QRect(632, 9, 64, 27));
    按钮_取号刷新 = Button(this, "按钮_取号刷新", "刷新", QRect(702, 9, 64, 27));

    组合框_运营商 = DropDown(this, "组合框_运营商", kOperatorChoices, QRect(58, 42, 80, 24));
    CaptionFor(组合框_运营商, "运营商：", QRect(6, 43, 52, 22));
    组合框_地区 = DropDown(this, "组合框_地区", kNoEntries, QRect(186, 42, 90, 24));
    CaptionFor(组合框_地区, "地区：", QRect(146, 43, 40, 22));
    组合框_卡型 = DropDown(this, "组合框_卡型", kCardTypeChoices, QRect(324, 42, 80, 24));
    CaptionFor(组合框_卡型, "卡型：", QRect(284, 43, 40, 22));
    编辑框_取号_获取数量 = Edit(this, "编辑框_取号_获取数量", "1", QRect(454, 43, 50, 22));
    CaptionFor(编辑框_取号_获取数量, "数量：", QRect(414, 43, 40, 22));
    按钮_取号_获取号码 = Button(this, "按钮_取号_获取号码", "获取手机号", QRect(510, 41, 90, 27));
    编辑框_取号_指定 = Edit(this, "编辑框_取号_指定", "", QRect(612, 43, 130, 22));
    ui::NameControl(编辑框_取号_指定, QStringLiteral("指定号码"), QStringLiteral("按指定取号取这个号码"));
    按钮_取号_指定 = Button(this, "按钮_取号_指定", "指定取号", QRect(748, 41, 80, 27));
    选择框_取号_不过滤 = CheckBox(this, "选择框_取号_不过滤", "不过滤已做号码", QRect(840, 43, 150, 22));

    按钮_取号_全部加黑 = Button(this, "按钮_取号_全部加黑", "号码加黑", QRect(6, 73, 90, 27));
    按钮_取号全部释放 = Button(this, "按钮_取号全部释放", "释放号码", QRect(102, 73, 90, 27));
    透明标签_取号_状态提示 = Label(this, "透明标签_取号_状态提示", "", QRect(204, 75, 500, 22));

    超级列表框_取码_列表框 = List(this, "超级列表框_取码_列表框",
                                  {{"序号", 70},
                                   {"手机号码", 120},
                                   {"归属地", 130},
                                   {"验证码", 100},
                                   {"状态", 260},
                                   {"短信内容", 300},
                                   {"", 0},
                                   {"", 0}},
                                  QRect(4, 106, 1009, 370));
    标签_读取1 = Label(this, "标签_读取1", "正在读取数据....", QRect(420, 240, 180, 22));
    标签_读取1->hide();

    取号功能.menu = PopupMenu(this, "取号功能");
    取号功能.复制手机号码 = MenuItem(取号功能.menu, "复制手机号码(A)");
    取号功能.复制验证码 = MenuItem(取号功能.menu, "复制验证码(B)");
    取号功能.复制全部手机号码 = MenuItem(取号功能.menu, "复制全部手机号码(D)");
    取号功能.复制短信内容 = MenuItem(取号功能.menu, "复制短信内容(C)");
    取号功能.再次使用号码 = MenuItem(取号功能.menu, "再次使用号码");
    取号功能.释放号码 = MenuItem(取号功能.menu, "释放号码");
    取号功能.拉黑号码 = MenuItem(取号功能.menu, "拉黑号码");

    ui::NameControl(超级列表框_取码_列表框, QStringLiteral("号码列表"),
                    QStringLiteral("回车或Ctrl+C复制验证码（没有验证码时复制手机号码），Delete释放号码，") +
                        MenuKeysText());
}

void TakePage::Wire() {
    auto onClick = [this](QAbstractButton* button, auto action) {
        connect(button, &QAbstractButton::clicked, this, action);
    };
    auto onItem = [this](QAction* item, auto action) { connect(item, &QAction::triggered, this, action); };
    const TakeProjectControls favourites = ProjectControls();
    MainWindow* w = &Window();

    onClick(按钮_取号刷新,
            [w, favourites] { w->StartWorker([w, favourites] { FillTakeFavourites(*w, favourites); }); });
    onClick(按钮, [w, favourites] { SearchTakeProjects(*w, favourites); });
    onClick(选择框_取号_不过滤, [this] { UpdateTakeLoopFlag(*this); });
    onClick(按钮_取号_获取号码, [this] { Window().StartWorker([this] { TakeNumbersWorker(*this); }); });
    onClick(按钮_取号_指定, [this] { TakeSpecifiedNumber(*this); });
    onClick(按钮_取号_全部加黑, [this] { DisposeAllNumbers(*this, kBlacklist); });
    onClick(按钮_取号全部释放, [this] { DisposeAllNumbers(*this, kRelease); });
    connect(超级列表框_取码_列表框, &ui::ReportList::RowDoubleClicked, this,
            [this] { CopyCodeOrNumber(*this); });

    onItem(取号功能.复制手机号码, [this] { CopySelectedNumber(*this); });
    onItem(取号功能.复制验证码, [this] { CopySelectedCode(*this); });
    onItem(取号功能.复制全部手机号码, [this] { CopyAllNumbers(*this); });
    onItem(取号功能.复制短信内容, [this] { CopySelectedSms(*this); });
    onItem(取号功能.再次使用号码, [this] { ReuseNumber(*this); });
    onItem(取号功能.释放号码, [this] { DisposeSelectedNumber(*this, kRelease); });
    onItem(取号功能.拉黑号码, [this] { DisposeSelectedNumber(*this, kBlacklist); });

    auto numberMenu = [this]() -> QMenu* {
        return ReadTakeProject(组合框_取号_项目列表).AllowsMenu() ? 取号功能.menu : nullptr;
    };
    WireRightClickMenu(Window(), 超级列表框_取码_列表框, numberMenu);
    // The list's keys: Ctrl+C copies as a double click does; Delete is the menu's 释放号码,
    // offered where the menu is.
    connect(超级列表框_取码_列表框, &ui::ReportList::CopyKeyPressed, this,
            [this] { CopyCodeOrNumber(*this); });
    connect(超级列表框_取码_列表框, &ui::ReportList::DeleteKeyPressed, this, [this, numberMenu] {
        if (numberMenu()) 取号功能.释放号码->trigger();
    });
}

}  // namespace lz
