#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sim/Dockings.h"
#include "sim/FundsBook.h"
#include "sim/NumberPool.h"
#include "sim/ProjectCatalogue.h"
#include "sim/RecordBook.h"

namespace lz::sim {

inline constexpr std::string_view kNormalKind = "普通";
inline constexpr std::string_view kMerchantKind = "商户";

// One platform account. Amounts are texts as the platform sends them ("100.00").
struct Account {
    std::string userName;
    std::string password;
    std::string balance = "0.00";
    std::string withdrawable = "0.00";
    // Fields 2 and 3 of the login reply; the client does not read them.
    std::string loginField2 = "0";
    std::string loginField3 = "0";
    std::string securityQuestion;
    std::string securityAnswer;
    std::string contactQq;
    std::string realName;
    std::string alipayAccount;
    std::string kind = std::string(kNormalKind);
    std::string referee;
};

// A published client update: the version file text and the package bytes.
struct PublishedUpdate {
    std::string versionText;
    std::string package;
};

// Everything the platform remembers. Guarded by the simulator's state mutex; method
// handlers get it with the mutex held.
struct SimState {
    std::map<std::string, Account, std::less<>> accounts;
    std::string announcement;
    std::string serviceQq;
    std::optional<PublishedUpdate> update;
    ProjectMap projects = BuildProjectCatalogue();
    Favourites favourites;
    NumberPool numbers = BuildNumberPool();
    Dockings dockings = BuildDockings(projects);
    FundsBook funds;
    RecordBook records;

    Account* FindAccount(std::string_view userName);
    // The account when the password matches, else nothing.
    Account* Authenticate(std::string_view userName, std::string_view password);
    // Adds or replaces the account with the same user name.
    void PutAccount(Account account);
    const Project* FindProject(std::string_view id) const;
};

}  // namespace lz::sim
