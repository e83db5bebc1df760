/*
 * Keeps each user's history of SMS, referral rewards, recharges and withdrawals, and can fill it
 * with a generated past. The Record functions append one entry stamped with the current time; they
 * take the account as const, so changing a balance is the caller's job, as PollSms does before it
 * calls RecordDeliveredSms. AddDemoRecords writes the same kinds of entries from a seeded
 * generator, with times counted from a fixed moment.
 */
#include "sim/RecordBook.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include "sim/NumberMethods.h"
#include "sim/SimState.h"

namespace lz::sim {
namespace {

// The demo history ends shortly before this moment (2026-12-14 08:00:00 UTC).
constexpr std::time_t kDemoHistoryEnd = 1797235200;

// Formats in the machine's local time zone, so the fixed demo moments read differently from zone
// to zone.
std::string TimeText(std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string AmountText(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

double Amount(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

}  // namespace

// Creates an empty entry for an unknown user, where Find returns null and leaves the map alone.
// The reference stays valid when other users are added, as map nodes do not move.
UserRecords& RecordBook::Of(std::string_view user) {
    auto it = byUser.find(user);
    if (it == byUser.end()) it = byUser.emplace(std::string(user), UserRecords{}).first;
    return it->second;
}

const UserRecords* RecordBook::Find(std::string_view user) const {
    auto it = byUser.find(user);
    return it == byUser.end() ? nullptr : &it->second;
}

std::string RecordTimeNow() {
    return TimeText(std::time(nullptr));
}

void RecordDeliveredSms(SimState& state, const Account& account, const Project& project,
                        std::string_view number, std::string_view sms) {
    const std::string time = RecordTimeNow();
    state.records.Of(account.userName)
        .sms.push_back(
            {project.id, project.name, std::string(number), project.price, std::string(sms), time});
    // The referee's share is a tenth of the price, rounded to cents: "2.17" gives 0.217 and is
    // recorded as "0.22". Without a referee, or when that account does not exist, just the user's
    // own record is written.
    if (account.referee.empty() || !state.FindAccount(account.referee)) return;
    state.records.Of(account.referee)
        .referralRewards.push_back({project.id, project.name, std::string(number),
                                    AmountText(Amount(project.price) / 10), std::string(sms), time});
}

void RecordRecharge(SimState& state, const Account& account, std::string_view order, std::string_view amount,
                    std::string_view channel) {
    state.records.Of(account.userName)
        .recharges.push_back(
            {std::string(order), std::string(amount), std::string(channel), RecordTimeNow(), "充值成功"});
}

void RecordWithdrawalRequest(SimState& state, const Account& account, std::string_view amount) {
    UserRecords& records = state.records.Of(account.userName);
    // The serial follows from the list's length: after the nine demo entries, TX100000 to
    // TX100008, the next request is TX100009. Taking entries out of the list would make serials
    // repeat.
    const std::string serial = "TX" + std::to_string(100000 + records.withdrawals.size());
    records.withdrawals.push_back(
        {account.realName, account.alipayAccount, std::string(amount), RecordTimeNow(), "处理中", serial});
}

// Needs the account, the catalogue and the number pool in place, and otherwise returns without
// writing. All draws come from one generator, so adding or reordering a draw changes everything
// generated after it. A second call for the same user replaces the SMS and reward lists but
// appends to the recharges and withdrawals.
void AddDemoRecords(SimState& state, std::string_view user, unsigned seed, int smsCount, int rewardCount) {
    const Account* account = state.FindAccount(user);
    if (!account || state.projects.empty() || state.numbers.numbers.empty()) return;
    std::mt19937 random(seed);
    auto pick = [&random](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
    // A small set of projects, as a real user has, so that searching by project finds many.
    std::vector<const Project*> projects;
    // With the default catalogue these are IDs 1001 to 1013 without 1005, which is a send project.
    for (const auto& [id, project] : state.projects) {
        if (!IsSendProject(project)) projects.push_back(&project);
        if (projects.size() == 12) break;
    }
    UserRecords& records = state.records.Of(user);

    auto smsHistory = [&](int count, bool rewards) {
        std::vector<SmsRecord> history;
        // Starts 120 days back and steps 600 to 40000 seconds per entry. Up to 259 entries are
        // sure to stay before kDemoHistoryEnd; at the average step of 20300 seconds it is reached
        // after about 510.
        std::time_t moment = kDemoHistoryEnd - 3600L * 24 * 120;
        for (int i = 0; i < count; ++i) {
            moment += std::uniform_int_distribution<int>(600, 40000)(random);
            const Project& project = *projects[pick(projects.size())];
            const std::string& number = state.numbers.numbers[pick(state.numbers.numbers.size())].number;
            const std::string code =
                std::to_string(std::uniform_int_distribution<int>(100000, 999999)(random));
            // The same cut as in SenderTagOf, so demo texts are signed like delivered ones.
            const std::string brand = project.name.substr(0, project.name.find_first_of(" ("));
            const double price = Amount(project.price);
            history.push_back({project.id, project.name, number, AmountText(rewards ? price / 10 : price),
                               VerificationSms(brand, code), TimeText(moment)});
        }
        return history;
    };
    records.sms = smsHistory(smsCount, false);
    records.referralRewards = smsHistory(rewardCount, true);

    // 24 steps of at most 6 days cover 144 of the 150 days, so the last recharge stays before
    // kDemoHistoryEnd.
    std::time_t moment = kDemoHistoryEnd - 3600L * 24 * 150;
    for (int i = 0; i < 24; ++i) {
        moment += std::uniform_int_distribution<int>(3600 * 24, 3600 * 24 * 6)(random);
        std::string order = "2026";
        // Four fixed digits and 28 drawn ones make an order number of 32 digits.
        for (int digit = 0; digit < 28; ++digit) order += static_cast<char>('0' + pick(10));
        const bool qr = i % 3 != 0;
        records.recharges.push_back({order,
                                     AmountText(std::uniform_int_distribution<int>(1, 50)(random) * 10.0),
                                     qr ? "扫码支付" : "支付宝转账", TimeText(moment), "充值成功"});
    }
    // Nine steps of at most 10 days use up 90 of the 100 days. The fifth entry is the one rejected
    // request among the paid ones.
    moment = kDemoHistoryEnd - 3600L * 24 * 100;
    for (int i = 0; i < 9; ++i) {
        moment += std::uniform_int_distribution<int>(3600 * 24 * 3, 3600 * 24 * 10)(random);
        records.withdrawals.push_back({account->realName, account->alipayAccount,
                                       AmountText(std::uniform_int_distribution<int>(1, 30)(random) * 10.0),
                                       TimeText(moment), i == 4 ? "已驳回：支付宝账户与姓名不符" : "已打款",
                                       "TX" + std::to_string(100000 + i)});
    }
}

}  // namespace lz::sim
