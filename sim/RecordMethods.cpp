/*
 * Answers queries about an account's money history with delimited plain text. Each handler first
 * resolves the caller and refuses the request if that fails, then looks up the user's book in the
 * shared state and renders it. The book is only read here; a user who has none yet gets an empty
 * list, not an error. The message and reward queries share one paging routine, steered by two
 * flags, while recharges and withdrawals go out whole.
 */
#include <cstdio>
#include <cstdlib>

#include "sim/Methods.h"
#include "sim/RecordBook.h"

namespace lz::sim {
namespace {

constexpr long long kRecordsPerPage = 30;

std::string AmountText(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// A search text names a project by its ID, or a number whole or by five or more digits of it.
bool Matches(const SmsRecord& record, std::string_view search) {
    // An empty search text matches every record.
    if (search.empty() || record.projectId == search) return true;
    // The length is counted in bytes. "1380" can only match a project ID, while "13800" also finds
    // the numbers that contain it at any position.
    return search.size() >= 5 && record.number.find(search) != std::string::npos;
}

// yh_mx, tj_mx and their searches: the number of matching records, their money total and
// page y (from 1, newest first) of 30 records; without y the first page. A page past the
// end has no records.
MethodReply RecordPage(const MethodCall& call, SimState& state, bool rewards, bool search) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    const UserRecords* records = state.records.Find(account->userName);
    // These point into the book instead of copying records, so the book must not change before the
    // body is built. The state mutex held around handlers ensures that.
    std::vector<const SmsRecord*> matching;
    double total = 0;
    if (records) {
        const std::vector<SmsRecord>& all = rewards ? records->referralRewards : records->sms;
        // The book is kept oldest first, so walking it backwards gives the newest-first order of
        // the pages.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (search && !Matches(*it, call.Value("n"))) continue;
            matching.push_back(&*it);
            // Summed over all matches before paging, so each page of one query reports the same
            // count and total.
            total += std::strtod(it->amount.c_str(), nullptr);
        }
    }
    // The value is copied into a string because strtoll needs a terminated text. Text that is no
    // number gives 0, which the next line raises to page 1.
    long long page = call.Has("y") ? std::strtoll(std::string(call.Value("y")).c_str(), nullptr, 10) : 1;
    if (page < 1) page = 1;
    std::string body;
    const long long count = static_cast<long long>(matching.size());
    // Division rounded up: 61 records make (61 + 29) / 30 = 3 pages, the last holding index 60
    // alone, and 0 records make 0 pages. Testing this first also keeps a huge page number out of
    // the multiplications below.
    if (page <= (count + kRecordsPerPage - 1) / kRecordsPerPage) {
        for (long long i = (page - 1) * kRecordsPerPage; i < std::min(count, page * kRecordsPerPage); ++i) {
            const SmsRecord& r = *matching[static_cast<size_t>(i)];
            if (!body.empty()) body += "#c+";
            body += r.projectId + "#c-" + r.projectName + "#c-" + r.number + "#c-" + r.amount + "#c-" +
                    r.sms + "#c-" + r.time;
        }
    }
    return MethodReply::Text(std::to_string(count) + "|" + AmountText(total) + "|" + body);
}

// cz_mx: recharges oldest first, records on "|", fields on ",".
MethodReply RechargeList(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    std::string body;
    if (const UserRecords* records = state.records.Find(account->userName)) {
        for (const RechargeRecord& r : records->recharges) {
            if (!body.empty()) body += "|";
            body += r.order + "," + r.amount + "," + r.channel + "," + r.time + "," + r.result;
        }
    }
    return MethodReply::Text(body);
}

// tx_mx: withdrawals newest first, records on ",", fields on "|".
MethodReply WithdrawalList(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    std::string body;
    if (const UserRecords* records = state.records.Find(account->userName)) {
        for (auto r = records->withdrawals.rbegin(); r != records->withdrawals.rend(); ++r) {
            if (!body.empty()) body += ",";
            body += r->realName + "|" + r->alipayAccount + "|" + r->amount + "|" + r->time + "|" + r->result +
                    "|" + r->serial;
        }
    }
    return MethodReply::Text(body);
}

}  // namespace

void AddRecordMethods(MethodTable& table) {
    // The first flag picks referral rewards over messages, the second turns on the search by key
    // n.
    table.Add("yh_mx",
              [](const MethodCall& call, SimState& state) { return RecordPage(call, state, false, false); });
    table.Add("yh_mx_s",
              [](const MethodCall& call, SimState& state) { return RecordPage(call, state, false, true); });
    table.Add("tj_mx",
              [](const MethodCall& call, SimState& state) { return RecordPage(call, state, true, false); });
    table.Add("tj_mx_s",
              [](const MethodCall& call, SimState& state) { return RecordPage(call, state, true, true); });
    table.Add("cz_mx", RechargeList);
    table.Add("tx_mx", WithdrawalList);
}

}  // namespace lz::sim
