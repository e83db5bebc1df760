/*
 * Fills a simulator state with two accounts, their records, a notice and claimable transfers. Each
 * account is built locally and then moved into the state, so whatever needs its fields comes
 * before PutAccount. Amounts are decimal strings, the form in which the account handlers return
 * them.
 */
#include "sim/DemoData.h"

#include "sim/RecordBook.h"

namespace lz::sim {

void LoadDemoData(SimState& state) {
    state.serviceQq = "800012345";
    // The notice is one field of the "|"-separated login reply, so it must not contain a "|".
    state.announcement =
        "欢迎使用澜泽通短信验证码平台！\r\n"
        "1. 取号后请在10分钟内使用，超时未收到短信的号码将自动释放，不扣费用。\r\n"
        "2. 只有收到验证码才会扣费，各项目价格以项目列表为准。\r\n"
        "3. 充值请使用支付宝扫码，到账后余额会自动刷新。\r\n"
        "4. 严禁将平台号码用于任何违法用途，一经发现立即封号并冻结余额。\r\n"
        "如有疑问请联系在线客服，工作时间：每天9:00-23:00。";

    Account demo;
    demo.userName = "demo01";
    demo.password = "demo123456";
    demo.balance = "100.00";
    // Enough to try a withdrawal (the smallest is 10 元) a few times.
    demo.withdrawable = "80.00";
    demo.securityQuestion = "你初中的老师叫什么？";
    demo.securityAnswer = "李老师";
    demo.contactQq = "285647193";
    demo.realName = "张伟";
    demo.alipayAccount = "zhangwei1988@example.com";
    // Favourites and dockings are filed under the user name and read it from demo, so both calls
    // must come before the move below.
    AddDemoFavourites(state.favourites, demo.userName);
    AddDemoDockings(state.dockings, demo.userName);
    state.PutAccount(std::move(demo));
    // The name is written out because demo has been moved from and its userName can no longer be
    // relied on.
    AddDemoRecords(state, "demo01", 1201, 347, 213);

    Account shop;
    shop.userName = "shop01";
    shop.password = "shop123456";
    shop.balance = "2560.00";
    shop.withdrawable = "1800.00";
    shop.securityQuestion = "你的梦想是什么？";
    shop.securityAnswer = "开一家小店";
    shop.contactQq = "394817265";
    shop.realName = "李娜";
    shop.alipayAccount = "lina.shop@example.com";
    shop.kind = std::string(kMerchantKind);
    state.PutAccount(std::move(shop));

    // Transfers to the platform's Alipay account that any demo user can claim once with
    // its trade number (充值 -> 手动充值).
    state.funds.transfers = {{"20261214220014045612345678901234", "50.00"},
                             {"20261214220014045698765432100001", "100.00"},
                             {"20261213220014045600011122233344", "20.00"}};
    AddDemoRecords(state, "shop01", 1202, 512, 268);
}

}  // namespace lz::sim
