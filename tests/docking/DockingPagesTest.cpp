#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "docking/OwnDockingPage.h"
#include "docking/OwnDockings.h"
#include "docking/PublicDockingPage.h"
#include "support/PageOf.h"
#include "ui/ReportList.h"
#include "window/MainWindowFixture.h"

namespace lz::test {
namespace {

constexpr const char* kTwelveBytes = "ZS1234567890";
constexpr const char* kThirteenBytes = "ZS12345678901";

// The two docking pages of a window that is built but not shown.
class DockingPagesTest : public MainWindowFixture {
protected:
    DockingPagesTest() {
        // Two dockings of the test user besides the simulator's own: one whose code is a
        // byte too short for the client, one just long enough.
        sim_.WithState([](sim::SimState& state) {
            for (const char* code : {kTwelveBytes, kThirteenBytes}) {
                sim::Docking docking = state.dockings.all.front();
                docking.code = code;
                docking.isPublic = false;
                state.dockings.all.push_back(docking);
                state.dockings.Join(kUser, code);
            }
        });
    }

    OwnDockingPage& OwnPage() { return PageOf<OwnDockingPage>(Window()); }
    PublicDockingPage& PublicPage() { return PageOf<PublicDockingPage>(Window()); }
    ui::ReportList* Own() { return OwnPage().超级列表框_专属列表; }
    ui::ReportList* Public() { return PublicPage().超级列表框_公开专属列表; }
    static std::vector<std::string> Row(ui::ReportList* list, int row) {
        std::vector<std::string> cells;
        for (int column = 0; column < 6; ++column) cells.push_back(ui::ListCell(list, row, column));
        return cells;
    }
    int RowOf(ui::ReportList* list, const std::string& code) {
        for (int row = 0; row < ui::ListRowCount(list); ++row)
            if (ui::ListCell(list, row, 0) == code) return row;
        return -1;
    }
    bool Joined(const std::string& code) {
        return sim_.WithState(
            [&](sim::SimState& state) { return state.dockings.JoinOf(kUser, code) != nullptr; });
    }
    void Refresh() { OwnPage().超级按钮_专属_刷新->click(); }
};

TEST_F(DockingPagesTest, RefreshShowsRecordsOfNineFieldsWithTheirSpacesAndKind) {
    sim_.ScriptReply(
        "yh_zs_lb",
        "正常#c- ZS 2024 1101 0017 #c-微信 注册 通道2#c-1.20#c-鑫源通讯#c-300#c-1001#c-2024-11-01#c-稳定"
        "#c+正常#c-ZS202411010018#c-八个字段#c-1.00#c-x#c-1#c-1002#c-2024-11-01"
        "#c+暂停#c-ZS202411020054#c-京东 "
        "注销验证(发送号码:10690123#10690456)#c-0.95#c-x#c-12#c-1005#c-d#c-n");
    ui::ListAppendRow(Own(), {"old"});
    const QDateTime clicked = clock_.Now();

    Design().超级按钮_专属对接->click();

    EXPECT_EQ(Design().高级选择夹1->currentWidget(), Own()->parentWidget());
    ASSERT_EQ(ui::ListRowCount(Own()), 2);
    EXPECT_EQ(Row(Own(), 0), (std::vector<std::string>{" ZS 2024 1101 0017 ", "微信 注册 通道2", "1.20",
                                                       "收短信", "正常", "300"}));
    EXPECT_EQ(Row(Own(), 1),
              (std::vector<std::string>{"ZS202411020054", "京东 注销验证", "0.95", "发短信", "暂停", "12"}));
    // The bar steps five times 100 ms before the request.
    EXPECT_EQ(clicked.msecsTo(clock_.Now()), 500);
    EXPECT_TRUE(OwnPage().进度条3->isHidden());
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(DockingPagesTest, EveryRefreshItemReloadsTheOwnList) {
    OwnDockingPage& m = OwnPage();
    for (QAction* item : {m.暂停对接.刷新, m.恢复对接.刷新, m.专属刷新.刷新}) item->trigger();
    Refresh();
    EXPECT_EQ(sim_.Requests("yh_zs_lb").size(), 4u);
    EXPECT_EQ(ui::ListRowCount(Own()), 2);
}

TEST_F(DockingPagesTest, JoinPanelTrimsTheCodeAndNeedsMoreThanTwelveBytes) {
    sim_.WithState([](sim::SimState& state) { state.dockings.Leave(kUser, kThirteenBytes); });
    struct Case {
        const char* name;
        const char* typed;
        std::string sent;  // empty: refused by the client
        std::vector<std::string> messages;
        bool panelOpen;
    };
    const Case cases[] = {
        {"twelve bytes once trimmed", "  ZS1234567890\u3000", "", {"对接码输入错误"}, true},
        {"six Chinese characters are twelve bytes", "对接码一二三", "", {"对接码输入错误"}, true},
        {"seven Chinese characters", "对接码一二三四", "对接码一二三四", {"0|加入失败，对接码不存在"}, true},
        {"thirteen bytes once trimmed", "\u3000 ZS12345678901 ", kThirteenBytes, {}, false},
        {"already joined", "ZS12345678901", kThirteenBytes, {"0|加入失败，您已加入该对接"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::SetEditText(OwnPage().编辑框_加入对接, "left over");
        OwnPage().超级按钮_加入对接->click();
        EXPECT_FALSE(OwnPage().分组框_加入对接->isHidden());
        EXPECT_EQ(ui::EditText(OwnPage().编辑框_加入对接), "");
        ui::SetEditText(OwnPage().编辑框_加入对接, c.typed);
        sim_.ClearRequests();
        ui::MessageBox::ClearShown();

        OwnPage().按钮_加入对接->click();

        if (c.sent.empty()) {
            EXPECT_TRUE(sim_.Requests().empty());
        } else {
            ASSERT_EQ(sim_.Requests("yh_zs_jr").size(), 1u);
            EXPECT_EQ(sim_.Requests("yh_zs_jr")[0].Value("d"), c.sent);
        }
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(OwnPage().分组框_加入对接->isHidden(), !c.panelOpen);
        if (c.panelOpen) {
            EXPECT_EQ(ui::EditText(OwnPage().编辑框_加入对接), c.typed);
        }
        // Only a join that worked reloads the list.
        EXPECT_EQ(sim_.Requests("yh_zs_lb").size(), c.panelOpen ? 0u : 1u);
    }
    EXPECT_GE(RowOf(Own(), kThirteenBytes), 0);

    OwnPage().超级按钮_加入对接->click();
    OwnPage().按钮_加入对接取消->click();
    EXPECT_TRUE(OwnPage().分组框_加入对接->isHidden());
}

TEST_F(DockingPagesTest, DeleteNeedsASelectedCodeOfMoreThanTwelveBytesAndAYes) {
    Refresh();
    OwnPage().超级按钮_删除对接->click();
    ui::ListSelectRow(Own(), RowOf(Own(), kTwelveBytes));
    OwnPage().暂停对接.删除对接->trigger();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择要删除的对接", "请选择要删除的对接"}));

    ui::ListSelectRow(Own(), RowOf(Own(), kThirteenBytes));
    ui::MessageBox::ClearShown();
    ui::MessageBox::SetNextAnswer(ui::Answer::No);
    OwnPage().超级按钮_删除对接->click();
    EXPECT_TRUE(sim_.Requests("yh_zs_sc").empty());
    ASSERT_EQ(ui::MessageBox::Shown().size(), 1u);
    EXPECT_EQ(ui::MessageBox::Shown()[0].text, "删除对接");
    EXPECT_EQ(ui::MessageBox::Shown()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(ui::MessageBox::Shown()[0].icon, ui::Icon::None);

    // Gone on the platform meanwhile: the refusal is shown and the row stays.
    sim_.WithState([](sim::SimState& state) { state.dockings.Leave(kUser, kThirteenBytes); });
    ui::MessageBox::ClearShown();
    OwnPage().恢复对接.删除对接->trigger();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"删除对接", "0|删除失败，该对接不属于您"}));
    EXPECT_GE(RowOf(Own(), kThirteenBytes), 0);

    sim_.WithState([](sim::SimState& state) { state.dockings.Join(kUser, kThirteenBytes); });
    const int rows = ui::ListRowCount(Own());
    OwnPage().超级按钮_删除对接->click();
    ASSERT_EQ(sim_.Requests("yh_zs_sc").size(), 2u);
    EXPECT_EQ(sim_.Requests("yh_zs_sc")[1].Value("d"), kThirteenBytes);
    EXPECT_EQ(ui::ListRowCount(Own()), rows - 1);
    EXPECT_EQ(RowOf(Own(), kThirteenBytes), -1);
    EXPECT_FALSE(Joined(kThirteenBytes));
}

TEST_F(DockingPagesTest, PauseAndResumeWriteTheStateInPlace) {
    Refresh();
    const int row = RowOf(Own(), kThirteenBytes);
    ui::ListSelectRow(Own(), row);
    ASSERT_EQ(ui::ListCell(Own(), row, 4), "正常");
    OwnDockingPage& m = OwnPage();

    m.暂停对接.暂停对接->trigger();
    EXPECT_EQ(ui::ListCell(Own(), row, 4), "暂停");
    m.恢复对接.恢复对接->trigger();
    EXPECT_EQ(ui::ListCell(Own(), row, 4), "正常");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"暂停对接", "恢复对接"}));
    ASSERT_EQ(sim_.Requests("yh_zs_fhzt").size(), 2u);
    for (const sim::LoggedRequest& request : sim_.Requests("yh_zs_fhzt"))
        EXPECT_EQ(request.Value("d"), kThirteenBytes);
    sim_.WithState(
        [](sim::SimState& state) { EXPECT_FALSE(state.dockings.JoinOf(kUser, kThirteenBytes)->paused); });

    // A state that is neither: pausing does nothing at all.
    ui::ListSetCell(Own(), row, 4, "审核中");
    ui::MessageBox::ClearShown();
    m.暂停对接.暂停对接->trigger();
    EXPECT_TRUE(Messages().empty());

    // A refusal leaves the state as it was; No asks nothing of the platform.
    ui::ListSetCell(Own(), row, 4, "暂停");
    sim_.WithState([](sim::SimState& state) { state.dockings.Leave(kUser, kThirteenBytes); });
    m.恢复对接.恢复对接->trigger();
    ui::MessageBox::SetNextAnswer(ui::Answer::No);
    m.恢复对接.恢复对接->trigger();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"恢复对接", "0|操作失败，该对接不属于您", "恢复对接"}));
    EXPECT_EQ(ui::ListCell(Own(), row, 4), "暂停");
    EXPECT_EQ(sim_.Requests("yh_zs_fhzt").size(), 3u);
}

TEST_F(DockingPagesTest, PauseAndResumeRefuseCodesOfTwelveBytesOrNone) {
    Refresh();
    OwnDockingPage& m = OwnPage();
    m.暂停对接.暂停对接->trigger();
    ui::ListSelectRow(Own(), RowOf(Own(), kTwelveBytes));
    m.暂停对接.暂停对接->trigger();
    m.恢复对接.恢复对接->trigger();
    EXPECT_EQ(Messages(), (std::vector<std::string>(3, "操作对接失败")));
    EXPECT_TRUE(sim_.Requests("yh_zs_fhzt").empty());
}

TEST_F(DockingPagesTest, CopyCodeCopiesTheSelectedRowsCode) {
    Refresh();
    ui::SetClipboardText("before");
    OwnPage().暂停对接.复制对接码->trigger();
    EXPECT_EQ(ui::ClipboardText(), "before");
    ui::ListSelectRow(Own(), RowOf(Own(), kThirteenBytes));
    OwnPage().恢复对接.复制对接码->trigger();
    EXPECT_EQ(ui::ClipboardText(), kThirteenBytes);
}

TEST_F(DockingPagesTest, PublicDockingsLoadInTheBackgroundAndJoinShowsEveryReply) {
    Design().超级按钮_公开对接->click();
    EXPECT_EQ(Design().高级选择夹1->currentWidget(), Public()->parentWidget());
    ASSERT_TRUE(Settle([this] { return !Window().WorkersBusy(); }));
    EXPECT_EQ(ui::ListRowCount(Public()), 40);
    EXPECT_EQ(ui::ListCell(Public(), 0, 4), "正常");
    EXPECT_TRUE(PublicPage().进度条7->isHidden());
    EXPECT_TRUE(Window().isEnabled());
    const std::string code = ui::ListCell(Public(), 7, 0);

    ui::ListSelectRow(Public(), 7);
    PublicPage().公开加入专属.加入专属->trigger();
    PublicPage().公开加入专属.加入专属->trigger();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"1|加入专属对接成功", "0|加入失败，您已加入该对接"}));
    EXPECT_TRUE(Joined(code));
    // Neither list is reloaded.
    EXPECT_TRUE(sim_.Requests("yh_zs_lb").empty());
    EXPECT_EQ(sim_.Requests("yh_zs_gk_lb").size(), 1u);

    PublicPage().公开加入专属.刷新->trigger();
    ASSERT_TRUE(Settle([this] { return !Window().WorkersBusy(); }));
    EXPECT_EQ(sim_.Requests("yh_zs_gk_lb").size(), 2u);
    EXPECT_EQ(ui::ListRowCount(Public()), 40);
}

TEST_F(DockingPagesTest, PublicJoinTrimsTheCodeAndSkipsAnEmptyOne) {
    ui::ListAppendRow(Public(), {" \u3000", "空"});
    ui::ListAppendRow(Public(), {"\u3000ZS00 01 ", "有空格"});
    ui::ListSelectRow(Public(), 0);
    PublicPage().公开加入专属.加入专属->trigger();
    EXPECT_TRUE(sim_.Requests("yh_zs_jr").empty());
    ui::ListSelectRow(Public(), 1);
    PublicPage().公开加入专属.加入专属->trigger();
    ASSERT_EQ(sim_.Requests("yh_zs_jr").size(), 1u);
    EXPECT_EQ(sim_.Requests("yh_zs_jr")[0].Value("d"), "ZS00 01");
    EXPECT_EQ(Messages(), std::vector<std::string>{"0|加入失败，对接码不存在"});
}

TEST_F(DockingPagesTest, WindowKeepsServingWhileTheListRequestHangs) {
    sim_.SetHang("yh_zs_lb", true);
    // Runs on the window thread only if the window keeps serving events during the request.
    bool servedMeanwhile = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &Window(), [&] {
        if (sim_.Requests("yh_zs_lb").empty()) return;
        servedMeanwhile = !Window().isEnabled();
        sim_.SetHang("yh_zs_lb", false);
        watcher.stop();
    });
    watcher.start(10);
    Refresh();
    EXPECT_TRUE(servedMeanwhile);
    EXPECT_EQ(ui::ListRowCount(Own()), 2);
}

}  // namespace
}  // namespace lz::test
