#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "service/AccountState.h"
#include "sim/Simulator.h"
#include "support/SimClient.h"
#include "support/WaitUntil.h"
#include "ui/MessageBox.h"

namespace lz::test {

// A logged-in user against an in-process simulator: the simulator knows the account, the
// client holds its credentials, and no message box has been shown yet. The windows' fixtures
// build on it.
class LoggedInFixture : public ::testing::Test {
protected:
    static constexpr const char* kUser = "tester01";
    static constexpr const char* kPassword = "secret123";

    // The user's account as the simulator keeps it.
    static sim::Account UserAccount() {
        sim::Account account;
        account.userName = kUser;
        account.password = kPassword;
        account.balance = "88.50";
        account.withdrawable = "12.00";
        return account;
    }

    // Against a simulator started with these options (over TLS, for instance) that knows
    // this account.
    explicit LoggedInFixture(sim::SimOptions options = {}, const sim::Account& account = UserAccount())
        : sim_(std::move(options)) {
        sim_.AddAccount(account);
        PointClientAt(sim_);

        AccountState& state = AccountState::Instance();
        state = AccountState{};
        state.SetCredentials(kUser, kPassword);
        ui::MessageBox::ClearShown();
    }

    ~LoggedInFixture() override { ui::MessageBox::ClearShown(); }

    // Processes window events until done() holds.
    static bool Settle(const std::function<bool()>& done) { return WaitUntil(done); }

    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ui::ShownMessage& shown : ui::MessageBox::Shown()) texts.push_back(shown.text);
        return texts;
    }

    sim::Simulator sim_;
};

}  // namespace lz::test
