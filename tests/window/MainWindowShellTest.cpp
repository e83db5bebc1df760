#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrlQuery>

#include "MainWindowFixture.h"
#include "ui/Accessibility.h"
#include "ui/PartedStatusBar.h"
#include "ui/ReportList.h"
#include "update/Platform.h"
#include "window/DeveloperApiWindow.h"
#include "workflows/AccountPagesFixture.h"

namespace lz::test {
namespace {

using ShellTest = MainWindowFixture;
// The whole design: every workflow has added its page.
using WholeDesignTest = AccountPagesFixture;

template <class W>
W* Named(QWidget* window, const char* name) {
    return window->findChild<W*>(QString::fromUtf8(name));
}

TEST_F(ShellTest, FirstActivationWritesTheStatusBarAndClosesTheLoginWindow) {
    AccountState::Instance().withdrawable = "";
    ActivateWithoutFavourites();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(login_.isNull());
    ui::PartedStatusBar* bar = Named<ui::PartedStatusBar>(&Window(), "状态条1");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->PartCount(), 5);
    const std::vector<std::string> parts = {"用户:tester01", "余额:88.50", "可提现:", "版本:1.0",
                                            "客服QQ:800012345"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->PartText(i), parts[i]) << "part " << i;
    std::vector<int> widths;
    for (QLabel* part : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (part->minimumWidth() == part->maximumWidth()) widths.push_back(part->maximumWidth());
    }
    EXPECT_EQ(widths, (std::vector<int>{180, 150, 180, 100, 420}));
    EXPECT_EQ(Taking().TakeLoopFlag().Get(), "1");
    EXPECT_EQ(Window().focusWidget(), Design().超级按钮_收短信);
}

TEST_F(ShellTest, RegionDropDownsHoldDefaultAndTheRegionTableWithLiaoningTwice) {
    ActivateWithoutFavourites();
    for (QComboBox* regions : {Taking().组合框_地区, PageOf<SendPage>(Window()).组合框_地区1}) {
        ASSERT_EQ(regions->count(), 34);
        EXPECT_EQ(regions->currentIndex(), 0);
        EXPECT_EQ(regions->itemText(0), "默认");
        EXPECT_EQ(regions->itemData(0).toInt(), 0);
        EXPECT_EQ(regions->itemText(1), "北京");
        EXPECT_EQ(regions->itemText(33), "香港");
        for (int position : {10, 17}) {
            EXPECT_EQ(regions->itemText(position), "辽宁");
            EXPECT_EQ(regions->itemData(position).toInt(), position);
        }
    }
    EXPECT_EQ(DropDownItems(Taking().组合框_地区), DropDownItems(PageOf<SendPage>(Window()).组合框_地区1));
}

struct ListDesign {
    const char* name;
    int page;
    std::vector<ui::ColumnLayout> columns;
};

TEST_F(WholeDesignTest, EveryListSitsOnItsPageWithTheDesignedColumns) {
    const std::vector<ListDesign> lists = {
        {"超级列表框_项目列表_收短信",
         0,
         {{"项目ID", 100}, {"名称", 400}, {"价格", 150}, {"类型", 120}, {"收藏", 200}}},
        {"超级列表框_专属列表",
         2,
         {{"对接码", 130}, {"项目名称", 400}, {"价格", 80}, {"类型", 90}, {"状态", 90}, {"供卡数量", 178}}},
        {"超级列表框_取码_列表框",
         3,
         {{"序号", 70},
          {"手机号码", 120},
          {"归属地", 130},
          {"验证码", 100},
          {"状态", 260},
          {"短信内容", 300},
          {"", 0},
          {"", 0}}},
        {"超级列表框_短信明细",
         5,
         {{"序号", 100},
          {"项目ID", 100},
          {"名称", 200},
          {"手机号码", 100},
          {"价格", 50},
          {"时间", 130},
          {"短信内容", 300}}},
        {"超级列表框_提现明细",
         6,
         {{"序号", 100},
          {"姓名", 100},
          {"账户", 150},
          {"金额", 100},
          {"申请提现时间", 230},
          {"处理结果", 300}}},
        {"超级列表框_推荐人明细",
         7,
         {{"序号", 90},
          {"项目ID", 90},
          {"名称", 200},
          {"手机号码", 130},
          {"价格", 50},
          {"时间", 130},
          {"短信内容", 300}}},
        {"超级列表框_充值记录",
         8,
         {{"序号", 100}, {"订单", 400}, {"充值金额", 120}, {"充值时间", 200}, {"处理结果", 170}}},
        {"超级列表框_公开专属列表",
         9,
         {{"对接码", 150}, {"项目名称", 340}, {"价格", 100}, {"类型", 100}, {"", 0}, {"供卡数量", 300}}},
    };
    QTabWidget* tabs = Design().高级选择夹1;
    const QStringList titles = {"项目列表", "",         "专属对接",   "取号",     "发短信",
                                "短信明细", "提现记录", "推荐人明细", "充值记录", "公开专属"};
    ASSERT_EQ(tabs->count(), titles.size());
    for (int page = 0; page < tabs->count(); ++page) EXPECT_EQ(tabs->tabText(page), titles[page]);
    EXPECT_EQ(tabs->geometry(), QRect(1, 77, 1023, 510));

    for (const ListDesign& expected : lists) {
        SCOPED_TRACE(expected.name);
        auto* list = Named<ui::ReportList>(&Window(), expected.name);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(tabs->widget(expected.page)->isAncestorOf(list));
        ASSERT_EQ(list->ColumnCount(), static_cast<int>(expected.columns.size()));
        for (int column = 0; column < list->ColumnCount(); ++column) {
            EXPECT_EQ(ui::S(list->model()->headerData(column, Qt::Horizontal).toString()),
                      expected.columns[column].title);
            EXPECT_EQ(list->header()->sectionSize(column), expected.columns[column].width);
            EXPECT_EQ(list->isColumnHidden(column), expected.columns[column].width == 0);
            const QAbstractItemModel& rows = *list->model();
            const QVariant alignment = rows.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
            EXPECT_EQ(alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                      column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
        }
    }
}

TEST_F(WholeDesignTest, OnlyTheProgressBarsJoinPanelAndReadingLabelStartHidden) {
    ActivateWithoutFavourites();
    const std::map<std::string, int> bars = {{"进度条1", 0}, {"进度条2", 8}, {"进度条3", 2}, {"进度条4", 5},
                                             {"进度条5", 6}, {"进度条6", 7}, {"进度条7", 9}};
    for (const auto& [name, page] : bars) {
        auto* bar = Named<QProgressBar>(&Window(), name.c_str());
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_TRUE(Design().高级选择夹1->widget(page)->isAncestorOf(bar)) << name;
        EXPECT_EQ(bar->geometry(), QRect(204, 148, 591, 16)) << name;
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
    }
    EXPECT_EQ(Taking().标签_读取1->text(), "正在读取数据....");

    std::set<std::string> hidden;
    for (QWidget* widget : Window().centralWidget()->findChildren<QWidget*>()) {
        // Design names are Chinese; Qt's own parts carry ASCII names.
        const std::string name = ui::S(widget->objectName());
        if (std::none_of(name.begin(), name.end(),
                         [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            continue;
        }
        // The pop-up menus a page keeps are no controls of it.
        if (qobject_cast<QMenu*>(widget)) continue;
        if (widget->isHidden()) hidden.insert(name);
    }
    const std::set<std::string> expected = {"进度条1", "进度条2", "进度条3",         "进度条4",   "进度条5",
                                            "进度条6", "进度条7", "分组框_加入对接", "标签_读取1"};
    EXPECT_EQ(hidden, expected);
}

TEST_F(ShellTest, ToolbarHasElevenButtonsInDesignOrder) {
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"超级按钮_收短信", "收短信"},      {"超级按钮_发短信", "发短信"},
        {"超级按钮_项目列表", "项目列表"},  {"超级按钮_专属对接", "专属对接"},
        {"超级按钮_公开对接", "公开专属"},  {"超级按钮_安全中心", "安全中心"},
        {"超级按钮_启动服务5", "明细统计"}, {"超级按钮_启动服务1", "充值"},
        {"超级按钮_启动服务7", "客服中心"}, {"超级按钮_开发者说明", "开发者API"},
        {"超级按钮_启动服务6", "退出"},
    };
    const int xs[] = {1, 94, 187, 280, 373, 466, 559, 652, 745, 838, 932};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = Named<QPushButton>(&Window(), buttons[i].first);
        ASSERT_NE(button, nullptr) << buttons[i].first;
        EXPECT_EQ(button->text(), buttons[i].second);
        EXPECT_EQ(button->geometry(), QRect(xs[i], 3, 92, 73)) << buttons[i].first;
    }
    EXPECT_EQ(Window().windowTitle(), "澜泽通用户端");
    EXPECT_EQ(Window().size(), QSize(1031, 648));
    EXPECT_EQ(Window().pos(), QPoint(50, 50));
}

TEST_F(ShellTest, ProjectControlsCarryTheirDesignCaptions) {
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"按钮_项目列表_收短信_搜索", "搜索"},
        {"按钮_项目列表_收短信_刷新", "刷新(R)"},
        {"超级按钮1", "添加项目"},
        {"按钮", "搜索"},
        {"按钮_取号刷新", "刷新"},
        {"按钮4", "搜索"},
        {"按钮_发短信刷新", "刷新"},
    };
    for (const auto& [name, caption] : buttons) {
        auto* button = Named<QPushButton>(&Window(), name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(ui::ShownCaption(button->text()), caption) << name;
    }
    auto* favourites = Named<QCheckBox>(&Window(), "选择框_已收藏项目列表");
    ASSERT_NE(favourites, nullptr);
    EXPECT_EQ(favourites->text(), "查看已收藏项目列表");
    EXPECT_FALSE(favourites->isChecked());
}

TEST_F(WholeDesignTest, TwelvePopupMenusHoldTheirItemsInOrder) {
    const std::vector<std::pair<const char*, QStringList>> menus = {
        {"短信收藏项目", {"收藏(S)"}},
        {"取消收藏项目", {"取消收藏(A)"}},
        {"暂停对接", {"复制对接码", "暂停对接(Z)", "删除对接(T)", "刷新(W)"}},
        {"恢复对接", {"复制对接码(Y)", "恢复对接(H)", "删除对接(P)", "刷新(K)"}},
        {"取号功能",
         {"复制手机号码(A)", "复制验证码(B)", "复制全部手机号码(D)", "复制短信内容(C)", "再次使用号码",
          "释放号码", "拉黑号码"}},
        {"安全中心", {"修改密码", "个人信息", "安全设置"}},
        {"资金操作", {"提现", "提现记录", "充值记录", "短信记录", "推荐人奖励明细"}},
        {"资金明细复制", {"复制手机号码(E)", "复制短信内容(W)"}},
        {"复制订单", {"复制订单号(F)", "刷新(Y)"}},
        {"提现刷新", {"刷新(S)"}},
        {"专属刷新", {"刷新(Q)"}},
        {"公开加入专属", {"加入专属(J)", "刷新(R)"}},
    };
    EXPECT_EQ(Window().findChildren<QMenu*>().size(), 12);
    for (const auto& [name, items] : menus) {
        auto* menu = Named<QMenu>(&Window(), name);
        ASSERT_NE(menu, nullptr) << name;
        QStringList texts;
        for (QAction* action : menu->actions()) texts << ui::ShownCaption(action->text());
        EXPECT_EQ(texts, items) << name;
    }
}

struct PageButton {
    const char* name;
    int page;
};

TEST_F(WholeDesignTest, ToolbarPageButtonsSwitchThePageAndKeepTheFocus) {
    ActivateWithoutFavourites();
    const PageButton buttons[] = {{"超级按钮_发短信", 4},
                                  {"超级按钮_专属对接", 2},
                                  {"超级按钮_公开对接", 9},
                                  {"超级按钮_项目列表", 0},
                                  {"超级按钮_收短信", 3}};
    for (const PageButton& entry : buttons) {
        auto* button = Named<QPushButton>(&Window(), entry.name);
        button->click();
        // 公开专属 loads its list in the background.
        ASSERT_TRUE(Settle([this] { return !Window().WorkersBusy(); }));
        EXPECT_EQ(Design().高级选择夹1->currentIndex(), entry.page) << entry.name;
        EXPECT_EQ(Window().focusWidget(), button) << entry.name;
    }
    // 项目列表 reloads the whole catalogue on its way.
    const auto catalogue = sim_.Requests("liebiao_xm");
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue[0].Value("ss"), "");
    EXPECT_GT(ProjectList().超级列表框_项目列表_收短信->RowCount(), 2000);
}

TEST_F(ShellTest, KeyboardPageSwitchingReachesNoPage) {
    ActivateWithoutFavourites();
    QTabWidget* pages = Design().高级选择夹1;
    ASSERT_EQ(pages->currentWidget(), &Taking());
    QLineEdit* box = Taking().编辑框_取号_指定;
    box->setFocus();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier)},
                                         std::pair{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                                         std::pair{Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier}}) {
        QTest::keyClick(box, key, modifiers);
        QTest::keyClick(pages, key, modifiers);
        EXPECT_EQ(pages->currentWidget(), &Taking()) << key;
    }
    EXPECT_TRUE(sim_.Requests("liebiao_xm").empty());
}

// Receives the links the desktop would open.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> links;
public Q_SLOTS:
    void Open(const QUrl& url) { links.push_back(url); }
};

TEST_F(ShellTest, CustomerServiceOpensTheChatLinkWithTheNumberAsOneValue) {
    LinkRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("tencent"), &recorder, "Open");
    AccountState::Instance().serviceQq = "800012345";
    Design().超级按钮_启动服务7->click();
    AccountState::Instance().serviceQq = "800&Menu=no#x";
    Design().超级按钮_启动服务7->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("tencent"));

    ASSERT_EQ(recorder.links.size(), 2u);
    EXPECT_EQ(recorder.links[0].toString(QUrl::FullyEncoded),
              "tencent://message/?uin=800012345&Site=&Menu=yes");
    QUrlQuery query(recorder.links[1]);
    using Item = std::pair<QString, QString>;
    const QList<Item> expected = {{"uin", "800&Menu=no#x"}, {"Site", ""}, {"Menu", "yes"}};
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded), expected);
    EXPECT_TRUE(recorder.links[1].fragment().isEmpty());
    EXPECT_TRUE(Messages().empty());
}

class ExitTest : public MainWindowFixture {
protected:
    ExitTest() {
        SetEndProcessHandlerForTests([this] { ++ends_; });
    }
    ~ExitTest() override { SetEndProcessHandlerForTests({}); }

    int ends_ = 0;
};

TEST_F(ExitTest, CancelKeepsTheWindowAndItsWorkersRunning) {
    // The favourites fillers are still waiting for their replies when the user cancels.
    sim_.SetHang("xiangmu_ysc", true);
    Window().show();
    ASSERT_TRUE(Settle([this] { return sim_.Requests("xiangmu_ysc").size() == 2; }));
    ui::MessageBox::SetNextAnswer(ui::Answer::Cancel);
    EXPECT_FALSE(Window().close());
    sim_.SetHang("xiangmu_ysc", false);
    ASSERT_TRUE(Settle([this] { return !Window().WorkersBusy(); }));
    EXPECT_EQ(DropDownItems(Taking().组合框_取号_项目列表), std::vector<std::string>{kNoTakeFavourites});
    EXPECT_EQ(DropDownItems(PageOf<SendPage>(Window()).组合框_发短信_项目列表),
              std::vector<std::string>{kNoSendProjects});
    EXPECT_TRUE(Window().isEnabled());

    ui::MessageBox::SetNextAnswer(ui::Answer::Cancel);
    Design().超级按钮_启动服务6->click();
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(Window().isVisible());
    const auto shown = ui::MessageBox::Shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const ui::ShownMessage& message : shown) {
        EXPECT_EQ(message.text, "退出用户端");
        EXPECT_EQ(message.title, "信息：");
        EXPECT_EQ(message.buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(message.icon, ui::Icon::None);
    }
}

TEST_F(ExitTest, OkEndsTheProcessFromTheCloseBoxAndFromTheExitButton) {
    ActivateWithoutFavourites();
    ui::MessageBox::SetNextAnswer(ui::Answer::Ok);
    Window().close();
    EXPECT_EQ(ends_, 1);
    ui::MessageBox::SetNextAnswer(ui::Answer::Ok);
    Design().超级按钮_启动服务6->click();
    EXPECT_EQ(ends_, 2);
    EXPECT_TRUE(sim_.Requests("sign").empty());
}

TEST_F(ShellTest, DeveloperHelpOpensWithoutBlockingTheMainWindow) {
    ActivateWithoutFavourites();
    Design().超级按钮_开发者说明->click();
    auto* help = Window().findChild<DeveloperApiWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), "开发者API说明");
    EXPECT_TRUE(Window().isEnabled());
    // A second click brings the same window forward.
    Design().超级按钮_开发者说明->click();
    EXPECT_EQ(Window().findChildren<DeveloperApiWindow*>().size(), 1);
}

// Right-clicks the list at its row (or below the rows when row is -1).
void RightClick(ui::ReportList* list, int row) {
    QPoint at = row >= 0 ? list->RowRect(row).center() : QPoint(10, list->viewport()->height() - 5);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
}

// The menu that a right-click opened, closed again; nullptr when none opened.
QMenu* OpenedMenu(MainWindow& window) {
    QMenu* opened = nullptr;
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (!menu->isVisible()) continue;
        EXPECT_EQ(opened, nullptr) << "more than one menu open";
        opened = menu;
        menu->hide();
    }
    return opened;
}

std::string MenuName(QMenu* menu) {
    return menu ? ui::S(menu->objectName()) : "(none)";
}

struct ProjectRowCase {
    const char* name;
    const char* id;
    bool favouritesView;
    const char* menu;
};

class ProjectRowMenuTest : public MainWindowFixture, public ::testing::WithParamInterface<ProjectRowCase> {};

TEST_P(ProjectRowMenuTest, OpensOnlyForIdsFromOneThousand) {
    ActivateWithoutFavourites();
    Window().ShowPage(&ProjectList());
    ui::ReportList* list = ProjectList().超级列表框_项目列表_收短信;
    ui::ListAppendRow(list, {GetParam().id, "某项目", "1.00", "收短信", ""});
    ProjectList().选择框_已收藏项目列表->setChecked(GetParam().favouritesView);
    RightClick(list, 0);
    EXPECT_EQ(MenuName(OpenedMenu(Window())), GetParam().menu);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectRowMenuTest,
                         ::testing::Values(ProjectRowCase{"Id999", "999", false, "(none)"},
                                           ProjectRowCase{"EmptyId", "", false, "(none)"},
                                           ProjectRowCase{"TextId", "abc", false, "(none)"},
                                           ProjectRowCase{"Id1000", "1000", false, "短信收藏项目"},
                                           ProjectRowCase{"LeadingDigits", "1200abc", false, "短信收藏项目"},
                                           ProjectRowCase{"Id1000InFavourites", "1000", true,
                                                          "取消收藏项目"}),
                         [](const auto& info) { return info.param.name; });

struct NumberListCase {
    const char* name;
    const char* label;
    const char* menu;
};

class NumberListMenuTest : public MainWindowFixture, public ::testing::WithParamInterface<NumberListCase> {};

TEST_P(NumberListMenuTest, OpensOnlyAboveProjectOneThousand) {
    ActivateWithoutFavourites();
    QComboBox* projects = Taking().组合框_取号_项目列表;
    ui::ComboClear(projects);
    ui::ComboAdd(projects, GetParam().label);
    ui::ComboSelect(projects, 0);
    RightClick(Taking().超级列表框_取码_列表框, -1);
    EXPECT_EQ(MenuName(OpenedMenu(Window())), GetParam().menu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberListMenuTest,
    ::testing::Values(NumberListCase{"Project1000", "[1000]微信注册 - {价格}：0.50", "(none)"},
                      NumberListCase{"Project1001", "[1001]微信注册 - {价格}：0.50", "取号功能"},
                      NumberListCase{"Placeholder", "您未收藏[短信项目]，可通过关键字或项目ID进行搜索。",
                                     "(none)"}),
    [](const auto& info) { return info.param.name; });

struct OtherListCase {
    const char* name;
    const char* list;
    std::vector<std::string> row;  // empty: right-click with no row
    const char* menu;
};

// The lists of every page, the record pages' among them.
class OtherListMenuTest : public MainWindowFixture, public ::testing::WithParamInterface<OtherListCase> {
protected:
    OtherListMenuTest() { InstallAccountPages(Window()); }
};

TEST_P(OtherListMenuTest, FollowsTheWiringTable) {
    ActivateWithoutFavourites();
    auto* list = Named<ui::ReportList>(&Window(), GetParam().list);
    const int page = Design().高级选择夹1->indexOf(list->parentWidget());
    Design().高级选择夹1->setCurrentIndex(page);
    if (!GetParam().row.empty()) ui::ListAppendRow(list, GetParam().row);
    RightClick(list, GetParam().row.empty() ? -1 : 0);
    EXPECT_EQ(MenuName(OpenedMenu(Window())), GetParam().menu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherListMenuTest,
    ::testing::Values(
        OtherListCase{"OwnDockingsWithoutRow", "超级列表框_专属列表", {}, "专属刷新"},
        OtherListCase{"OwnDockingPaused",
                      "超级列表框_专属列表",
                      {"ABCDEFGHIJKLM", "x", "1", "收短信", "暂停", "5"},
                      "恢复对接"},
        OtherListCase{"OwnDockingActive",
                      "超级列表框_专属列表",
                      {"ABCDEFGHIJKLM", "x", "1", "收短信", "正常", "5"},
                      "暂停对接"},
        OtherListCase{"OwnDockingOtherState",
                      "超级列表框_专属列表",
                      {"ABCDEFGHIJKLM", "x", "1", "收短信", "审核", "5"},
                      "暂停对接"},
        OtherListCase{"SmsRecordsWithoutRow", "超级列表框_短信明细", {}, "(none)"},
        OtherListCase{"SmsRecordRow", "超级列表框_短信明细", {"1", "1001"}, "资金明细复制"},
        OtherListCase{"WithdrawalsAlways", "超级列表框_提现明细", {}, "提现刷新"},
        OtherListCase{"RechargesAlways", "超级列表框_充值记录", {}, "复制订单"},
        OtherListCase{"ReferralsNever", "超级列表框_推荐人明细", {"1", "1001"}, "(none)"},
        OtherListCase{"PublicDockingCode", "超级列表框_公开专属列表", {" ABCDEFGHIJKLM "}, "公开加入专属"},
        OtherListCase{"PublicDockingSpacesOnly", "超级列表框_公开专属列表", {" \u3000 "}, "(none)"},
        OtherListCase{"PublicDockingsWithoutRow", "超级列表框_公开专属列表", {}, "(none)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lz::test

#include "MainWindowShellTest.moc"
