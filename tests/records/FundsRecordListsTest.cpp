#include <QAction>
#include <QTabWidget>
#include <QTimer>

#include "records/FundsRecordLists.h"
#include "records/RechargeRecordPage.h"
#include "records/ReferralRecordPage.h"
#include "records/SmsRecordPage.h"
#include "records/WithdrawalRecordPage.h"
#include "support/PageOf.h"
#include "workflows/AccountPagesFixture.h"

namespace lz::test {
namespace {

class FundsRecordListsTest : public AccountPagesFixture {
protected:
    SmsRecordPage& SmsPage() { return PageOf<SmsRecordPage>(Window()); }
    WithdrawalRecordPage& WithdrawalPage() { return PageOf<WithdrawalRecordPage>(Window()); }
    ReferralRecordPage& ReferralPage() { return PageOf<ReferralRecordPage>(Window()); }
    ui::ReportList* Withdrawals() { return WithdrawalPage().超级列表框_提现明细; }
    RechargeRecordPage& RechargePage() { return PageOf<RechargeRecordPage>(Window()); }
    ui::ReportList* Recharges() { return RechargePage().超级列表框_充值记录; }
    QWidget* CurrentPage() { return Design().高级选择夹1->currentWidget(); }
    // The page a control stands on.
    static QWidget* PageWith(QWidget* control) { return control->parentWidget(); }
};

TEST_F(FundsRecordListsTest, WithdrawalsInReplyOrderFromTheMenu) {
    ActivateWithoutFavourites();
    sim_.ScriptReply("tx_mx", "1|2|3|4|5|6,7|8|9|10|11|12,x|y|z");
    ui::ListAppendRow(Withdrawals(), {"9", "left over"});
    Design().menus.资金操作.提现记录->trigger();

    EXPECT_EQ(CurrentPage(), PageWith(Withdrawals()));
    ASSERT_EQ(ui::ListRowCount(Withdrawals()), 2);
    EXPECT_EQ(RowCells(Withdrawals(), 0), (std::vector<std::string>{"1", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(RowCells(Withdrawals(), 1), (std::vector<std::string>{"2", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(Window().focusWidget(), Design().超级按钮_启动服务5);
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(WithdrawalPage().进度条5->isHidden());
    EXPECT_EQ(sim_.Requests("tx_mx").size(), 1u);
    EXPECT_EQ(sim_.Requests("tx_mx")[0].port, sim_.Port(sim::Role::Records));
}

TEST_F(FundsRecordListsTest, RechargesLastRecordFirstFromTheMenu) {
    ActivateWithoutFavourites();
    sim_.ScriptReply("cz_mx", "1,2,3,4,5|6,7,8,9,10|a,b,c,d");
    Design().menus.资金操作.充值记录->trigger();

    EXPECT_EQ(CurrentPage(), &RechargePage());
    ASSERT_EQ(ui::ListRowCount(Recharges()), 2);
    EXPECT_EQ(RowCells(Recharges(), 0), (std::vector<std::string>{"1", "6", "7", "9", "10"}));
    EXPECT_EQ(RowCells(Recharges(), 1), (std::vector<std::string>{"2", "1", "2", "4", "5"}));
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(RechargePage().进度条2->isHidden());
}

TEST_F(FundsRecordListsTest, ReloadKeepsPageAndFocusAndShowsANewWithdrawal) {
    ActivateWithoutFavourites();
    Design().超级按钮_收短信->click();
    sim_.WithState([](sim::SimState& state) {
        sim::Account* account = state.FindAccount(kUser);
        account->realName = "测试";
        account->alipayAccount = "t@example.com";
        sim::RecordWithdrawalRequest(state, *account, "50.00");
    });
    ReloadWithdrawalList(WithdrawalPage());

    EXPECT_EQ(CurrentPage(), PageWith(Taking().超级列表框_取码_列表框));
    EXPECT_EQ(Window().focusWidget(), Design().超级按钮_收短信);
    ASSERT_EQ(ui::ListRowCount(Withdrawals()), 1);
    EXPECT_EQ(ui::ListCell(Withdrawals(), 0, 1), "测试");
    EXPECT_EQ(ui::ListCell(Withdrawals(), 0, 2), "t@example.com");
    EXPECT_EQ(ui::ListCell(Withdrawals(), 0, 3), "50.00");
    EXPECT_EQ(ui::ListCell(Withdrawals(), 0, 5), "处理中");
}

TEST_F(FundsRecordListsTest, EmptyOrFailedRepliesLeaveTheListsEmpty) {
    for (const char* reply : {"", "用户名或密码错误"}) {
        sim_.ScriptReply("tx_mx", reply);
        sim_.ScriptReply("cz_mx", reply);
        ui::ListAppendRow(Withdrawals(), {"1", "old"});
        ui::ListAppendRow(Recharges(), {"1", "old"});
        ShowWithdrawalRecords(WithdrawalPage());
        ShowRechargeRecords(RechargePage());
        EXPECT_EQ(ui::ListRowCount(Withdrawals()), 0) << reply;
        EXPECT_EQ(ui::ListRowCount(Recharges()), 0) << reply;
    }
    EXPECT_TRUE(ui::MessageBox::Shown().empty());
}

TEST_F(FundsRecordListsTest, PopupItemsCopyAndRefresh) {
    const MainWindowMenus& m = Design().menus;
    ui::SetClipboardText("before");

    // Recharge list: the order of the selected row, nothing for an empty one.
    sim_.ScriptReply("cz_mx", "2026A,10.00,扫码,t1,成功|2026B,20.00,扫码,t2,成功");
    RechargePage().复制订单.刷新->trigger();
    EXPECT_EQ(CurrentPage(), &RechargePage());
    ui::ListSelectRow(Recharges(), 1);
    RechargePage().复制订单.复制订单号->trigger();
    EXPECT_EQ(ui::ClipboardText(), "2026A");
    ui::ListAppendRow(Recharges(), {"3", ""});
    ui::ListSelectRow(Recharges(), 2);
    RechargePage().复制订单.复制订单号->trigger();
    EXPECT_EQ(ui::ClipboardText(), "2026A");

    // Withdrawal list: its only item reloads it.
    WithdrawalPage().提现刷新.刷新->trigger();
    EXPECT_EQ(CurrentPage(), PageWith(Withdrawals()));
    EXPECT_EQ(sim_.Requests("tx_mx").size(), 1u);

    // SMS list: number and text of the selected record; nothing without a record there.
    GiveRecords(3);
    m.资金操作.短信记录->trigger();
    EXPECT_EQ(CurrentPage(), PageWith(SmsPage().超级列表框_短信明细));
    ui::ReportList* sms = SmsPage().超级列表框_短信明细;
    ui::ListSelectRow(sms, 1);
    SmsPage().资金明细复制.复制手机号码->trigger();
    EXPECT_EQ(ui::ClipboardText(), Record(2).number);
    SmsPage().资金明细复制.复制短信内容->trigger();
    EXPECT_EQ(ui::ClipboardText(), "短信2");
    ui::ListAppendRow(sms, {"", "", "", "13800000000", "", "", "not a record"});
    ui::ListSelectRow(sms, 3);
    SmsPage().资金明细复制.复制短信内容->trigger();
    EXPECT_EQ(ui::ClipboardText(), "短信2");

    GiveRecords(4, true);
    m.资金操作.推荐人奖励明细->trigger();
    EXPECT_EQ(CurrentPage(), PageWith(ReferralPage().超级列表框_推荐人明细));
    EXPECT_EQ(ui::ListRowCount(ReferralPage().超级列表框_推荐人明细), 4);
}

TEST_F(FundsRecordListsTest, RecordMenuItemsRefreshThePagedViews) {
    ActivateWithoutFavourites();
    GiveRecords(45);
    ui::SetEditText(SmsPage().编辑框_短信明细_搜索, "1001");
    Design().menus.资金操作.短信记录->trigger();
    EXPECT_EQ(ui::EditText(SmsPage().编辑框_短信明细_搜索), "");
    EXPECT_EQ(Text(SmsPage().透明标签_短信明细_页数), "1/2");
    EXPECT_EQ(Window().focusWidget(), Design().超级按钮_启动服务5);
}

}  // namespace
}  // namespace lz::test
