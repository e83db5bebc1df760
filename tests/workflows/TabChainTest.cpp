#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "app/RegisterWindow.h"
#include "catalogue/ApplyProjectWindow.h"
#include "funds/RechargeWindow.h"
#include "funds/UnknownWithdrawals.h"
#include "funds/WithdrawWindow.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/ProfileWindow.h"
#include "settings/SecurityWindow.h"
#include "support/PlatformInput.h"
#include "ui/Text.h"
#include "window/DeveloperApiWindow.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

// The design name of the control with the keyboard focus ("" for none, Qt's class for
// its own unnamed parts).
std::string Focused(QWidget* window) {
    QWidget* focus = window->focusWidget();
    if (!focus) return "";
    if (focus->objectName().isEmpty() || focus->objectName().startsWith(QStringLiteral("qt_")))
        return focus->metaObject()->className();
    return ui::S(focus->objectName());
}

void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Presses Tab (or Shift+Tab) as often as the chain is long and lists where the focus went.
std::vector<std::string> TabChain(QWidget* window, size_t presses, bool backwards = false) {
    std::vector<std::string> visited;
    for (size_t i = 0; i < presses; ++i) {
        if (backwards) {
            QueueKeyWith(window, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            QueueKeyWith(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        }
        TakeQueuedInput();
        visited.push_back(Focused(window));
    }
    return visited;
}

std::string Joined(const std::vector<std::string>& chain) {
    std::string text;
    for (const std::string& name : chain) text += name + " ";
    return text;
}

std::vector<std::string> Reversed(std::vector<std::string> chain) {
    std::reverse(chain.begin(), chain.end());
    return chain;
}

void ExpectRound(QWidget* window, QWidget* first, const std::vector<std::string>& chain) {
    first->setFocus();
    ASSERT_EQ(Focused(window), chain.front());
    // Forward from the first: the rest, then round to the first again.
    std::vector<std::string> forward(chain.begin() + 1, chain.end());
    forward.push_back(chain.front());
    const std::vector<std::string> forwardVisited = TabChain(window, forward.size());
    EXPECT_EQ(forwardVisited, forward) << Joined(forwardVisited);
    // Backward from the first: the same controls the other way round.
    std::vector<std::string> backward = Reversed(std::vector<std::string>(chain.begin(), chain.end() - 1));
    backward.insert(backward.begin(), chain.back());
    const std::vector<std::string> backwardVisited = TabChain(window, backward.size(), true);
    EXPECT_EQ(backwardVisited, backward) << Joined(backwardVisited);
}

class TabChainTest : public WholeWindowFixture {};

TEST_F(TabChainTest, LoginWindowInReadingOrder) {
    LoginWindow login([](QWidget*) {});
    ShowActive(&login);
    ExpectRound(&login, login.UserNameBox(),
                {"编辑框_用户名", "编辑框_密码", "按钮1", "按钮_注册账户", "按钮_找回密码"});
}

TEST_F(TabChainTest, TakePageFromTheToolbarThroughThePageAndRound) {
    ASSERT_TRUE(ShowWithTakeFavourite1001());
    ShowActive(&Window());
    ExpectRound(&Window(), Design().超级按钮_收短信,
                {"超级按钮_收短信",
                 "超级按钮_发短信",
                 "超级按钮_项目列表",
                 "超级按钮_专属对接",
                 "超级按钮_公开对接",
                 "超级按钮_安全中心",
                 "超级按钮_启动服务5",
                 "超级按钮_启动服务1",
                 "超级按钮_启动服务7",
                 "超级按钮_开发者说明",
                 "超级按钮_启动服务6",
                 "组合框_取号_项目列表",
                 "编辑框1",
                 "按钮",
                 "按钮_取号刷新",
                 "组合框_运营商",
                 "组合框_地区",
                 "组合框_卡型",
                 "编辑框_取号_获取数量",
                 "按钮_取号_获取号码",
                 "编辑框_取号_指定",
                 "按钮_取号_指定",
                 "选择框_取号_不过滤",
                 "按钮_取号_全部加黑",
                 "按钮_取号全部释放",
                 "超级列表框_取码_列表框"});
}

TEST_F(TabChainTest, EveryPageTakesTabOnFromTheToolbarAndGivesItBack) {
    ASSERT_TRUE(ShowWithTakeFavourite1001());
    ShowActive(&Window());
    QWidget* exit = Design().超级按钮_启动服务6;
    for (int index = 0; index < Design().高级选择夹1->count(); ++index) {
        QWidget* shown = Design().高级选择夹1->widget(index);
        Window().ShowPage(shown);
        exit->setFocus();
        size_t onThePage = 0;
        bool round = false;
        for (int press = 0; press < 60 && !round; ++press) {
            TabChain(&Window(), 1);
            QWidget* focus = Window().focusWidget();
            ASSERT_NE(focus, exit) << "Tab stays on 退出 on page " << index;
            round = focus == Design().超级按钮_收短信;
            if (!round) {
                EXPECT_TRUE(shown->isAncestorOf(focus)) << Focused(&Window()) << " is not on page " << index;
                ++onThePage;
            }
        }
        EXPECT_TRUE(round) << "Tab comes round on page " << index;
        // Only the design's empty page, the one without a title, has nothing to reach.
        EXPECT_EQ(onThePage == 0, Design().高级选择夹1->tabText(index).isEmpty()) << "page " << index;
    }
}

TEST_F(TabChainTest, SendPageBoxesPassTabOn) {
    ASSERT_TRUE(ShowWithTakeFavourite1001());
    ShowActive(&Window());
    Window().ShowPage(&PageOf<SendPage>(Window()));
    QPlainTextEdit* content = PageOf<SendPage>(Window()).编辑框_发短信_发送内容;
    content->setFocus();
    EXPECT_EQ(TabChain(&Window(), 3),
              (std::vector<std::string>{"按钮_发短信_提交发短信内容", "编辑框_发短信_短信内容",
                                        "按钮_发短信_复制短信"}));
    EXPECT_TRUE(content->toPlainText().isEmpty()) << "no tab typed into the box";
}

TEST_F(TabChainTest, RechargeWindowTabBarFirstThenThePage) {
    RechargeWindow recharge([](std::function<void()>) {});
    ShowActive(&recharge);
    QTabBar* tabs = recharge.findChild<QTabWidget*>(QStringLiteral("高级选择夹1"))->tabBar();
    ExpectRound(&recharge, tabs, {"QTabBar", "按钮1", "编辑框_支付宝订单", "按钮_支付宝充值"});
}

TEST_F(TabChainTest, RechargeTabBarShowsTheFocusFromTheMomentTheWindowOpens) {
    RechargeWindow recharge([](std::function<void()>) {});
    ShowActive(&recharge);
    QTabBar* tabs = recharge.findChild<QTabWidget*>(QStringLiteral("高级选择夹1"))->tabBar();
    // No Tab pressed yet: the window opened from the keyboard and its focus is on the bar.
    tabs->setFocus();
    const QImage focused = tabs->grab().toImage();
    recharge.findChild<QPushButton*>(QStringLiteral("按钮1"))->setFocus();
    const QImage elsewhere = tabs->grab().toImage();
    EXPECT_NE(focused, elsewhere) << "the focused tab bar looks the same as one without the focus";
}

TEST_F(TabChainTest, NoticeIsReadOnlyAndLetsTabGo) {
    NoticeWindow notice("今日公告");
    ShowActive(&notice);
    auto* text = notice.findChild<QPlainTextEdit*>(QStringLiteral("编辑框1"));
    text->setFocus();
    QueueKeyWith(&notice, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QueueKeyWith(&notice, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    TakeQueuedInput();
    EXPECT_EQ(ui::S(text->toPlainText()), "今日公告");
    EXPECT_TRUE(text->isReadOnly());
}

TEST_F(TabChainTest, EscClosesEverySecondaryWindowFromItsControls) {
    QLineEdit loginUser, loginPassword;
    UnknownWithdrawals unknownWithdrawals;
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
        {"注册", [&] { return new RegisterWindow(&loginUser, &loginPassword); }},
        {"用户端公告", [] { return new NoticeWindow("今日公告"); }},
        {"修改密码", [] { return new ChangePasswordWindow; }},
        {"个人信息", [] { return new ProfileWindow; }},
        {"安全设置", [] { return new SecurityWindow; }},
        {"支付宝充值", [] { return new RechargeWindow([](std::function<void()>) {}); }},
        {"提现", [&] { return new WithdrawWindow(unknownWithdrawals, [] { return ListedWithdrawals(); }); }},
        {"申请项目", [] { return new ApplyProjectWindow; }},
        {"开发者API说明", [] { return new DeveloperApiWindow; }},
    };
    for (const auto& [title, make] : windows) {
        std::unique_ptr<QWidget> window(make());
        ShowActive(window.get());
        if (!window->focusWidget()) TabChain(window.get(), 1);
        ASSERT_NE(window->focusWidget(), nullptr) << title;
        QueueKeyWith(window.get(), Qt::Key_Escape, Qt::NoModifier);
        TakeQueuedInput();
        EXPECT_FALSE(window->isVisible()) << title << " stays open after Esc";
    }
}

}  // namespace
}  // namespace lz::test
