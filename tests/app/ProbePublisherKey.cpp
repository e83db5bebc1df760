// The publisher key of the signed client probe: one made for this build with minisign, in
// place of the program's own (the linker then leaves the library's definition out).
#include "update/PublisherKey.h"

namespace lz {

std::string_view PublisherKey() {
    return LANZETONG_PROBE_PUBLIC_KEY;
}

}  // namespace lz
