#include "service/AccountState.h"

namespace lz {

// Built on the first call; later calls return the same object.
AccountState& AccountState::Instance() {
    static AccountState state;
    return state;
}

}  // namespace lz
