/*
 * Generates a repeatable set of dockings from the project catalogue and tracks which user joined
 * which. Joins store only the code, so details are looked up through Find and pausing affects one
 * user alone. All generated values derive from a serial number, without randomness, so the same
 * catalogue gives the same dockings.
 */
#include "sim/Dockings.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace lz::sim {
namespace {

constexpr int kPublicCount = 40;
constexpr int kPrivateCount = 6;
constexpr size_t kProjectsDocked = 16;

constexpr std::array<std::string_view, 6> kVendors = {"鑫源通讯",    "华信卡业", "速达号码",
                                                      "Alpha Cards", "蓝海通信", "SkyLink 卡商"};
constexpr std::array<std::string_view, 4> kNotes = {"稳定供卡", "高峰期优先", "仅限白天 8:00-22:00",
                                                    "新号 实卡"};

std::string Money(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
    return text;
}

// "ZS" + creation day + a serial: 14 characters, longer than the 12 the client refuses.
std::string CodeFor(int serial, bool isPublic) {
    // Serial 3 gives "ZS202411040128": day 1 + 3, then 17 + 3 * 37 = 128 padded to four digits.
    // The growing last part keeps codes distinct, which Find depends on as it returns the first
    // match.
    char text[32];
    std::snprintf(text, sizeof text, "%s202411%02d%04d", isPublic ? "ZS" : "ZP", 1 + serial % 28,
                  17 + serial * 37);
    return text;
}

Docking MakeDocking(const Project& project, int serial, bool isPublic) {
    Docking docking;
    docking.code = CodeFor(serial, isPublic);
    docking.projectId = project.id;
    docking.projectName = project.name;
    // The vendor's agreed price lies a little above the catalogue price.
    const int cents = static_cast<int>(std::stod(project.price) * 100 + 0.5);
    // The markup runs from 10 to 49 cents; serial 12 adds 10 + 84 % 40 = 14. The 0.5 above rounds
    // to the nearest cent, as 0.29 * 100 can come out just under 29 and would be cut to 28.
    docking.price = Money(cents + 10 + serial * 7 % 40);
    docking.vendor = std::string(kVendors[static_cast<size_t>(serial) % kVendors.size()]);
    docking.cards = std::to_string(50 + serial * 131 % 950);
    // The day matches the one in the code. Serial 8 needs the zero for "09", serial 9 gives "10".
    docking.created = "2024-11-" + std::string(serial % 28 < 9 ? "0" : "") + std::to_string(1 + serial % 28);
    docking.note = std::string(kNotes[static_cast<size_t>(serial) % kNotes.size()]);
    docking.isPublic = isPublic;
    return docking;
}

}  // namespace

const Docking* Dockings::Find(std::string_view code) const {
    auto it = std::find_if(all.begin(), all.end(), [code](const Docking& d) { return d.code == code; });
    return it == all.end() ? nullptr : &*it;
}

// The pointer leads into the user's vector, so a later Join or Leave for that user can invalidate
// it.
JoinedDocking* Dockings::JoinOf(std::string_view user, std::string_view code) {
    auto it = joinedBy.find(user);
    if (it == joinedBy.end()) return nullptr;
    auto join = std::find_if(it->second.begin(), it->second.end(),
                             [code](const JoinedDocking& j) { return j.code == code; });
    return join == it->second.end() ? nullptr : &*join;
}

bool Dockings::Join(std::string_view user, std::string_view code) {
    if (!Find(code) || JoinOf(user, code)) return false;
    auto it = joinedBy.find(user);
    if (it == joinedBy.end()) it = joinedBy.emplace(std::string(user), std::vector<JoinedDocking>{}).first;
    it->second.push_back({std::string(code), false});
    return true;
}

// The user's entry stays in the map even when its vector becomes empty. Joining again appends at
// the end and starts unpaused.
bool Dockings::Leave(std::string_view user, std::string_view code) {
    auto it = joinedBy.find(user);
    return it != joinedBy.end() &&
           std::erase_if(it->second, [code](const JoinedDocking& j) { return j.code == code; }) > 0;
}

Dockings BuildDockings(const ProjectMap& projects) {
    Dockings dockings;
    // Spread over the catalogue, so that brands and both kinds of project come up, and each
    // project is offered by several vendors.
    std::vector<const Project*> chosen;
    int step = 0;
    for (const auto& [id, project] : projects) {
        if (step++ % 47 == 0 && chosen.size() < kProjectsDocked) chosen.push_back(&project);
    }
    for (int serial = 0; serial < kPublicCount + kPrivateCount; ++serial) {
        // Serials 0, 16 and 32 share a project when sixteen are chosen, but take vendors 0, 4 and
        // 2. The catalogue must hold at least one project.
        const Project& project = *chosen[static_cast<size_t>(serial) % chosen.size()];
        dockings.all.push_back(MakeDocking(project, serial, serial < kPublicCount));
    }
    return dockings;
}

void AddDemoDockings(Dockings& dockings, std::string_view user) {
    // Indexes from kPublicCount on are private, because BuildDockings puts the public ones first.
    for (size_t index : {size_t{3}, size_t{12}, size_t{kPublicCount}, size_t{kPublicCount + 1}}) {
        dockings.Join(user, dockings.all[index].code);
    }
    if (JoinedDocking* paused = dockings.JoinOf(user, dockings.all[12].code)) paused->paused = true;
}

}  // namespace lz::sim
