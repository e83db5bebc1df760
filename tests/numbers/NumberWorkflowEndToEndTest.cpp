#include <QPushButton>

#include "numbers/DateTimeText.h"
#include "numbers/NotificationSound.h"
#include "numbers/NumberRow.h"
#include "sim/NumberMethods.h"
#include "ui/ReportList.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

class NumberWorkflowEndToEndTest : public WholeWindowFixture {
protected:
    std::string Cell(int row, NumberRow::Column column) {
        return ui::ListCell(Taking().超级列表框_取码_列表框, row, column);
    }
    int Rows() { return ui::ListRowCount(Taking().超级列表框_取码_列表框); }
};

TEST_F(NumberWorkflowEndToEndTest, TakeThreeReceiveTwoCodesGiveUpOneAndReleaseAll) {
    sim_.WithState([](sim::SimState& state) { state.numbers.smsDelay.reset(); });
    ASSERT_TRUE(ShowWithTakeFavourite1001());
    const int soundsBefore = NotificationSoundRequests();

    ui::SetEditText(Taking().编辑框_取号_获取数量, "3");
    Taking().按钮_取号_获取号码->click();
    ASSERT_TRUE(AdvanceUntil([this] { return Rows() == 3 && !Window().WorkersBusy(); }, 60000));
    const QDateTime firstTaken = *ParseDateTimeText(Cell(0, NumberRow::kTakeTime));
    std::vector<std::string> numbers;
    for (int row = 0; row < 3; ++row) numbers.push_back(Cell(row, NumberRow::kNumber));

    const std::string firstSms = sim::VerificationSms("微信", "385172");
    const std::string secondSms = sim::VerificationSms("微信", "902614");
    // One after the other, so that the clipboard ends with the second whatever row the
    // poll pass stands at when the first arrives.
    sim_.WithState([&](sim::SimState& state) { ASSERT_TRUE(sim::InjectSms(state, numbers[0], firstSms)); });
    ASSERT_TRUE(AdvanceUntil([this] { return Cell(0, NumberRow::kCode) == "385172"; }, 60000));
    sim_.WithState([&](sim::SimState& state) { ASSERT_TRUE(sim::InjectSms(state, numbers[1], secondSms)); });
    ASSERT_TRUE(AdvanceUntil(
        [this] {
            return Cell(1, NumberRow::kCode) == "902614" && Cell(2, NumberRow::kStatus) == "没有收到短信" &&
                   !Cell(0, NumberRow::kRegion).empty() && !Cell(2, NumberRow::kRegion).empty();
        },
        60000));

    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");
    EXPECT_EQ(Cell(0, NumberRow::kSms), firstSms);
    EXPECT_EQ(Cell(0, NumberRow::kCode), "385172");
    EXPECT_EQ(Cell(1, NumberRow::kSms), secondSms);
    EXPECT_EQ(ui::ClipboardText(), numbers[1] + secondSms);
    EXPECT_EQ(NotificationSoundRequests(), soundsBefore + 2);
    sim_.WithState([&](sim::SimState& state) {
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(Cell(row, NumberRow::kRegion), state.numbers.Find(numbers[row])->province);
    });

    ASSERT_TRUE(AdvanceUntil([&] { return firstTaken.secsTo(clock_.Now()) >= 590; }, 700000));
    EXPECT_NE(Cell(2, NumberRow::kStatus), "已停止获取原因：600秒内未取到短信");
    EXPECT_GT(sim_.Requests("yh_qm").size(), 90u) << "asked again about every five seconds";
    ASSERT_TRUE(AdvanceUntil(
        [this] { return Cell(2, NumberRow::kStatus) == "已停止获取原因：600秒内未取到短信"; }, 30000));
    EXPECT_GT(firstTaken.secsTo(clock_.Now()), 600);
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");

    Taking().按钮_取号全部释放->click();
    EXPECT_EQ(Rows(), 0);
    std::vector<std::string> released;
    for (const sim::LoggedRequest& request : sim_.Requests("yh_sf")) {
        EXPECT_EQ(request.Value("id"), "1001");
        released.emplace_back(request.Value("phone"));
    }
    EXPECT_EQ(released, numbers);
    sim_.WithState([&](sim::SimState& state) {
        for (const std::string& number : numbers) EXPECT_FALSE(state.numbers.Find(number)->Taken()) << number;
    });
}

}  // namespace
}  // namespace lz::test
