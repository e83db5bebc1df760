/*
 * Holds the fixed tables that tie a role to its printed name, its port and the methods it answers.
 * The simulator binds one listener per role from the port table, then checks each request's method
 * against the routing table to see that it arrived on the right listener. A new role needs an
 * entry in each switch and in the routes, and a decision on whether it counts as a service.
 */
#include "sim/Role.h"

#include <map>
#include <string>

namespace lz::sim {

std::string_view RoleName(Role role) {
    switch (role) {
        case Role::Account:
            return "account";
        case Role::Project:
            return "project";
        case Role::Docking:
            return "docking";
        case Role::Take:
            return "take";
        case Role::Release:
            return "release";
        case Role::Poll:
            return "poll";
        case Role::Records:
            return "records";
        case Role::Send:
            return "send";
        case Role::Qr:
            return "qr";
        case Role::Update:
            return "update";
        case Role::NumberSegment:
            return "number-segment";
        case Role::Web:
            return "web";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new role is left out of the switch.
    return "";
}

// The simulator adds its port offset to this number: with an offset of 1000 the account role
// listens on 1082.
int DefaultPort(Role role) {
    switch (role) {
        case Role::Account:
            return 82;
        case Role::Project:
            return 83;
        case Role::Docking:
            return 85;
        case Role::Take:
            return 81;
        case Role::Release:
            return 107;
        case Role::Poll:
            return 38123;
        case Role::Records:
            return 130;
        case Role::Send:
            return 1780;
        case Role::Qr:
            return 16899;
        case Role::Update:
            return 8080;
        case Role::NumberSegment:
            return 8081;
        case Role::Web:
            return 8082;
    }
    return 0;
}

// Decides which separator the dispatcher refuses: '?' for service roles, '/' for the others. A
// role added later counts as a service unless it is excluded here.
bool IsServiceRole(Role role) {
    return role != Role::Update && role != Role::NumberSegment && role != Role::Web;
}

std::optional<Role> RoleOf(std::string_view method) {
    // Built once, on the first call, which the language makes thread-safe, and only read
    // afterwards, so concurrent requests need no lock. The transparent comparison lets find take a
    // string_view directly.
    static const std::map<std::string, Role, std::less<>> routes = [] {
        std::map<std::string, Role, std::less<>> m;
        auto put = [&m](Role role, std::initializer_list<const char*> methods) {
            // emplace keeps an existing entry, so a method listed twice would stay with the role
            // named first.
            for (const char* method : methods) m.emplace(method, role);
        };
        put(Role::Account, {"sign", "ZC", "xg_mm", "xg_zl", "xg_aq"});
        put(Role::Project, {"liebiao_xm", "xiangmu_ysc", "xiangmu_shouchan", "xiangmu_qxsc", "sq_dx"});
        put(Role::Docking, {"yh_zs_lb", "yh_zs_gk_lb", "yh_zs_jr", "yh_zs_sc", "yh_zs_fhzt", "yh_gx"});
        put(Role::Take, {"yh_qh"});
        put(Role::Release, {"yh_sf", "yh_lh"});
        put(Role::Poll, {"yh_qm", "cz_tj", "tj"});
        put(Role::Records, {"yh_mx", "yh_mx_s", "tj_mx", "tj_mx_s", "cz_mx", "tx_mx"});
        put(Role::Send, {"fdx_tj"});
        put(Role::Qr, {"cx", "sc"});
        put(Role::Update, {"dezoz.txt", "dezoz.zip"});
        m.emplace(std::string(kNumberSegmentMethod), Role::NumberSegment);
        put(Role::Web, {"set_cookie", "echo_cookie", "redirect", "redirect_chain", "redirect_loop"});
        return m;
    }();
    auto it = routes.find(method);
    // An empty result equals no role, so the dispatcher answers an unknown method as not found.
    if (it == routes.end()) return std::nullopt;
    return it->second;
}

}  // namespace lz::sim
