#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lz::sim {

// Each role is one listening port of the platform. The withdrawal method tj has no role of
// its own: the platform serves it on the poll port.
// Web is no part of the platform: a plain web site whose pages set cookies and redirect,
// for the general-purpose cookie and redirect handling of the request class.
enum class Role {
    Account,
    Project,
    Docking,
    Take,
    Release,
    Poll,
    Records,
    Send,
    Qr,
    Update,
    NumberSegment,
    Web
};

inline constexpr std::array<Role, 12> kAllRoles = {
    Role::Account, Role::Project, Role::Docking, Role::Take,   Role::Release,       Role::Poll,
    Role::Records, Role::Send,    Role::Qr,      Role::Update, Role::NumberSegment, Role::Web,
};

// Lower-case name for logs and listings ("account", "poll", ...).
std::string_view RoleName(Role role);

// The port the platform uses for the role. Update and number segment have no platform
// port; theirs are chosen for the simulator.
int DefaultPort(Role role);

// Service roles carry credentials and keys after "/method/"; the update files and the
// number-segment service are plain paths with an optional query.
bool IsServiceRole(Role role);

// The one method-to-port table: which role answers a method (for the update role the
// file name, for the number-segment role its path). Unknown names give nothing.
std::optional<Role> RoleOf(std::string_view method);

// Path of the number-segment lookup; the number follows "?tel=".
inline constexpr std::string_view kNumberSegmentMethod = "mobile_segment";

}  // namespace lz::sim
