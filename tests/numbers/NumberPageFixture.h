#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "numbers/AttributionWorker.h"
#include "numbers/CodePollWorker.h"
#include "numbers/DateTimeText.h"
#include "numbers/NumberList.h"
#include "numbers/NumberRow.h"
#include "numbers/RegionDropDowns.h"
#include "sim/NumberMethods.h"
#include "support/WaitUntil.h"
#include "ui/ReportList.h"
#include "window/MainWindowFixture.h"

namespace lz::test {

// The 取号 page of a window that is built but not shown, so that no background loop runs
// unless a test starts it: every worker pause then waits for the test clock, and a test
// steps through a loop one pause at a time.
class NumberPageFixture : public MainWindowFixture {
protected:
    NumberPageFixture() {
        sim_.WithState([](sim::SimState& state) { state.numbers.smsDelay.reset(); });
        FillRegionDropDown(Taking().组合框_地区);
        SelectTakeProject("1001");
    }

    ui::ReportList* List() { return Taking().超级列表框_取码_列表框; }

    // Makes the favourite with this ID the only, selected entry of the 取号 drop-down.
    void SelectTakeProject(const std::string& id) {
        QComboBox* favourites = Taking().组合框_取号_项目列表;
        ui::ComboClear(favourites);
        ui::ComboAdd(favourites, "[" + id + "]测试项目" + id + " - {价格}：1.50");
        ui::ComboSelect(favourites, 0);
    }

    std::vector<std::string> Row(int row) {
        std::vector<std::string> cells;
        for (int column = 0; column < 8; ++column) cells.push_back(ui::ListCell(List(), row, column));
        return cells;
    }
    std::string Cell(int row, NumberRow::Column column) { return ui::ListCell(List(), row, column); }
    int Rows() { return ui::ListRowCount(List()); }

    // A row as a take leaves it: the take time carries the moment its text names.
    int AddRow(const std::string& number, const std::string& status = "", const std::string& takeTime = "",
               const std::string& projectId = "1001") {
        const std::string sequence = std::to_string(Rows() + 1);
        std::optional<ui::CellMoment> taken;
        if (const std::optional<QDateTime> moment = ParseDateTimeText(takeTime))
            taken = ui::CellMoment{NumberRow::kTakeTime, *moment};
        return ui::ListAppendRow(List(), {sequence, number, "", "", status, "", takeTime, projectId}, taken,
                                 NewTakeId());
    }

    // A number really taken from the simulator's pool for the test user.
    std::string SimTake(const std::string& projectId = "1001") {
        const std::string number = sim_.WithState([&](sim::SimState& state) {
            for (sim::PoolNumber& entry : state.numbers.numbers) {
                if (entry.Taken() || entry.barred) continue;
                entry.holder = kUser;
                entry.projectId = projectId;
                return entry.number;
            }
            return std::string();
        });
        EXPECT_FALSE(number.empty());
        return number;
    }

    std::vector<sim::LoggedRequest> Requests(std::string_view method) { return sim_.Requests(method); }
    std::vector<std::string> Phones(std::string_view method) {
        std::vector<std::string> phones;
        for (const sim::LoggedRequest& request : sim_.Requests(method))
            phones.emplace_back(request.Value("phone"));
        return phones;
    }

    // Serves the window thread until the simulator has seen count requests of the method.
    bool WaitForRequests(const std::string& method, size_t count) {
        return WaitUntil([&] { return sim_.Requests(method).size() >= count; });
    }

    // Starts one of a page's endless loops and returns once it waits for the first time.
    template <class Page>
    void StartLoop(void (*loop)(Page&)) {
        Page* page = &PageOf<Page>(Window());
        Window().StartLoop([page, loop] { loop(*page); });
        ASSERT_TRUE(clock_.WaitForSleepers(1));
    }

    // With one loop running: lets its current pause end and runs it up to its next pause.
    // Returns the length of that pause.
    qint64 Step() {
        const qint64 pause = clock_.NextWakeIn();
        if (pause < 0) {
            ADD_FAILURE() << "no loop is waiting";
            return -1;
        }
        clock_.Advance(pause);
        EXPECT_TRUE(clock_.WaitForSleepers(1));
        return clock_.NextWakeIn();
    }

    // Runs the code poll loop until it waits between two passes.
    void FinishPollPass() {
        qint64 pause = clock_.NextWakeIn();
        while (pause != 5000 && pause >= 0) pause = Step();
    }

    // With the code poll loop waiting between passes: runs one whole pass.
    void RunPollPass() {
        ASSERT_EQ(clock_.NextWakeIn(), 5000);
        Step();
        FinishPollPass();
    }

    // Clicks 获取手机号 and lets the take run (its pauses pass at once) until it ends.
    void ClickTake(const std::string& count) {
        ui::SetEditText(Taking().编辑框_取号_获取数量, count);
        Taking().按钮_取号_获取号码->click();
        FinishTake();
    }

    // Lets a running take go on (its pauses pass at once) until it ends.
    void FinishTake() {
        ASSERT_TRUE(WaitUntil([this] { return !Window().WorkersBusy(); },
                              [this] {
                                  if (clock_.Sleepers() > 0) clock_.Advance(clock_.NextWakeIn());
                              }))
            << "the take did not end";
    }

    // A take time that many seconds before the given moment.
    static std::string TakenBefore(const QDateTime& moment, int seconds) {
        return DateTimeText(moment.addSecs(-seconds));
    }
};

}  // namespace lz::test
