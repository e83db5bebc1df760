#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lz::sim {

// A project that a user asked the platform to list (sq_dx), waiting for review.
struct ProjectApplication {
    std::string user;
    // "1" receive-SMS project, "2" send-SMS project.
    std::string kind;
    std::string name;
    // The SMS template of a receive project, the sender numbers of a send project.
    std::string detail;
};

// Money coming in and applications: the platform's Alipay account, the transfers that
// reached it and have not been claimed yet, and the applications under review.
struct FundsBook {
    // The cx reply: field 0 the payee, field 1 the account to transfer to.
    std::string alipayPayee = "澜泽通科技";
    std::string alipayAccount = "pay@lanzetong.example";
    // Alipay trade number (32 digits) of each transfer to the platform, with its amount.
    std::map<std::string, std::string, std::less<>> transfers;
    // Trade numbers that have credited an account already.
    std::set<std::string, std::less<>> claimedTransfers;
    std::vector<ProjectApplication> applications;
};

// The text a payment QR code of the simulator carries for a user and an amount.
std::string QrPaymentText(std::string_view user, std::string_view amount);

}  // namespace lz::sim
