#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "records/ReferralRecordPage.h"
#include "records/SmsRecordPage.h"
#include "support/HeldRequest.h"
#include "support/Literal.h"
#include "support/PageOf.h"
#include "support/PlatformInput.h"
#include "workflows/AccountPagesFixture.h"

namespace lz::test {
namespace {

using Keys = sim::Keys;

// The controls of one paged view and its two methods.
struct View {
    ui::ReportList* list;
    QLabel* count;
    QLabel* total;
    QLineEdit* search;
    QLabel* page;
    QPushButton* refresh;
    QPushButton* find;
    QPushButton* first;
    QPushButton* previous;
    QPushButton* next;
    QPushButton* last;
    std::string plain;
    std::string searching;
};

class PagedRecordViewTest : public AccountPagesFixture {
protected:
    View Sms() {
        const SmsRecordPage& d = PageOf<SmsRecordPage>(Window());
        return {d.超级列表框_短信明细,
                d.透明标签32,
                d.透明标签34,
                d.编辑框_短信明细_搜索,
                d.透明标签_短信明细_页数,
                d.超级按钮_短信明细_刷新,
                d.按钮_短信明细_搜索,
                d.超级按钮_短信明细_首页,
                d.超级按钮_短信明细_上一页,
                d.超级按钮_短信明细_下一页,
                d.超级按钮_短信明细_尾页,
                "yh_mx",
                "yh_mx_s"};
    }
    View Referral() {
        const ReferralRecordPage& d = PageOf<ReferralRecordPage>(Window());
        return {d.超级列表框_推荐人明细,
                d.透明标签32_推荐人,
                d.透明标签34_推荐人,
                d.编辑框_推荐人明细_搜索,
                d.透明标签_推荐人明细_页数,
                d.超级按钮_推荐人明细_刷新,
                d.按钮_推荐人明细_搜索,
                d.超级按钮_推荐人明细_首页,
                d.超级按钮_推荐人明细_上一页,
                d.超级按钮_推荐人明细_下一页,
                d.超级按钮_推荐人明细_尾页,
                "tj_mx",
                "tj_mx_s"};
    }
    static std::vector<std::string> Labels(const View& v) {
        return {Text(v.count), Text(v.total), Text(v.page)};
    }
    // The page label, the numbers in column 0 and the SMS texts of the rows.
    static std::string PageLabel(const View& v) { return Text(v.page); }
};

TEST_F(PagedRecordViewTest, PageLabelsForRecordCounts) {
    struct Case {
        int records;
        std::vector<std::string> labels;
        int rows;
    };
    const Case cases[] = {{0, {"0", "0", "0/0"}, 0},        {1, {"1", "1.00", "1/1"}, 1},
                          {30, {"30", "30.00", "1/1"}, 30}, {31, {"31", "31.00", "1/2"}, 30},
                          {60, {"60", "60.00", "1/2"}, 30}, {61, {"61", "61.00", "1/3"}, 30}};
    for (bool rewards : {false, true}) {
        const View v = rewards ? Referral() : Sms();
        for (const Case& c : cases) {
            GiveRecords(c.records, rewards);
            v.refresh->click();
            EXPECT_EQ(Labels(v), c.labels) << v.plain << " with " << c.records << " records";
            EXPECT_EQ(ui::ListRowCount(v.list), c.rows) << v.plain << " with " << c.records << " records";
        }
    }
}

TEST_F(PagedRecordViewTest, ColumnsTakeTheRecordFieldsCrossedAndRowsCountFromOneOnEveryPage) {
    GiveRecords(35);
    const View v = Sms();
    v.refresh->click();
    // Newest first: the first row is record 35.
    const sim::SmsRecord newest = Record(35);
    EXPECT_EQ(RowCells(v.list, 0),
              (std::vector<std::string>{"1", newest.projectId, newest.projectName, newest.number,
                                        newest.amount, newest.time, newest.sms}));
    v.next->click();
    EXPECT_EQ(PageLabel(v), "2/2");
    EXPECT_EQ(Column(v.list, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(v.list, 6), (std::vector<std::string>{"短信5", "短信4", "短信3", "短信2", "短信1"}));
    EXPECT_EQ(Text(v.count), "35") << "paging leaves the count alone";
}

TEST_F(PagedRecordViewTest, PagingThroughHundredsOfRecords) {
    GiveRecords(301);
    const View v = Sms();
    v.refresh->click();
    EXPECT_EQ(PageLabel(v), "1/11");
    v.next->click();
    v.next->click();
    EXPECT_EQ(PageLabel(v), "3/11");
    EXPECT_EQ(ui::ListCell(v.list, 0, 6), "短信241");
    v.previous->click();
    EXPECT_EQ(PageLabel(v), "2/11");
    v.last->click();
    EXPECT_EQ(PageLabel(v), "11/11");
    EXPECT_EQ(Column(v.list, 6), std::vector<std::string>{"短信1"});
    v.first->click();
    EXPECT_EQ(PageLabel(v), "1/11");
    EXPECT_EQ(Sent("yh_mx"),
              (std::vector<Keys>{{}, {{"y", "2"}}, {{"y", "3"}}, {{"y", "2"}}, {{"y", "11"}}, {}}));
    EXPECT_TRUE(ui::MessageBox::Shown().empty());
}

TEST_F(PagedRecordViewTest, EndsOfTheRangeAskNothing) {
    struct Case {
        const char* name;
        int records;
        int nextClicks;  // after the refresh
        QPushButton* View::*button;
        const char* message;
    };
    const Case cases[] = {
        {"next on 1/1", 1, 0, &View::next, "当前已是最后一页"},
        {"previous on 1/3", 61, 0, &View::previous, "当前已是最前一页"},
        {"next on 3/3", 61, 2, &View::next, "当前已是最后一页"},
        {"previous on 0/0", 0, 0, &View::previous, "当前已是最前一页"},
        {"next on 0/0", 0, 0, &View::next, "当前已是最后一页"},
    };
    const View v = Sms();
    for (const Case& c : cases) {
        GiveRecords(c.records);
        v.refresh->click();
        for (int i = 0; i < c.nextClicks; ++i) v.next->click();
        const std::vector<std::string> rowsBefore = Column(v.list, 6);
        const std::string labelBefore = PageLabel(v);
        sim_.ClearRequests();
        ui::MessageBox::ClearShown();

        (v.*c.button)->click();
        ASSERT_EQ(ui::MessageBox::Shown().size(), 1u) << c.name;
        EXPECT_EQ(ui::MessageBox::Shown()[0].text, c.message) << c.name;
        EXPECT_EQ(ui::MessageBox::Shown()[0].icon, ui::Icon::Question) << c.name;
        EXPECT_TRUE(sim_.Requests().empty()) << c.name;
        EXPECT_EQ(Column(v.list, 6), rowsBefore) << c.name;
        EXPECT_EQ(PageLabel(v), labelBefore) << c.name;
    }
}

TEST_F(PagedRecordViewTest, LastPageFromNothingAsksForPageZero) {
    const View v = Sms();
    ASSERT_EQ(Labels(v), (std::vector<std::string>{"0", "0", "0/0"}));
    sim_.ScriptReply("yh_mx",
                     "2|3.00|1001#c-名#c-138#c-1.50#c-短信#c-时间#c+1002#c-名#c-139#c-1.50#c-短信#c-时间");
    v.last->click();
    EXPECT_EQ(Sent("yh_mx"), (std::vector<Keys>{{{"y", "0"}}}));
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"2", "3.00", "0/0"}));
    EXPECT_EQ(ui::ListRowCount(v.list), 2);
}

TEST_F(PagedRecordViewTest, CountAndTotalShowMarkupAsItCame) {
    const std::string count = std::string("1") + kBoldMarkup;
    const std::string total = std::string(kImageMarkup) + kEntity;
    for (const View& v : {Sms(), Referral()}) {
        sim_.ScriptReply(v.plain, count + "|" + total + "|1001#c-名#c-138#c-1.50#c-短信#c-时间");
        v.refresh->click();
        EXPECT_TRUE(ShowsLiterally(v.count, count)) << v.plain;
        EXPECT_TRUE(ShowsLiterally(v.total, total)) << v.plain;
    }
}

TEST_F(PagedRecordViewTest, LastPageKeepsThePageCountTheLabelHeld) {
    GiveRecords(61);
    const View v = Sms();
    v.refresh->click();
    GiveRecords(200);  // the server now has more
    v.last->click();
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"200", "200.00", "3/3"}));
    EXPECT_EQ(Sent("yh_mx").back(), (Keys{{"y", "3"}}));
}

TEST_F(PagedRecordViewTest, PreviousAndNextLabelThePageAskedForWhateverComesBack) {
    GiveRecords(61);
    const View v = Sms();
    v.refresh->click();
    sim_.ScriptReply("yh_mx", "");
    v.next->click();
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"61", "61.00", "2/3"}));
    EXPECT_EQ(ui::ListRowCount(v.list), 0);
}

TEST_F(PagedRecordViewTest, SearchWithoutResultsKeepsSearchModeAsItWas) {
    GiveRecords(61);
    const View v = Sms();
    v.refresh->click();
    ui::SetEditText(v.search, "99999999");
    v.find->click();
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"0", "0", "0/0"}));
    EXPECT_EQ(Sent("yh_mx_s"), (std::vector<Keys>{{{"n", "99999999"}}}));

    v.next->click();
    EXPECT_EQ(ui::MessageBox::Shown().back().text, "当前已是最后一页");
    v.last->click();
    EXPECT_EQ(Sent("yh_mx").back(), (Keys{{"y", "0"}})) << "search mode stayed off";
}

TEST_F(PagedRecordViewTest, SearchModePagesWithTheTextNowInTheBox) {
    GiveRecords(200);
    const View v = Sms();
    ui::SetEditText(v.search, "1001");
    v.find->click();
    // Records 3, 6, ..., 198 have project 1001.
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"66", "66.00", "1/3"}));
    ui::SetEditText(v.search, "1002");
    v.next->click();
    v.first->click();
    v.last->click();
    EXPECT_EQ(
        Sent("yh_mx_s"),
        (std::vector<Keys>{
            {{"n", "1001"}}, {{"n", "1002"}, {"y", "2"}}, {{"n", "1002"}}, {{"n", "1002"}, {"y", "3"}}}));
    EXPECT_TRUE(Sent("yh_mx").empty());
    EXPECT_EQ(ui::EditText(v.search), "1002") << "paging leaves the box alone";

    // Search by a phone number finds that number's record.
    ui::SetEditText(v.search, "13900000042");
    v.find->click();
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"1", "1.00", "1/1"}));
    EXPECT_EQ(ui::ListCell(v.list, 0, 6), "短信42");
}

TEST_F(PagedRecordViewTest, OneSearchFlagServesBothViews) {
    GiveRecords(100, false);
    GiveRecords(100, true);
    const View sms = Sms();
    const View referral = Referral();
    sms.refresh->click();
    referral.refresh->click();

    ui::SetEditText(referral.search, "1002");
    referral.find->click();
    ASSERT_EQ(Text(referral.count), "34");

    // The SMS page now pages in search mode with its own, empty, search box.
    sms.next->click();
    EXPECT_EQ(Sent("yh_mx_s"), (std::vector<Keys>{{{"n", ""}, {"y", "2"}}}));

    // A refresh on the SMS page turns search mode off for the referral page too, and
    // empties only its own box.
    sms.refresh->click();
    EXPECT_EQ(ui::EditText(sms.search), "");
    EXPECT_EQ(ui::EditText(referral.search), "1002");
    referral.next->click();
    EXPECT_EQ(Sent("tj_mx").back(), (Keys{{"y", "2"}}));
    EXPECT_EQ(Sent("tj_mx_s").size(), 1u);

    // Switching pages changes nothing of it.
    referral.find->click();
    Window().ShowPage(&Taking());
    sms.first->click();
    EXPECT_EQ(Sent("yh_mx_s").back(), (Keys{{"n", ""}}));
}

TEST_F(PagedRecordViewTest, RefreshEmptiesTheSearchBoxAndAsksForEverything) {
    GiveRecords(40);
    const View v = Sms();
    ui::SetEditText(v.search, "1001");
    v.find->click();
    v.refresh->click();
    EXPECT_EQ(ui::EditText(v.search), "");
    EXPECT_EQ(Labels(v), (std::vector<std::string>{"40", "40.00", "1/2"}));
    EXPECT_EQ(Sent("yh_mx"), (std::vector<Keys>{{}}));
}

TEST_F(PagedRecordViewTest, BusyWhileTheRequestIsOut) {
    GiveRecords(5);
    const View v = Sms();
    ui::ListAppendRow(v.list, {"old"});
    sim_.SetHang("yh_mx", true);
    // Looks at the window while the request hangs, from the wait that keeps it painting.
    struct {
        bool seen = false;
        bool enabled = true;
        bool barShown = false;
        int barValue = 0;
        int rows = -1;
    } during;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (sim_.Requests("yh_mx").empty()) return;
        probe.stop();
        during = {true, Window().isEnabled(), !PageOf<SmsRecordPage>(Window()).进度条4->isHidden(),
                  PageOf<SmsRecordPage>(Window()).进度条4->value(), ui::ListRowCount(v.list)};
        sim_.SetHang("yh_mx", false);
    });
    probe.start(5);
    v.refresh->click();

    ASSERT_TRUE(during.seen);
    EXPECT_FALSE(during.enabled);
    EXPECT_TRUE(during.barShown);
    EXPECT_EQ(during.barValue, 100);
    EXPECT_EQ(during.rows, 0) << "the list is emptied before the request";
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(PageOf<SmsRecordPage>(Window()).进度条4->isHidden());
    EXPECT_EQ(ui::ListRowCount(v.list), 5);
}

TEST_F(PagedRecordViewTest, PageButtonClickedDuringALoadIsDroppedNotAskedForAfterIt) {
    GiveRecords(331);
    Activate();
    Window().ShowPage(&PageOf<SmsRecordPage>(Window()));
    const View v = Sms();
    QTest::mouseClick(v.refresh, Qt::LeftButton);
    ASSERT_EQ(PageLabel(v), "1/12");
    auto clickLast = InputWhileHeld(sim_, "yh_mx", [&v] { QueueClick(v.last); });

    QTest::mouseClick(v.next, Qt::LeftButton);
    TakeQueuedInput();

    EXPECT_EQ(PageLabel(v), "2/12");
    EXPECT_EQ(Sent("yh_mx"), (std::vector<Keys>{{}, {{"y", "2"}}}));
    EXPECT_TRUE(Window().isEnabled());
}

}  // namespace
}  // namespace lz::test
