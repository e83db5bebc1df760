#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "catalogue/ProjectListPage.h"
#include "ui/ReportList.h"
#include "window/MainWindowFixture.h"

namespace lz::test {
namespace {

class ProjectListPageTest : public MainWindowFixture {
protected:
    ProjectListPageTest() {
        ActivateWithoutFavourites();
        Window().ShowPage(&ProjectList());
        sim_.ClearRequests();
    }

    ui::ReportList* List() { return ProjectList().超级列表框_项目列表_收短信; }

    std::vector<std::vector<std::string>> Rows() {
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < ui::ListRowCount(List()); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < 5; ++column) cells.push_back(ui::ListCell(List(), row, column));
            rows.push_back(cells);
        }
        return rows;
    }

    int RowOf(const std::string& id) {
        for (int row = 0; row < ui::ListRowCount(List()); ++row) {
            if (ui::ListCell(List(), row, 0) == id) return row;
        }
        return -1;
    }
};

TEST_F(ProjectListPageTest, RefreshListsTheWholeCatalogueWithoutSpacesInNames) {
    AddFavourites({"1002"});
    ProjectList().选择框_已收藏项目列表->setChecked(true);
    std::vector<int> steps;
    QObject::connect(ProjectList().进度条1, &QProgressBar::valueChanged,
                     [&steps](int value) { steps.push_back(value); });

    ProjectList().按钮_项目列表_收短信_刷新->click();

    const auto requests = sim_.Requests("liebiao_xm");
    ASSERT_EQ(requests.size(), 1u);
    const sim::Keys keys = {{"username", kUser}, {"password", kPassword}, {"lx", "1"}, {"ss", ""}};
    EXPECT_EQ(requests[0].keys, keys);
    EXPECT_EQ(ui::ListRowCount(List()), 2100);
    EXPECT_FALSE(ProjectList().选择框_已收藏项目列表->isChecked());
    EXPECT_EQ(steps, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(ProjectList().进度条1->isHidden());

    const auto rows = Rows();
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1001", "微信注册", rows[0][2], "收短信", ""}));
    EXPECT_EQ(rows[1][4], "√");
    EXPECT_EQ(rows[4][3], "发短信");
    EXPECT_TRUE(rows[4][1].find("(发送号码:") != std::string::npos);
    for (const auto& row : rows) ASSERT_EQ(row[1].find(' '), std::string::npos) << row[1];
    EXPECT_TRUE(Messages().empty());
}

struct ReplyCase {
    const char* name;
    const char* reply;
    std::vector<std::vector<std::string>> rows;
};

class CatalogueReplyTest : public ProjectListPageTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(CatalogueReplyTest, FillsOnlyFromRecordsWithFiveFields) {
    sim_.ScriptReply("liebiao_xm", GetParam().reply);
    RefreshProjectList(ProjectList());
    EXPECT_EQ(Rows(), GetParam().rows);
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueReplyTest,
    ::testing::Values(
        ReplyCase{"EmptyReply", "", {}}, ReplyCase{"StatusText", "用户名或密码错误", {}},
        ReplyCase{"FourFieldsSkipped",
                  "1001#c-a#c-1.00#c-1#c+1002#c-b#c-2.00#c-1#c-0",
                  {{"1002", "b", "2.00", "收短信", ""}}},
        ReplyCase{
            "EmptyFlagIsAFavourite", "1001#c-a#c-1.00#c-1#c-#c-x", {{"1001", "a", "1.00", "收短信", "√"}}},
        ReplyCase{
            "AnyFlagButZeroIsAFavourite", "1001#c-a#c-1.00#c-1#c-2", {{"1001", "a", "1.00", "收短信", "√"}}},
        ReplyCase{"SpacesOfBothWidthsVanish",
                  "10 01#c-Apple\u3000ID 注册#c- 1.50 #c-1#c- 0",
                  {{"1001", "AppleID注册", "1.50", "收短信", ""}}},
        ReplyCase{"SendKindByItsNumbers",
                  "1005#c-抖音验证(发送号码:1069001#1069002)#c-1.20#c-2#c-0#c+1006#c-发送测试#c-1#c-1#c-0",
                  {{"1005", "抖音验证(发送号码:1069001#1069002)", "1.20", "发短信", ""},
                   {"1006", "发送测试", "1", "收短信", ""}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProjectListPageTest, SearchSendsTheBoxAsTypedAndAsksOnlyWhenItIsEmpty) {
    ProjectList().编辑框_项目列表_收短信_搜索项目->setText("");
    ProjectList().按钮_项目列表_收短信_搜索->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"请输入搜索内容"});
    EXPECT_EQ(ui::MessageBox::Shown()[0].icon, ui::Icon::Question);
    EXPECT_TRUE(sim_.Requests("liebiao_xm").empty());

    ProjectList().编辑框_项目列表_收短信_搜索项目->setText("   ");
    ProjectList().按钮_项目列表_收短信_搜索->click();
    ProjectList().编辑框_项目列表_收短信_搜索项目->setText("Apple");
    ProjectList().按钮_项目列表_收短信_搜索->click();
    const auto requests = sim_.Requests("liebiao_xm");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Value("ss"), "   ");
    EXPECT_EQ(requests[1].Value("ss"), "Apple");
    ASSERT_GT(ui::ListRowCount(List()), 0);
    for (int row = 0; row < ui::ListRowCount(List()); ++row) {
        EXPECT_EQ(ui::ListCell(List(), row, 1).rfind("AppleID", 0), 0u);
    }
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ProjectListPageTest, TickingShowsTheFavouritesAndUntickingTheCatalogue) {
    AddFavourites({"1003", "1001"});
    ProjectList().选择框_已收藏项目列表->click();
    ASSERT_EQ(sim_.Requests("xiangmu_ysc").size(), 1u);
    EXPECT_EQ(sim_.Requests("xiangmu_ysc")[0].keys.size(), 2u);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1003");
    EXPECT_EQ(rows[1][0], "1001");
    for (const auto& row : rows) EXPECT_EQ(row[4], "√");
    EXPECT_TRUE(ProjectList().选择框_已收藏项目列表->isChecked());

    ProjectList().选择框_已收藏项目列表->click();
    EXPECT_EQ(sim_.Requests("liebiao_xm").size(), 1u);
    EXPECT_EQ(ui::ListRowCount(List()), 2100);
}

TEST_F(ProjectListPageTest, FavouritesNeedThreeFields) {
    sim_.ScriptReply("xiangmu_ysc", "1001#c-a#c+1002#c-b#c-0.50#c+1003#c-c d#c-0.60#c-1");
    ProjectList().选择框_已收藏项目列表->click();
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"1002", "b", "0.50", "收短信", "√"},
                                                             {"1003", "cd", "0.60", "收短信", "√"}}));
}

TEST_F(ProjectListPageTest, AddingAFavouriteRoundTripsThroughTheServer) {
    RefreshProjectList(ProjectList());
    const int row = RowOf("1013");
    ui::ListSelectRow(List(), row);
    ProjectList().短信收藏项目.收藏->trigger();

    const auto requests = sim_.Requests("xiangmu_shouchan");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Value("id"),
              "1013#c-" + ui::ListCell(List(), row, 1) + "#c-" + ui::ListCell(List(), row, 2));
    EXPECT_EQ(ui::ListCell(List(), row, 4), "√");
    EXPECT_TRUE(sim_.WithState([](sim::SimState& state) { return state.favourites.Has(kUser, "1013"); }));
    EXPECT_TRUE(Messages().empty());

    // A second time the server refuses, and says so.
    ui::ListSetCell(List(), row, 4, "");
    ProjectList().短信收藏项目.收藏->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"该项目已收藏"});
    EXPECT_EQ(ui::ListCell(List(), row, 4), "");
}

TEST_F(ProjectListPageTest, RemovingAFavouriteDropsItsRowOnlyOnSuccess) {
    AddFavourites({"1001", "1002"});
    ProjectList().选择框_已收藏项目列表->click();
    ui::ListSelectRow(List(), RowOf("1002"));
    ProjectList().取消收藏项目.取消收藏->trigger();
    ASSERT_EQ(sim_.Requests("xiangmu_qxsc").size(), 1u);
    EXPECT_EQ(sim_.Requests("xiangmu_qxsc")[0].Value("id"), "1002");
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(RowOf("1002"), -1);

    sim_.ScriptReply("xiangmu_qxsc", "取消失败");
    ui::ListSelectRow(List(), RowOf("1001"));
    ProjectList().取消收藏项目.取消收藏->trigger();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(ProjectList().进度条1->isHidden());
}

TEST_F(ProjectListPageTest, RemovingBelowProjectOneThousandSendsNothing) {
    ui::ListAppendRow(List(), {"999", "x", "1", "收短信", "√"});
    ui::ListSelectRow(List(), 0);
    RemoveFavouriteProject(ProjectList());
    EXPECT_TRUE(sim_.Requests("xiangmu_qxsc").empty());
    EXPECT_EQ(ui::ListRowCount(List()), 1);
}

TEST_F(ProjectListPageTest, TheWindowKeepsServingEventsWhileTheCatalogueRequestHangs) {
    sim_.SetHang("liebiao_xm", true);
    bool sawBusyWindow = false;
    // Fires only while the window thread keeps processing events during the request.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (sim_.Requests("liebiao_xm").empty()) return;
        watcher.stop();
        sawBusyWindow = !Window().isEnabled() && ProjectList().进度条1->isVisible() &&
                        ProjectList().进度条1->value() == 100;
        sim_.SetHang("liebiao_xm", false);
    });
    watcher.start(1);
    ProjectList().按钮_项目列表_收短信_刷新->click();
    EXPECT_TRUE(sawBusyWindow);
    EXPECT_EQ(ui::ListRowCount(List()), 2100);
    EXPECT_TRUE(Window().isEnabled());
}

}  // namespace
}  // namespace lz::test
