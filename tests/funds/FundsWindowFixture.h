#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "service/AccountState.h"
#include "sim/Simulator.h"
#include "support/SimClient.h"
#include "ui/MessageBox.h"
#include "ui/Worker.h"

namespace lz::test {

// A logged-in user against an in-process simulator, for the windows that the main window
// opens as dialogs. Workers those windows start run on threads the fixture owns; they end
// after the simulator, which releases any request a test left hanging.
class FundsWindowFixture : public ::testing::Test {
protected:
    static constexpr const char* kUser = "tester01";
    static constexpr const char* kPassword = "secret123";

    FundsWindowFixture() {
        sim::Account account;
        account.userName = kUser;
        account.password = kPassword;
        account.balance = "88.50";
        account.withdrawable = "12.00";
        account.realName = "王芳";
        account.alipayAccount = "wangfang@example.com";
        sim_.AddAccount(account);
        PointClientAt(sim_);

        AccountState& state = AccountState::Instance();
        state = AccountState{};
        state.SetCredentials(kUser, kPassword);
        ui::MessageBox::ClearShown();
    }

    ~FundsWindowFixture() override { ui::MessageBox::ClearShown(); }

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

    // Processes window events until done() holds; the bound only turns a broken build into
    // a failure instead of a hang.
    static bool Settle(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 20000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ui::ShownMessage& shown : ui::MessageBox::Shown()) texts.push_back(shown.text);
        return texts;
    }

    std::string SimBalance() {
        return sim_.WithState([](sim::SimState& state) { return state.FindAccount(kUser)->balance; });
    }

    std::vector<std::unique_ptr<ui::WorkerThread>> workers_;
    sim::Simulator sim_;
};

}  // namespace lz::test
