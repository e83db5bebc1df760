#include <QAction>
#include <QLabel>

#include "NumberPageFixture.h"

namespace lz::test {
namespace {

using NumberReleaseTest = NumberPageFixture;

std::vector<std::string> Ids(const std::vector<sim::LoggedRequest>& requests) {
    std::vector<std::string> ids;
    for (const sim::LoggedRequest& request : requests) ids.emplace_back(request.Value("id"));
    return ids;
}

TEST_F(NumberReleaseTest, EveryNumberIsReleasedUnderTheProjectItWasTakenFor) {
    const std::string first = SimTake("1001");
    const std::string second = SimTake("1001");
    AddRow(first, "", TakenBefore(clock_.Now(), 5), "1001");
    AddRow(second, "", TakenBefore(clock_.Now(), 5), "1001");
    SelectTakeProject("1002");

    Taking().按钮_取号全部释放->click();

    ASSERT_EQ(ui::MessageBox::Shown().size(), 1u);
    const ui::ShownMessage question = ui::MessageBox::Shown()[0];
    EXPECT_EQ(question.text, "释放号码");
    EXPECT_EQ(question.title, "信息：");
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(question.icon, ui::Icon::None);
    EXPECT_EQ(Phones("yh_sf"), (std::vector<std::string>{first, second}));
    EXPECT_EQ(Ids(Requests("yh_sf")), (std::vector<std::string>{"1001", "1001"}));
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(ui::LabelText(Taking().透明标签_取号_状态提示), "");
    EXPECT_TRUE(Taking().按钮_取号_获取号码->isEnabled());
    sim_.WithState([&](sim::SimState& state) {
        EXPECT_FALSE(state.numbers.Find(first)->Taken());
        EXPECT_FALSE(state.numbers.Find(second)->Taken());
    });
}

TEST_F(NumberReleaseTest, NoToTheBlacklistQuestionChangesNothing) {
    AddRow(SimTake(), "", TakenBefore(clock_.Now(), 5));
    ui::MessageBox::SetNextAnswer(ui::Answer::No);

    Taking().按钮_取号_全部加黑->click();

    EXPECT_EQ(Messages(), std::vector<std::string>{"拉黑号码"});
    EXPECT_TRUE(sim_.Requests().empty());
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(Taking().按钮_取号_全部加黑->isEnabled());
}

TEST_F(NumberReleaseTest, BlacklistingTheListBarsEveryNumber) {
    const std::string number = SimTake();
    AddRow(number, "", TakenBefore(clock_.Now(), 5));
    Taking().按钮_取号_全部加黑->click();
    EXPECT_EQ(Phones("yh_lh"), std::vector<std::string>{number});
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(sim_.WithState([&](sim::SimState& state) { return state.numbers.Find(number)->barred; }));
}

TEST_F(NumberReleaseTest, RowsGoWhateverTheServerAnswers) {
    sim_.ScriptReply("yh_sf", "0|失败", 200, -1);
    AddRow("13800000001", "", "", "1001");
    AddRow("13800000002", "", "", "1001");
    Taking().按钮_取号全部释放->click();
    EXPECT_EQ(Requests("yh_sf").size(), 2u);
    EXPECT_EQ(Messages(), std::vector<std::string>{"释放号码"});
    EXPECT_EQ(Rows(), 0);
}

TEST_F(NumberReleaseTest, EmptyListOnlyTogglesWithoutRequests) {
    Taking().按钮_取号全部释放->click();
    EXPECT_TRUE(sim_.Requests().empty());
    EXPECT_TRUE(Taking().按钮_取号全部释放->isEnabled());
}

TEST_F(NumberReleaseTest, BulkTakeReleasesTheListTwoHundredMillisecondsApartFirst) {
    const std::string first = SimTake();
    const std::string second = SimTake();
    AddRow(first, "", TakenBefore(clock_.Now(), 5));
    AddRow(second, "", TakenBefore(clock_.Now(), 5));
    ui::SetEditText(Taking().编辑框_取号_获取数量, "1");
    Taking().按钮_取号_获取号码->click();

    ASSERT_TRUE(clock_.WaitForSleepers(1));
    EXPECT_EQ(clock_.NextWakeIn(), 200);
    EXPECT_EQ(Phones("yh_sf"), std::vector<std::string>{first});
    EXPECT_EQ(ui::LabelText(Taking().透明标签_取号_状态提示), "正在释放当前列表手机号码中请稍候..");
    EXPECT_EQ(Step(), 200);
    EXPECT_EQ(Phones("yh_sf"), (std::vector<std::string>{first, second}));
    EXPECT_TRUE(Requests("yh_qh").empty());
    EXPECT_EQ(Step(), 500);
    EXPECT_EQ(Requests("yh_qh").size(), 1u);
    EXPECT_TRUE(Messages().empty()) << "a take releases without asking";
    EXPECT_EQ(ui::LabelText(Taking().透明标签_取号_状态提示), "");
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0)[0], "1");
}

TEST_F(NumberReleaseTest, SingleReleaseAndBlacklistTakeTheSelectedRowOnly) {
    const std::string kept = SimTake("1001");
    const std::string released = SimTake("1002");
    const std::string barred = SimTake("1001");
    AddRow(kept, "", "", "1001");
    AddRow(released, "", "", "1002");
    AddRow(barred, "", "", "1001");

    ui::ListSelectRow(List(), 1);
    Taking().取号功能.释放号码->trigger();
    ui::ListSelectRow(List(), 1);
    Taking().取号功能.拉黑号码->trigger();

    EXPECT_EQ(Messages(), (std::vector<std::string>{"释放号码", "拉黑号码"}));
    ASSERT_EQ(Requests("yh_sf").size(), 1u);
    EXPECT_EQ(Requests("yh_sf")[0].Value("id"), "1002");
    EXPECT_EQ(Requests("yh_sf")[0].Value("phone"), released);
    ASSERT_EQ(Requests("yh_lh").size(), 1u);
    EXPECT_EQ(Requests("yh_lh")[0].Value("id"), "1001");
    EXPECT_EQ(Requests("yh_lh")[0].Value("phone"), barred);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, NumberRow::kNumber), kept);
}

TEST_F(NumberReleaseTest, SingleReleaseWithoutSelectionSendsEmptyKeysAndRemovesNothing) {
    AddRow("13800000001");
    ui::MessageBox::SetNextAnswer(ui::Answer::Yes);
    Taking().取号功能.释放号码->trigger();
    ASSERT_EQ(Requests("yh_sf").size(), 1u);
    EXPECT_EQ(Requests("yh_sf")[0].Value("id"), "");
    EXPECT_EQ(Requests("yh_sf")[0].Value("phone"), "");
    EXPECT_EQ(Rows(), 1);

    ui::MessageBox::SetNextAnswer(ui::Answer::No);
    ui::ListSelectRow(List(), 0);
    Taking().取号功能.拉黑号码->trigger();
    EXPECT_TRUE(Requests("yh_lh").empty());
    EXPECT_EQ(Rows(), 1);
}

}  // namespace
}  // namespace lz::test
