#pragma once

#include <string_view>

namespace lz {

// The minisign public key that signs our update packages, fixed when the program is
// built (the LANZETONG_UPDATE_PUBLIC_KEY build setting). Empty when none was configured,
// and then every package is refused.
std::string_view PublisherKey();

}  // namespace lz
