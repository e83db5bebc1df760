/*
 * Looks up and stores accounts and projects; the pointers handed out lead into the maps, so they
 * are to be used under the state mutex.
 */
#include "sim/SimState.h"

namespace lz::sim {

Account* SimState::FindAccount(std::string_view userName) {
    auto it = accounts.find(userName);
    return it == accounts.end() ? nullptr : &it->second;
}

Account* SimState::Authenticate(std::string_view userName, std::string_view password) {
    Account* account = FindAccount(userName);
    return (account && account->password == password) ? account : nullptr;
}

void SimState::PutAccount(Account account) {
    // Copied first, because the account is moved from in the same call that needs its name as key.
    std::string name = account.userName;
    accounts.insert_or_assign(std::move(name), std::move(account));
}

const Project* SimState::FindProject(std::string_view id) const {
    auto it = projects.find(id);
    return it == projects.end() ? nullptr : &it->second;
}

}  // namespace lz::sim
