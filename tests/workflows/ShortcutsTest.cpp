#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "docking/OwnDockingPage.h"
#include "docking/PublicDockingPage.h"
#include "records/RechargeRecordPage.h"
#include "records/ReferralRecordPage.h"
#include "records/SmsRecordPage.h"
#include "records/WithdrawalRecordPage.h"
#include "support/PageOf.h"
#include "support/PlatformInput.h"
#include "window/DeveloperApiWindow.h"
#include "workflows/AccountPagesFixture.h"

namespace lz::test {
namespace {

// The main window's keys beyond Tab: F5 on the pages with a refresh, the "(X)" mnemonics,
// the toolbar's menus opened from the keyboard and Esc on the developer help.
class ShortcutsTest : public AccountPagesFixture {
protected:
    void SetUp() override {
        ActivateWithoutFavourites();
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = QString()) {
        QueueKeyWith(window, key, modifiers, text);
        TakeQueuedInput();
        ASSERT_TRUE(Settle([this] { return Window().isEnabled() && !Window().WorkersBusy(); }));
    }
};

struct PageRefresh {
    ui::ReportList* list;  // on the page
    const char* method;    // what the page's refresh asks the server
};

TEST_F(ShortcutsTest, F5RefreshesThePagesListWhereThePageHasARefresh) {
    const PageRefresh pages[] = {
        {ProjectList().超级列表框_项目列表_收短信, "liebiao_xm"},
        {PageOf<OwnDockingPage>(Window()).超级列表框_专属列表, "yh_zs_lb"},
        {PageOf<SmsRecordPage>(Window()).超级列表框_短信明细, "yh_mx"},
        {PageOf<WithdrawalRecordPage>(Window()).超级列表框_提现明细, "tx_mx"},
        {PageOf<ReferralRecordPage>(Window()).超级列表框_推荐人明细, "tj_mx"},
        {PageOf<RechargeRecordPage>(Window()).超级列表框_充值记录, "cz_mx"},
        {PageOf<PublicDockingPage>(Window()).超级列表框_公开专属列表, "yh_zs_gk_lb"},
    };
    for (const PageRefresh& refresh : pages) {
        Window().ShowPage(refresh.list->parentWidget());
        refresh.list->setFocus();
        const size_t before = sim_.Requests(refresh.method).size();
        Press(&Window(), Qt::Key_F5);
        EXPECT_EQ(sim_.Requests(refresh.method).size(), before + 1) << refresh.method;
    }
    // The 取号 page has no refresh of its list: F5 sends nothing there.
    Window().ShowPage(&Taking());
    Taking().超级列表框_取码_列表框->setFocus();
    sim_.ClearRequests();
    Press(&Window(), Qt::Key_F5);
    std::vector<std::string> asked;
    for (const sim::LoggedRequest& request : sim_.Requests()) asked.push_back(request.MaskedPath());
    EXPECT_EQ(asked, std::vector<std::string>{});
}

TEST_F(ShortcutsTest, CaptionLettersAreMnemonics) {
    Window().ShowPage(&ProjectList());
    ProjectList().编辑框_项目列表_收短信_搜索项目->setFocus();
    const size_t before = sim_.Requests("liebiao_xm").size();
    // A mnemonic presses its button as a click does, a moment later.
    QueueKeyWith(&Window(), Qt::Key_R, Qt::AltModifier, QStringLiteral("r"));
    EXPECT_TRUE(Settle([&] { return sim_.Requests("liebiao_xm").size() == before + 1; }))
        << "Alt+R pressed 刷新(R)";

    Window().ShowPage(&PageOf<OwnDockingPage>(Window()));
    PageOf<OwnDockingPage>(Window()).编辑框_公开搜索1->setFocus();
    QueueKeyWith(&Window(), Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    EXPECT_TRUE(Settle([this] { return PageOf<OwnDockingPage>(Window()).分组框_加入对接->isVisible(); }))
        << "Alt+A pressed 加入对接(A)";
}

TEST_F(ShortcutsTest, ToolbarMenusOpenUnderTheirButtonFromTheKeyboard) {
    const struct {
        QPushButton* button;
        QMenu* menu;
    } menus[] = {{Design().超级按钮_安全中心, Design().menus.安全中心.menu},
                 {Design().超级按钮_启动服务5, Design().menus.资金操作.menu}};
    for (const auto& toolbar : menus) {
        QCursor::setPos(0, 0);
        toolbar.button->setFocus();
        QueueKeyWith(&Window(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        TakeQueuedInput();
        ASSERT_EQ(QApplication::activePopupWidget(), toolbar.menu);
        EXPECT_EQ(toolbar.menu->pos(), toolbar.button->mapToGlobal(QPoint(0, toolbar.button->height())));
        QueueKeyWith(toolbar.menu, Qt::Key_Escape, Qt::NoModifier);
        TakeQueuedInput();
        EXPECT_FALSE(toolbar.menu->isVisible());
    }
}

TEST_F(ShortcutsTest, EscClosesTheDeveloperHelp) {
    Design().超级按钮_开发者说明->click();
    QPointer<DeveloperApiWindow> help = Window().findChild<DeveloperApiWindow*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    Press(help, Qt::Key_Escape);
    // Closed, the help window is gone: the next click opens it afresh.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
}

}  // namespace
}  // namespace lz::test
