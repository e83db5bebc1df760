#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lz::sim {

struct Account;
struct Project;
struct SimState;

// An SMS a user received (or, in a referee's book, the reward it earned him).
struct SmsRecord {
    std::string projectId;
    std::string projectName;
    std::string number;
    // The price charged, or the reward paid to the referee.
    std::string amount;
    std::string sms;
    std::string time;
};

struct RechargeRecord {
    std::string order;
    std::string amount;
    // How the money came in; kept by the platform, not shown by the client.
    std::string channel;
    std::string time;
    std::string result;
};

struct WithdrawalRecord {
    std::string realName;
    std::string alipayAccount;
    std::string amount;
    std::string time;
    std::string result;
    std::string serial;
};

// Everything of one user's money history, oldest first.
struct UserRecords {
    std::vector<SmsRecord> sms;
    std::vector<SmsRecord> referralRewards;
    std::vector<RechargeRecord> recharges;
    std::vector<WithdrawalRecord> withdrawals;
};

struct RecordBook {
    std::map<std::string, UserRecords, std::less<>> byUser;

    UserRecords& Of(std::string_view user);
    const UserRecords* Find(std::string_view user) const;
};

// The platform's wall-clock time as its records show it: "2026-12-14 09:05:07".
std::string RecordTimeNow();

// Books a delivered SMS for the account at the project's price, and the referral reward
// (a tenth of the price) for the account's referee, if any.
void RecordDeliveredSms(SimState& state, const Account& account, const Project& project,
                        std::string_view number, std::string_view sms);

// Books a recharge that came in for the account.
void RecordRecharge(SimState& state, const Account& account, std::string_view order, std::string_view amount,
                    std::string_view channel);

// Books a withdrawal request of the account as waiting to be processed.
void RecordWithdrawalRequest(SimState& state, const Account& account, std::string_view amount);

// Hundreds of SMS records and referral rewards, with recharges and withdrawals, for a demo
// user, so that paging and searching have something to work on.
void AddDemoRecords(SimState& state, std::string_view user, unsigned seed, int smsCount, int rewardCount);

}  // namespace lz::sim
