/*
 * Lets a signed-in user list, join, leave and pause dockings held in state.dockings. The two
 * listings return records built by AppendRecord, or an empty text when there are none. The
 * changing requests answer "1|" or "0|" followed by a message, and put that prefix before the
 * bad-credentials text too, which the listings send bare.
 */
#include <string>

#include "sim/Methods.h"

namespace lz::sim {
namespace {

constexpr std::string_view kRecordSeparator = "#c+";
constexpr std::string_view kFieldSeparator = "#c-";

// Fields: 0 state, 1 code, 2 project name, 3 price, 4 vendor, 5 cards, 6 project ID,
// 7 creation day, 8 note.
void AppendRecord(std::string& reply, const Docking& docking, std::string_view state) {
    // An empty reply reliably means no record yet, since even a record of empty fields contains
    // eight field separators.
    if (!reply.empty()) reply += kRecordSeparator;
    const std::string_view fields[] = {state,          docking.code,  docking.projectName, docking.price,
                                       docking.vendor, docking.cards, docking.projectId,   docking.created,
                                       docking.note};
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) reply += kFieldSeparator;
        first = false;
        reply += field;
    }
}

std::string_view StateText(bool paused) {
    return paused ? "暂停" : "正常";
}

// yh_zs_lb: the caller's own dockings in the order they were joined.
MethodReply ListOwn(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    std::string reply;
    auto joined = state.dockings.joinedBy.find(account->userName);
    if (joined == state.dockings.joinedBy.end()) return MethodReply::Text(reply);
    // The state shown comes from the user's join, the other fields from the shared docking; a join
    // whose code is no longer found is skipped.
    for (const JoinedDocking& join : joined->second) {
        if (const Docking* docking = state.dockings.Find(join.code))
            AppendRecord(reply, *docking, StateText(join.paused));
    }
    return MethodReply::Text(reply);
}

// yh_zs_gk_lb: every public docking.
MethodReply ListPublic(const MethodCall& call, SimState& state) {
    if (!Caller(call, state)) return MethodReply::Text(kBadCredentialsText);
    std::string reply;
    for (const Docking& docking : state.dockings.all) {
        // Public entries are shown as active even if the caller has joined and paused them,
        // because the pause belongs to the join.
        if (docking.isPublic) AppendRecord(reply, docking, StateText(false));
    }
    return MethodReply::Text(reply);
}

// yh_zs_jr: public and private dockings alike, by code.
MethodReply Join(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text("0|" + std::string(kBadCredentialsText));
    const std::string_view code = call.Value("d");
    // Dockings::Join returns false both for an unknown code and for a repeated join. Looking the
    // code up first is what lets the two cases have different messages.
    if (!state.dockings.Find(code)) return MethodReply::Text("0|加入失败，对接码不存在");
    if (!state.dockings.Join(account->userName, code)) return MethodReply::Text("0|加入失败，您已加入该对接");
    return MethodReply::Text("1|加入专属对接成功");
}

// yh_zs_sc.
MethodReply Remove(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text("0|" + std::string(kBadCredentialsText));
    if (!state.dockings.Leave(account->userName, call.Value("d")))
        return MethodReply::Text("0|删除失败，该对接不属于您");
    return MethodReply::Text("1|删除对接成功");
}

// yh_zs_fhzt: pauses an active docking and resumes a paused one; the request does not say
// which is meant.
MethodReply Switch(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text("0|" + std::string(kBadCredentialsText));
    JoinedDocking* join = state.dockings.JoinOf(account->userName, call.Value("d"));
    if (!join) return MethodReply::Text("0|操作失败，该对接不属于您");
    // The pointer refers to the stored join, so the flip takes effect in place. The message is
    // chosen after it and names the new state; sending the same request twice restores the old
    // one.
    join->paused = !join->paused;
    return MethodReply::Text(join->paused ? "1|暂停对接成功" : "1|恢复对接成功");
}

}  // namespace

void AddDockingMethods(MethodTable& table) {
    table.Add("yh_zs_lb", ListOwn);
    table.Add("yh_zs_gk_lb", ListPublic);
    table.Add("yh_zs_jr", Join);
    table.Add("yh_zs_sc", Remove);
    table.Add("yh_zs_fhzt", Switch);
}

}  // namespace lz::sim
