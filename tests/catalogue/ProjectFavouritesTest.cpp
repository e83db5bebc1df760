#include <QLineEdit>
#include <QPushButton>

#include "catalogue/ProjectFavourites.h"
#include "window/MainWindowFixture.h"

namespace lz::test {
namespace {

using Items = std::vector<std::string>;

// Unless a test shows the window, no first activation runs beside it: the test starts
// every fill itself, on the window thread.
class ProjectFavouritesTest : public MainWindowFixture {
protected:
    ProjectFavouritesTest() {
        sim_.WithState([](sim::SimState& state) {
            state.projects["1001"] = {"1001", "微信 注册", "0.50"};
            state.projects["1002"] = {"1002", "QQ 登录", "0.60"};
            state.projects["1003"] = {"1003", "淘宝 找回密码", "0.70"};
            state.projects["1005"] = {"1005", "抖音 注销验证(发送号码:1069001#1069002)", "1.20"};
            state.projects["1015"] = {"1015", "快手 上行验证(发送号码:1069003)", "1.30"};
        });
    }

    QComboBox* TakeProjects() { return Taking().组合框_取号_项目列表; }
    QComboBox* SendProjects() { return PageOf<SendPage>(Window()).组合框_发短信_项目列表; }
    QComboBox* Senders() { return PageOf<SendPage>(Window()).组合框_发送号码; }

    static constexpr const char* kLabel1001 = "[1001]微信注册 - {价格}：0.50";
    static constexpr const char* kLabel1002 = "[1002]QQ登录 - {价格}：0.60";
    static constexpr const char* kLabel1003 = "[1003]淘宝找回密码 - {价格}：0.70";
    static constexpr const char* kLabel1005 = "[1005]抖音注销验证 - {价格}：1.20 - (发短信)";
    static constexpr const char* kLabel1015 = "[1015]快手上行验证 - {价格}：1.30 - (发短信)";
};

TEST_F(ProjectFavouritesTest, FirstActivationListsTheFavouritesNewestFirstOnBothPages) {
    AddFavourites({"1001", "1002", "1005", "1003", "1015"});
    Activate();
    EXPECT_EQ(DropDownItems(TakeProjects()), (Items{kLabel1003, kLabel1002, kLabel1001}));
    EXPECT_EQ(DropDownItems(SendProjects()), (Items{kLabel1015, kLabel1005}));
    EXPECT_EQ(DropDownItems(Senders()), (Items{"1069003", "1069001", "1069002"}));
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_EQ(TakeProjects()->currentIndex(), 0);
    EXPECT_EQ(SendProjects()->currentIndex(), 0);
    EXPECT_EQ(Senders()->currentIndex(), 0);
    EXPECT_EQ(PageOf<SendPage>(Window()).SendProjectLines().Get(),
              "快手上行验证(发送号码:1069003)\r\n抖音注销验证(发送号码:1069001#1069002)\r\n");

    const auto requests = sim_.Requests("xiangmu_ysc");
    ASSERT_EQ(requests.size(), 2u);
    std::set<std::string> extraKeys;
    for (const auto& request : requests)
        extraKeys.insert(request.keys.size() == 3 ? request.keys[2].first : "");
    EXPECT_EQ(extraKeys, (std::set<std::string>{"", "l"}));

    // 刷新 runs the filler again on a thread of its own.
    sim_.WithState([](sim::SimState& state) { state.favourites.Remove(kUser, "1003"); });
    Taking().按钮_取号刷新->click();
    ASSERT_TRUE(Settle([this] { return !Window().WorkersBusy(); }));
    EXPECT_EQ(DropDownItems(TakeProjects()), (Items{kLabel1002, kLabel1001}));
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(Messages().empty());
}

struct PlaceholderCase {
    const char* name;
    const char* reply;
};

class PlaceholderTest : public ProjectFavouritesTest,
                        public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(PlaceholderTest, NoUsableRecordGivesThePlaceholderAndNoMessage) {
    Taking().编辑框1->setText("微信");
    PageOf<SendPage>(Window()).编辑框3->setText("抖音");
    for (const char* method : {"xiangmu_ysc", "xiangmu_ysc", "liebiao_xm", "liebiao_xm"}) {
        sim_.ScriptReply(method, GetParam().reply);
    }
    FillTakeFavourites(Window(), Taking().ProjectControls());
    EXPECT_EQ(DropDownItems(TakeProjects()), Items{kNoTakeFavourites});
    FillSendFavourites(Window(), PageOf<SendPage>(Window()).ProjectControls());
    EXPECT_EQ(DropDownItems(SendProjects()), Items{kNoSendProjects});
    SearchTakeProjects(Window(), Taking().ProjectControls());
    EXPECT_EQ(DropDownItems(TakeProjects()), Items{"未搜索到相关项目"});
    SearchSendProjects(Window(), PageOf<SendPage>(Window()).ProjectControls());
    EXPECT_EQ(DropDownItems(SendProjects()), Items{kNoSendProjects});
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Window().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceholderTest,
                         ::testing::Values(PlaceholderCase{"EmptyReply", ""},
                                           PlaceholderCase{"ShortRecords", "1001#c-微信#c+1002"},
                                           PlaceholderCase{"StatusText", "用户名或密码错误"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ProjectFavouritesTest, TakeSearchListsReceiveProjectsInReplyOrder) {
    sim_.ScriptReply("liebiao_xm",
                     "1001#c-微信 注册#c-0.50#c-1#c-0#c+1002#c-QQ 登录#c-0.60#c-1#c-0#c+"
                     "1004#c-发送测试#c-0.10#c-1#c-0#c+1005#c-抖音(发送号码:1069001)#c-1.20#c-2#c-0#c+"
                     "1003#c-淘宝 找回密码#c-0.70#c-1#c-1#c+1006#c-短#c-1#c-1");
    Taking().编辑框1->setText(" 10\u30000 ");
    Taking().按钮->click();

    ASSERT_EQ(sim_.Requests("liebiao_xm").size(), 1u);
    EXPECT_EQ(sim_.Requests("liebiao_xm")[0].Value("lx"), "1");
    EXPECT_EQ(sim_.Requests("liebiao_xm")[0].Value("ss"), "100");
    EXPECT_EQ(DropDownItems(TakeProjects()), (Items{kLabel1001, kLabel1002, kLabel1003}));
    EXPECT_EQ(TakeProjects()->currentIndex(), 0);
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(ProjectFavouritesTest, DropDownSearchesTreatABoxOfSpacesAsEmpty) {
    FillTakeFavourites(Window(), Taking().ProjectControls());
    for (QLineEdit* box : {Taking().编辑框1, PageOf<SendPage>(Window()).编辑框3}) box->setText(" \u3000 ");
    Taking().按钮->click();
    PageOf<SendPage>(Window()).按钮4->click();
    EXPECT_EQ(Messages(), (Items{"请输入项目ID或关键字", "请输入项目ID或关键字"}));
    EXPECT_TRUE(sim_.Requests("liebiao_xm").empty());
    EXPECT_EQ(DropDownItems(TakeProjects()), Items{kNoTakeFavourites});
}

TEST_F(ProjectFavouritesTest, SendProjectWithoutTheOpeningMarkerHasAnEmptyDisplayName) {
    sim_.ScriptReply("xiangmu_ysc",
                     "1025#c-X 验证(发送号码:106901#106902)#c-1.00#c-2#c+1001#c-微信#c-0.50#c-1#c+"
                     "1035#c-发送号码:106903)#c-2.00#c-2");
    FillSendFavourites(Window(), PageOf<SendPage>(Window()).ProjectControls());
    EXPECT_EQ(DropDownItems(SendProjects()),
              (Items{"[1035] - {价格}：2.00 - (发短信)", "[1025]X验证 - {价格}：1.00 - (发短信)"}));
    EXPECT_EQ(PageOf<SendPage>(Window()).SendProjectLines().Get(),
              "发送号码:106903)\r\nX验证(发送号码:106901#106902)\r\n");
    EXPECT_EQ(DropDownItems(Senders()), (Items{"106903", "106901", "106902"}));
}

TEST_F(ProjectFavouritesTest, SendSearchThatFindsNothingKeepsTheEarlierSenderNumbers) {
    sim_.ScriptReply("liebiao_xm",
                     "1015#c-快手 上行验证(发送号码:1069003)#c-1.30#c-2#c-0#c+1001#c-微信#c-0.50#c-1#c-0#c+"
                     "1005#c-抖音 注销验证(发送号码:1069001#1069002)#c-1.20#c-2#c-1");
    PageOf<SendPage>(Window()).编辑框3->setText("验证");
    PageOf<SendPage>(Window()).按钮4->click();
    EXPECT_EQ(DropDownItems(SendProjects()), (Items{kLabel1015, kLabel1005}));
    const Items senders = {"1069003", "1069001", "1069002"};
    EXPECT_EQ(DropDownItems(Senders()), senders);

    sim_.ScriptReply("liebiao_xm", "");
    PageOf<SendPage>(Window()).编辑框3->setText("没有的项目");
    PageOf<SendPage>(Window()).按钮4->click();
    EXPECT_EQ(DropDownItems(SendProjects()), Items{kNoSendProjects});
    EXPECT_EQ(DropDownItems(Senders()), senders);
    EXPECT_EQ(PageOf<SendPage>(Window()).SendProjectLines().Get(), "");
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace lz::test
