#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "NumberPageFixture.h"

namespace lz::test {
namespace {

using NumberTakingTest = NumberPageFixture;

struct CountCase {
    const char* name;
    const char* count;
    std::vector<std::string> messages;
    int rowsAfter;
    size_t releases;
};

TEST_F(NumberTakingTest, TakeCountDecidesWhatHappensToTheList) {
    const std::vector<CountCase> cases = {
        {"eleven: only the message", "11", {"一次最多只能取10个号码"}, 2, 0},
        {"zero: released and emptied", "0", {}, 0, 2},
        {"no digits: like zero", "abc", {}, 0, 2},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ListDeleteAll(List());
        AddRow(SimTake(), "", TakenBefore(clock_.Now(), 1));
        AddRow(SimTake(), "", TakenBefore(clock_.Now(), 1));
        sim_.ClearRequests();
        ui::MessageBox::ClearShown();

        ClickTake(c.count);

        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Rows(), c.rowsAfter);
        EXPECT_EQ(Requests("yh_sf").size(), c.releases);
        EXPECT_TRUE(Requests("yh_qh").empty());
        EXPECT_TRUE(Taking().按钮_取号_获取号码->isEnabled());
    }
}

TEST_F(NumberTakingTest, FailureAfterASuccessIsSilentAndTheRunGoesOn) {
    sim_.ScriptReply("yh_qh", "1|13800000001");
    sim_.ScriptReply("yh_qh", "0|暂无可用号码");
    sim_.ScriptReply("yh_qh", "1|13800000002");
    const QDateTime takeMoment = clock_.Now();
    const std::string takeTime = DateTimeText(takeMoment);

    ClickTake("3");

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Requests("yh_qh").size(), 3u);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"1", "13800000001", "", "", "", "", takeTime, "1001"}));
    EXPECT_EQ(ui::ListCellMoment(List(), 0, NumberRow::kTakeTime), takeMoment);
    EXPECT_EQ(Row(1)[0], "2");
    EXPECT_EQ(Row(1)[1], "13800000002");
    EXPECT_EQ(Row(1)[7], "1001");
    // Every attempt, the last one too, is followed by its pause.
    EXPECT_EQ(clock_.Now(), QDateTime(QDate(2026, 12, 14), QTime(9, 0, 1, 500)));
}

TEST_F(NumberTakingTest, FirstRefusalIsShownWithoutItsStatusAndEndsTheRun) {
    sim_.ScriptReply("yh_qh", "0|余额不足，请先充值", 200, -1);
    ClickTake("3");
    EXPECT_EQ(Messages(), std::vector<std::string>{"余额不足，请先充值"});
    EXPECT_EQ(Requests("yh_qh").size(), 1u);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(NumberTakingTest, UnreachableServerLeavesAnEmptyListAndNoMessage) {
    sim_.ScriptRawReply("yh_qh", "", 200, -1);
    ClickTake("2");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Requests("yh_qh").size(), 2u);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(NumberTakingTest, FiltersAndLoopFlagGoIntoTheRequestInOrder) {
    ui::SetEditText(Taking().编辑框_取号_指定, "13912345678");
    ui::ComboSelect(Taking().组合框_运营商, 2);  // 联通
    ui::ComboSelect(Taking().组合框_地区, 2);    // 上海
    ui::ComboSelect(Taking().组合框_卡型, 2);    // 实卡
    Taking().选择框_取号_不过滤->click();
    ClickTake("1");

    Taking().选择框_取号_不过滤->click();
    for (QComboBox* filter : {Taking().组合框_运营商, Taking().组合框_地区, Taking().组合框_卡型})
        ui::ComboSelect(filter, 0);
    ClickTake("1");

    const std::vector<sim::LoggedRequest> takes = Requests("yh_qh");
    ASSERT_EQ(takes.size(), 2u);
    const sim::Keys filtered = {{"username", kUser}, {"password", kPassword}, {"id", "1001"},
                                {"operator", "2"},   {"region", "上海"},      {"card", "2"},
                                {"loop", "2"}};
    const sim::Keys defaults = {{"username", kUser}, {"password", kPassword}, {"id", "1001"},
                                {"operator", ""},    {"region", ""},          {"card", ""},
                                {"loop", "1"}};
    EXPECT_EQ(takes[0].keys, filtered);
    EXPECT_EQ(takes[1].keys, defaults);
    EXPECT_EQ(ui::EditText(Taking().编辑框_取号_指定), "");
    EXPECT_EQ(Rows(), 1);
}

TEST_F(NumberTakingTest, ProjectThousandTakesAndPollsButOpensNoMenuWhileDoubleClickCopies) {
    sim_.WithState([](sim::SimState& state) {
        state.projects["1000"] = sim::Project{"1000", "测试项目", "1.00"};
    });
    SelectTakeProject("1000");
    ClickTake("1");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Requests("yh_qh").at(0).Value("id"), "1000");

    StartLoop(CodePollWorker);
    FinishPollPass();
    ASSERT_EQ(Requests("yh_qm").size(), 1u);
    EXPECT_EQ(Requests("yh_qm")[0].Value("id"), "1000");

    ui::ReportList* list = List();
    list->resize(600, 300);
    const QPoint rowCentre = list->RowRect(0).center();
    QMenu* menu = Taking().取号功能.menu;
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, rowCentre);
    EXPECT_FALSE(menu->isVisible());

    ui::SetClipboardText("before");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre);
    EXPECT_EQ(ui::ClipboardText(), Cell(0, NumberRow::kNumber));

    ui::ListSetCell(list, 0, NumberRow::kCode, "4821");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre);
    EXPECT_EQ(ui::ClipboardText(), "4821");

    SelectTakeProject("1001");
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, rowCentre);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(NumberTakingTest, ChangingTheFavouriteMovesPollsAndReuseButNotReleases) {
    ClickTake("1");
    ASSERT_EQ(Rows(), 1);
    const std::string number = Cell(0, NumberRow::kNumber);
    SelectTakeProject("1002");

    StartLoop(CodePollWorker);
    FinishPollPass();
    ASSERT_EQ(Requests("yh_qm").size(), 1u);
    EXPECT_EQ(Requests("yh_qm")[0].Value("id"), "1002");

    ui::ListSelectRow(List(), 0);
    Taking().取号功能.再次使用号码->trigger();
    ASSERT_EQ(Requests("yh_qh").size(), 2u);
    EXPECT_EQ(Requests("yh_qh")[1].Value("id"), "1002");
    EXPECT_EQ(Requests("yh_qh")[1].Value("phone"), number);
    EXPECT_EQ(Cell(0, NumberRow::kProjectId), "1001");

    Taking().取号功能.释放号码->trigger();
    ASSERT_EQ(Requests("yh_sf").size(), 1u);
    EXPECT_EQ(Requests("yh_sf")[0].Value("id"), "1001");
    EXPECT_EQ(Requests("yh_sf")[0].Value("phone"), number);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(NumberTakingTest, ReuseWaitsAgainWithANewTakeTimeButKeepsTheOldCodeAndSms) {
    const std::string number = SimTake();
    AddRow(number, "短信已达到", TakenBefore(clock_.Now(), 700));
    ui::ListSetCell(List(), 0, NumberRow::kCode, "482193");
    ui::ListSetCell(List(), 0, NumberRow::kSms, "【抖音】您的验证码为482193。");
    ui::ListSelectRow(List(), 0);

    Taking().取号功能.再次使用号码->trigger();

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Row(0),
              (std::vector<std::string>{"1", number, "", "482193", "没有收到短信",
                                        "【抖音】您的验证码为482193。", DateTimeText(clock_.Now()), "1001"}));
    EXPECT_EQ(ui::ListCellMoment(List(), 0, NumberRow::kTakeTime), clock_.Now());
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(NumberTakingTest, ReuseOfANumberATakeIsReleasingTakesNothingAgain) {
    const std::string reused = SimTake();
    AddRow(reused, "短信已达到", TakenBefore(clock_.Now(), 700));
    ui::ListSelectRow(List(), 0);
    // A take of one number begins: it releases the listed number and waits between numbers.
    ui::SetEditText(Taking().编辑框_取号_获取数量, "1");
    Taking().按钮_取号_获取号码->click();
    ASSERT_TRUE(clock_.WaitForSleepers(1));
    ASSERT_EQ(Phones("yh_sf"), std::vector<std::string>{reused});

    // The number is on its way back: taking it again now would race its release.
    Taking().取号功能.再次使用号码->trigger();
    EXPECT_TRUE(Requests("yh_qh").empty());
    FinishTake();

    const std::vector<std::string> phones = Phones("yh_qh");
    ASSERT_EQ(phones.size(), 1u);
    EXPECT_EQ(phones[0], "") << "only the take's own request";
    ASSERT_EQ(Rows(), 1);
    EXPECT_NE(Cell(0, NumberRow::kNumber), reused);
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "");
    EXPECT_EQ(Phones("yh_sf"), std::vector<std::string>{reused});
    EXPECT_FALSE(sim_.WithState([&](sim::SimState& state) { return state.numbers.Find(reused)->Taken(); }));
}

TEST_F(NumberTakingTest, RefusedReuseShowsTheReasonAndKeepsTheRow) {
    AddRow("13800000009", "短信已达到", TakenBefore(clock_.Now(), 30));
    const std::vector<std::string> before = Row(0);
    ui::ListSelectRow(List(), 0);
    Taking().取号功能.再次使用号码->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"号码不存在"});
    EXPECT_EQ(Row(0), before);
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(NumberTakingTest, SpecifiedTakeReleasesTheListFirstThenAddsTheNumber) {
    const std::string old = SimTake();
    AddRow(old, "", TakenBefore(clock_.Now(), 10));
    const std::string wanted =
        sim_.WithState([](sim::SimState& state) { return state.numbers.numbers.back().number; });
    ui::SetEditText(Taking().编辑框_取号_指定, wanted);

    Taking().按钮_取号_指定->click();

    EXPECT_EQ(Phones("yh_sf"), std::vector<std::string>{old});
    ASSERT_EQ(Requests("yh_qh").size(), 1u);
    EXPECT_EQ(Requests("yh_qh")[0].keys,
              (sim::Keys{{"username", kUser}, {"password", kPassword}, {"id", "1001"}, {"phone", wanted}}));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0)[0], "1");
    EXPECT_EQ(Row(0)[1], wanted);
    EXPECT_EQ(ui::EditText(Taking().编辑框_取号_指定), wanted);
    EXPECT_TRUE(Taking().按钮_取号_指定->isEnabled());
}

TEST_F(NumberTakingTest, SpecifiedTakeNeedsANumberAndAProject) {
    Taking().按钮_取号_指定->click();
    SelectTakeProject("999");
    ui::SetEditText(Taking().编辑框_取号_指定, "13800000001");
    Taking().按钮_取号_指定->click();
    EXPECT_TRUE(sim_.Requests().empty());
    EXPECT_TRUE(Taking().按钮_取号_指定->isEnabled());
}

TEST_F(NumberTakingTest, CopyActionsPutOneCellOfTheSelectedRowOnTheClipboard) {
    AddRow("13800000001");
    AddRow("13800000002");
    ui::ListSetCell(List(), 1, NumberRow::kCode, "7788");
    ui::ListSetCell(List(), 1, NumberRow::kSms, "【快手】验证码7788");
    ui::ListSelectRow(List(), 1);
    const auto& menu = Taking().取号功能;
    const std::vector<std::pair<QAction*, std::string>> cases = {{menu.复制手机号码, "13800000002"},
                                                                 {menu.复制验证码, "7788"},
                                                                 {menu.复制短信内容, "【快手】验证码7788"}};
    for (const auto& [action, expected] : cases) {
        ui::SetClipboardText("before");
        action->trigger();
        EXPECT_EQ(ui::ClipboardText(), expected) << ui::S(action->text());
    }

    ui::ListSelectRow(List(), 0);
    ui::SetClipboardText("before");
    menu.复制验证码->trigger();
    EXPECT_EQ(ui::ClipboardText(), "") << "an empty cell empties the clipboard";

    SelectTakeProject("1000");
    ui::SetClipboardText("before");
    menu.复制手机号码->trigger();
    EXPECT_EQ(ui::ClipboardText(), "before") << "project 1000 copies nothing";
}

TEST_F(NumberTakingTest, CopyAllSkipsEmptyNumbers) {
    ui::SetClipboardText("before");
    Taking().取号功能.复制全部手机号码->trigger();
    EXPECT_EQ(ui::ClipboardText(), "before") << "an empty list copies nothing";

    AddRow("13800000001");
    AddRow("");
    AddRow("13800000003");
    Taking().取号功能.复制全部手机号码->trigger();
    EXPECT_EQ(ui::ClipboardText(), "13800000001\r\n13800000003\r\n");
}

TEST_F(NumberTakingTest, TickingTheBoxDuringATakeChangesTheLoopOfLaterAttempts) {
    Taking().TakeLoopFlag().Set("1");  // as the first activation leaves it
    ui::SetEditText(Taking().编辑框_取号_获取数量, "2");
    Taking().按钮_取号_获取号码->click();
    ASSERT_TRUE(clock_.WaitForSleepers(1));
    ASSERT_EQ(Requests("yh_qh").size(), 1u);

    Taking().选择框_取号_不过滤->click();
    FinishTake();

    const std::vector<sim::LoggedRequest> takes = Requests("yh_qh");
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_EQ(takes[0].Value("loop"), "1");
    EXPECT_EQ(takes[1].Value("loop"), "2");
}

TEST_F(NumberTakingTest, LoopFlagFollowsTheCheckBox) {
    QCheckBox* box = Taking().选择框_取号_不过滤;
    box->click();
    EXPECT_EQ(Taking().TakeLoopFlag().Get(), "2");
    box->click();
    EXPECT_EQ(Taking().TakeLoopFlag().Get(), "1");
}

}  // namespace
}  // namespace lz::test
