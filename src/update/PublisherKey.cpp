/*
 * Hands out the key line that the build defines as a macro.
 */
#include "update/PublisherKey.h"

namespace lz {

std::string_view PublisherKey() {
    return LANZETONG_UPDATE_PUBLIC_KEY;
}

}  // namespace lz
