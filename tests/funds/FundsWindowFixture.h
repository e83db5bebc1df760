#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/LoggedInFixture.h"
#include "ui/Worker.h"

namespace lz::test {

// The logged-in user, for the windows that the main window opens as dialogs, with the real
// name and Alipay account a withdrawal needs. Workers those windows start run on threads the
// fixture owns; they end after the simulator has stopped, which releases any request a test
// left hanging.
class FundsWindowFixture : public LoggedInFixture {
protected:
    FundsWindowFixture() : LoggedInFixture({}, WithdrawingAccount()) {}

    ~FundsWindowFixture() override { sim_.Stop(); }

    static sim::Account WithdrawingAccount() {
        sim::Account account = UserAccount();
        account.realName = "王芳";
        account.alipayAccount = "wangfang@example.com";
        return account;
    }

    // What a window gives its workers to run on.
    std::function<void(std::function<void()>)> WorkerStarter() {
        return [this](std::function<void()> body) {
            workers_.push_back(std::make_unique<ui::WorkerThread>(std::move(body)));
        };
    }

    bool WorkersFinished() const {
        for (const auto& worker : workers_) {
            if (!worker->Finished()) return false;
        }
        return true;
    }

    std::string SimBalance() {
        return sim_.WithState([](sim::SimState& state) { return state.FindAccount(kUser)->balance; });
    }

    std::vector<std::unique_ptr<ui::WorkerThread>> workers_;
};

}  // namespace lz::test
