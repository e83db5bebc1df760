/*
 * Accepts a text that a user wants sent from a number he has taken. The submission passes a chain
 * of checks, on caller, project, sender, content and number, and the first failure decides the
 * reply; nothing is changed until all have passed. The outcome is then stored in the number's pool
 * entry, where polling picks it up. Replies start with "1|" on success and "0|" on refusal.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "sim/Methods.h"

namespace lz::sim {
namespace {

constexpr std::string_view kSendersMarker = "(发送号码:";

// The sender numbers a send project lists in its name, joined by "#".
std::vector<std::string> SendersOf(const Project& project) {
    std::vector<std::string> senders;
    const size_t start = project.name.find(kSendersMarker);
    // Without the marker the list stays empty, so each sender number is refused.
    if (start == std::string::npos) return senders;
    const size_t from = start + kSendersMarker.size();
    // If the closing bracket is missing, the length becomes huge and substr stops at the end of
    // the name.
    const std::string_view list =
        std::string_view(project.name).substr(from, project.name.find(')', from) - from);
    size_t at = 0;
    // For "a#b" the passes take "a" at 0 and "b" at 2; then at becomes 4, past the size of 3, and
    // the loop ends.
    while (at <= list.size()) {
        const size_t end = std::min(list.find('#', at), list.size());
        senders.emplace_back(list.substr(at, end - at));
        at = end + 1;
    }
    return senders;
}

bool IsBlank(std::string_view text) {
    // Only spaces count as blank, and an empty text is blank too.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

bool IsAsciiOnly(std::string_view text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and pass as
    // ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// fdx_tj: the taken number of a send project sends the text to one of the project's
// sender numbers; yh_qm reports the result once the vendor has sent it.
MethodReply SubmitSms(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text("0|" + std::string(kBadCredentialsText));
    const Project* project = state.FindProject(call.Value("id"));
    if (!project || !IsSendProject(*project)) return MethodReply::Text("0|项目不存在或不是发短信项目");
    const std::vector<std::string> senders = SendersOf(*project);
    if (std::find(senders.begin(), senders.end(), call.Value("send")) == senders.end())
        return MethodReply::Text("0|发送号码错误，请选择该项目的发送号码");
    const std::string_view content = call.Value("content");
    if (IsBlank(content)) return MethodReply::Text("0|发送内容不能为空");
    if (!IsAsciiOnly(content)) return MethodReply::Text("0|发送内容不能包含中文");

    NumberPool& pool = state.numbers;
    PoolNumber* entry = pool.Find(call.Value("phone"));
    // The number must be held by this very user and for this very project; an unknown number gets
    // the same reply.
    if (!entry || entry->holder != account->userName || entry->projectId != project->id)
        return MethodReply::Text("0|手机号码不存在或已释放");
    if (entry->sendResult) return MethodReply::Text("0|该号码已提交发送内容，请等待发送结果");

    const std::string sender(call.Value("send"));
    // Success or failure is settled now by the pool's setting. A stored result also blocks a
    // second submission.
    entry->sendResult =
        pool.sendsSucceed ? "短信发送成功，已由卡商发送至" + sender : "短信发送失败，卡商未能发送至" + sender;
    entry->sms.reset();
    entry->smsDueAt.reset();
    // Counted from when the request was logged, not from when the handler got the state mutex.
    // Without a configured delay no due time is set.
    if (pool.sendResultDelay) entry->smsDueAt = call.time + *pool.sendResultDelay;
    return MethodReply::Text("1|发送内容提交成功等待卡商发送短信");
}

}  // namespace

void AddSendMethods(MethodTable& table) {
    table.Add("fdx_tj", SubmitSms);
}

}  // namespace lz::sim
