#include <algorithm>
#include <string>

#include "sim/Methods.h"

namespace lz::sim {
namespace {

constexpr std::string_view kRecordSeparator = "#c+";
constexpr std::string_view kFieldSeparator = "#c-";

std::string WithoutSpaces(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

// A keyword finds a project by its ID or its name, with or without the name's spaces.
bool Matches(const Project& project, std::string_view keyword) {
    if (keyword.empty()) return true;
    return project.id.find(keyword) != std::string::npos || project.name.find(keyword) != std::string::npos ||
           WithoutSpaces(project.name).find(keyword) != std::string::npos;
}

// Field 3, which the client shows nowhere, is the project's kind: "1" receive, "2" send.
std::string_view KindCode(const Project& project) {
    return IsSendProject(project) ? "2" : "1";
}

void AppendRecord(std::string& reply, std::initializer_list<std::string_view> fields) {
    if (!reply.empty()) reply += kRecordSeparator;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) reply += kFieldSeparator;
        first = false;
        reply += field;
    }
}

// liebiao_xm: the catalogue entries matching "ss", each with the caller's favourite flag.
MethodReply ListProjects(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    if (!call.Has("lx") || !call.Has("ss")) return MethodReply::Text("参数错误");
    std::string reply;
    for (const auto& [id, project] : state.projects) {
        if (!Matches(project, call.Value("ss"))) continue;
        const bool favourite = state.favourites.Has(account->userName, id);
        AppendRecord(reply, {id, project.name, project.price, KindCode(project), favourite ? "1" : "0"});
    }
    return MethodReply::Text(reply);
}

// xiangmu_ysc: the caller's favourites in the order they were added; "l=1" asks for the
// send-SMS ones only.
MethodReply ListFavourites(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    const bool sendOnly = call.Value("l") == "1";
    std::string reply;
    for (const std::string& id : state.favourites.Of(account->userName)) {
        const Project* project = state.FindProject(id);
        if (!project || (sendOnly && !IsSendProject(*project))) continue;
        AppendRecord(reply, {id, project->name, project->price, KindCode(*project)});
    }
    return MethodReply::Text(reply);
}

// xiangmu_shouchan: "id" carries ID, name and price joined by "#c-"; the ID decides.
MethodReply AddFavourite(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    std::string_view value = call.Value("id");
    const std::string id(value.substr(0, value.find(kFieldSeparator)));
    if (!state.FindProject(id)) return MethodReply::Text("项目不存在");
    if (!state.favourites.Add(account->userName, id)) return MethodReply::Text("该项目已收藏");
    return MethodReply::Text("收藏成功");
}

// xiangmu_qxsc.
MethodReply RemoveFavourite(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    if (!state.favourites.Remove(account->userName, call.Value("id"))) {
        return MethodReply::Text("该项目未收藏");
    }
    return MethodReply::Text("取消收藏成功");
}

}  // namespace

void AddProjectMethods(MethodTable& table) {
    table.Add("liebiao_xm", ListProjects);
    table.Add("xiangmu_ysc", ListFavourites);
    table.Add("xiangmu_shouchan", AddFavourite);
    table.Add("xiangmu_qxsc", RemoveFavourite);
}

}  // namespace lz::sim
