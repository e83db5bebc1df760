#include <QLineEdit>
#include <QPushButton>

#include "docking/DockingFind.h"
#include "docking/OwnDockingPage.h"
#include "docking/PublicDockingPage.h"
#include "support/PageOf.h"
#include "ui/ReportList.h"
#include "window/MainWindowFixture.h"

namespace lz::test {
namespace {

TEST(DockingNameContainsTest, FoldsOnlyAsciiLettersAndNeedsACell) {
    struct Case {
        const char* name;
        const char* cell;
        const char* keyword;
        bool contained;
    };
    const Case cases[] = {
        {"mixed case inside Chinese", "苹果apple商店", "果APP", true},
        {"upper-case cell", "APPLE 测试", "apple", true},
        {"spaces count", "Apple ID 注册", "appleid", false},
        {"Chinese exactly", "微信 注册", "信 注", true},
        {"full-width letters are not folded", "ＡＰＰ", "ａｐｐ", false},
        {"empty keyword in a name", "微信", "", true},
        {"empty keyword, empty cell", "", "", false},
        {"nothing in an empty cell", "", "a", false},
        {"longer than the cell", "ab", "abc", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(docking::NameContains(c.cell, c.keyword), c.contained) << c.name;
    }
}

// The find buttons of both docking pages over lists the test fills itself.
class DockingFindTest : public MainWindowFixture {
protected:
    DockingFindTest() {
        for (const char* name : {"", "Apple ID 注册", "微信 注册", "苹果apple商店", "APPLE 测试"})
            ui::ListAppendRow(Public(), {"ZS20241101001" + std::to_string(Rows()), name});
    }

    OwnDockingPage& OwnPage() { return PageOf<OwnDockingPage>(Window()); }
    PublicDockingPage& PublicPage() { return PageOf<PublicDockingPage>(Window()); }
    ui::ReportList* Public() { return PublicPage().超级列表框_公开专属列表; }
    int Rows() { return ui::ListRowCount(Public()); }
    int Selected() { return ui::ListSelectedRow(Public()); }
    void Type(const std::string& keyword) { ui::SetEditText(PublicPage().编辑框_公开搜索, keyword); }
    void Find() { PublicPage().查找->click(); }
    void Next() { PublicPage().查找下一个->click(); }
    void Previous() { PublicPage().查找上一个->click(); }
    int Position() { return PublicPage().FindPosition(); }
};

TEST_F(DockingFindTest, FindNextAndPreviousWalkTheHitsWithoutWrapping) {
    Type("aPPle");
    Find();
    EXPECT_EQ(Selected(), 1);
    Next();
    EXPECT_EQ(Selected(), 3);
    Next();
    EXPECT_EQ(Selected(), 4);
    EXPECT_TRUE(Messages().empty());

    // Past the last row there is nothing, and the search does not start over at the top.
    Next();
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(Position(), 5);
    ASSERT_EQ(ui::MessageBox::Shown().size(), 1u);
    EXPECT_EQ(ui::MessageBox::Shown()[0].text, "找不到：aPPle");
    EXPECT_EQ(ui::MessageBox::Shown()[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(ui::MessageBox::Shown()[0].icon, ui::Icon::None);

    Previous();
    EXPECT_EQ(Position(), 4);
    Previous();
    EXPECT_EQ(Position(), 3);
    Previous();
    EXPECT_EQ(Position(), 1);
    // Above the first row there is nothing either.
    ui::MessageBox::ClearShown();
    Previous();
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"找不到：aPPle"});
}

TEST_F(DockingFindTest, KeywordOnlyAboveTheLastHitIsNotFoundByNext) {
    Type("APPLE 测");
    Find();
    EXPECT_EQ(Selected(), 4);
    Type("微信");
    Next();
    EXPECT_EQ(Messages(), std::vector<std::string>{"找不到：微信"});
    Previous();
    EXPECT_EQ(Selected(), 2);
}

TEST_F(DockingFindTest, PreviousAtTheTopSearchesFromMinusOneAndNextStartsAtRowZeroAgain) {
    Type("apple");
    ASSERT_EQ(Position(), 0);
    Previous();
    EXPECT_EQ(Position(), -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"找不到：apple"});
    Next();
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(DockingFindTest, EmptyKeywordFindsTheFirstRowWithAName) {
    Type("");
    Find();
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DockingFindTest, FirstAndLastRowsAreReached) {
    ui::ListSetCell(Public(), 0, 1, "Keep 登录");
    Type("kEEP");
    Find();
    EXPECT_EQ(Selected(), 0);
    Type("测试");
    PublicPage().FindPosition() = Rows();
    Previous();
    EXPECT_EQ(Selected(), Rows() - 1);
    EXPECT_EQ(docking::FindRowForward(Public(), "测试", Rows()), std::nullopt);
    EXPECT_EQ(docking::FindRowBackward(Public(), "Keep", 0), 0);
}

TEST_F(DockingFindTest, OwnPageFindSharesThePosition) {
    ui::ReportList* own = OwnPage().超级列表框_专属列表;
    for (const char* name : {"微信 注册", "京东 注销验证", "Apple ID 注册"})
        ui::ListAppendRow(own, {"ZS202411019999", name});
    ui::SetEditText(OwnPage().编辑框_公开搜索1, "京东");
    OwnPage().查找1->click();
    EXPECT_EQ(ui::ListSelectedRow(own), 1);
    EXPECT_EQ(Position(), 1);
    // 查找下一个1 and 查找上一个1 do nothing.
    OwnPage().查找下一个1->click();
    OwnPage().查找上一个1->click();
    EXPECT_EQ(Position(), 1);

    Type("apple");
    Next();
    EXPECT_EQ(Selected(), 3);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace lz::test
