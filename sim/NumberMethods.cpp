#include "sim/NumberMethods.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sim/Methods.h"

namespace lz::sim {
namespace {

constexpr std::string_view kDefaultSenderTag = "澜泽通";

double Amount(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::string AmountText(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

std::string UsedKey(std::string_view user, std::string_view projectId) {
    return std::string(user) + "\n" + std::string(projectId);
}

// The brand of the project's name ("抖音 注册" signs as 抖音).
std::string SenderTagOf(const SimState& state, std::string_view projectId) {
    const Project* project = state.FindProject(projectId);
    if (!project) return std::string(kDefaultSenderTag);
    const std::string_view name = project->name;
    const std::string_view brand = name.substr(0, name.find_first_of(" ("));
    return brand.empty() ? std::string(kDefaultSenderTag) : std::string(brand);
}

std::string FreshCode(NumberPool& pool) {
    return std::to_string(std::uniform_int_distribution<int>(100000, 999999)(pool.random));
}

void Hold(NumberPool& pool, PoolNumber& entry, const Account& account, std::string_view projectId,
          std::chrono::steady_clock::time_point now) {
    entry.holder = account.userName;
    entry.projectId = std::string(projectId);
    entry.sms.reset();
    entry.sendResult.reset();
    entry.smsDueAt.reset();
    if (pool.smsDelay) entry.smsDueAt = now + *pool.smsDelay;
    pool.used[UsedKey(account.userName, projectId)].insert(entry.number);
}

void Free(PoolNumber& entry) {
    entry.holder.clear();
    entry.projectId.clear();
    entry.sms.reset();
    entry.sendResult.reset();
    entry.smsDueAt.reset();
}

bool Matches(std::string_view filter, int value) {
    return filter.empty() || filter == std::to_string(value);
}

// yh_qh: a new number from the pool for the project, filtered by operator, region and card
// (an empty value takes any); with loop "2" a number the user had before for the project
// may come again. With phone: exactly that number, when it is free or already the caller's.
MethodReply TakeNumber(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text("0|" + std::string(kBadCredentialsText));
    const std::string_view projectId = call.Value("id");
    const Project* project = state.FindProject(projectId);
    if (!project) return MethodReply::Text("0|项目不存在或已下架");
    if (Amount(account->balance) < Amount(project->price)) return MethodReply::Text("0|余额不足，请先充值");

    NumberPool& pool = state.numbers;
    PoolNumber* chosen = nullptr;
    if (const std::string_view wanted = call.Value("phone"); !wanted.empty()) {
        chosen = pool.Find(wanted);
        if (!chosen) return MethodReply::Text("0|号码不存在");
        if (chosen->barred) return MethodReply::Text("0|该号码已被拉黑");
        if (chosen->Taken() && chosen->holder != account->userName)
            return MethodReply::Text("0|该号码已被占用");
    } else {
        const std::set<std::string>& usedBefore = pool.used[UsedKey(account->userName, projectId)];
        const bool skipUsed = call.Value("loop") != "2";
        std::vector<PoolNumber*> candidates;
        for (PoolNumber& entry : pool.numbers) {
            if (entry.Taken() || entry.barred) continue;
            if (!Matches(call.Value("operator"), static_cast<int>(entry.carrier))) continue;
            if (!Matches(call.Value("card"), static_cast<int>(entry.card))) continue;
            if (!call.Value("region").empty() && call.Value("region") != entry.province) continue;
            if (skipUsed && usedBefore.contains(entry.number)) continue;
            candidates.push_back(&entry);
        }
        if (candidates.empty()) return MethodReply::Text("0|暂无可用号码，请稍后再试");
        chosen = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(pool.random)];
    }
    Hold(pool, *chosen, *account, projectId, call.time);
    // A send project's number reports only the result of a submitted text (fdx_tj).
    if (IsSendProject(*project)) chosen->smsDueAt.reset();
    return MethodReply::Text("1|" + chosen->number);
}

// yh_qm: "0|number|没有收到短信" until the SMS is in, then "1|number|SMS" once; the SMS is
// charged at the project's price and the number goes back to the pool. The number alone
// names what is asked for: clients send the project chosen now, which need not be the one
// the number was taken for.
MethodReply PollSms(const MethodCall& call, SimState& state) {
    const std::string number(call.Value("phone"));
    Account* account = Caller(call, state);
    if (!account) return MethodReply::Text("0|" + number + "|" + std::string(kBadCredentialsText));
    PoolNumber* entry = state.numbers.Find(number);
    if (!entry || entry->holder != account->userName)
        return MethodReply::Text("0|" + number + "|该号码已释放");

    if (!entry->sms && entry->smsDueAt && call.time >= *entry->smsDueAt) {
        entry->sms = entry->sendResult
                         ? *entry->sendResult
                         : VerificationSms(SenderTagOf(state, entry->projectId), FreshCode(state.numbers));
    }
    if (!entry->sms) return MethodReply::Text("0|" + number + "|没有收到短信");

    const std::string sms = *entry->sms;
    if (const Project* project = state.FindProject(entry->projectId)) {
        account->balance = AmountText(Amount(account->balance) - Amount(project->price));
        RecordDeliveredSms(state, *account, *project, number, sms);
    }
    Free(*entry);
    return MethodReply::Text("1|" + number + "|" + sms);
}

// yh_sf and yh_lh: only the holder, under the project the number was taken for.
MethodReply Dispose(const MethodCall& call, SimState& state, bool bar) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text("0|" + std::string(kBadCredentialsText));
    PoolNumber* entry = state.numbers.Find(call.Value("phone"));
    const std::string failure = bar ? "0|加黑失败，" : "0|释放失败，";
    if (!entry || entry->holder != account->userName)
        return MethodReply::Text(failure + "号码不存在或已释放");
    if (entry->projectId != call.Value("id")) return MethodReply::Text(failure + "项目ID不符");
    Free(*entry);
    if (bar) entry->barred = true;
    return MethodReply::Text(bar ? "1|加黑成功" : "1|释放成功");
}

}  // namespace

std::string VerificationSms(std::string_view senderTag, std::string_view code) {
    return "【" + std::string(senderTag) + "】您的验证码为" + std::string(code) +
           "，5分钟内有效。如非本人操作，请忽略本短信。";
}

bool InjectSms(SimState& state, std::string_view number, std::optional<std::string> text) {
    PoolNumber* entry = state.numbers.Find(number);
    if (!entry || !entry->Taken()) return false;
    entry->sms = text ? std::move(*text)
                      : VerificationSms(SenderTagOf(state, entry->projectId), FreshCode(state.numbers));
    return true;
}

void AddNumberMethods(MethodTable& table) {
    table.Add("yh_qh", TakeNumber);
    table.Add("yh_qm", PollSms);
    table.Add("yh_sf", [](const MethodCall& call, SimState& state) { return Dispose(call, state, false); });
    table.Add("yh_lh", [](const MethodCall& call, SimState& state) { return Dispose(call, state, true); });
}

}  // namespace lz::sim
