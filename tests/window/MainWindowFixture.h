#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "service/AccountState.h"
#include "service/ServerConfig.h"
#include "sim/Simulator.h"
#include "support/ManualClock.h"
#include "support/SimClient.h"
#include "support/WindowPages.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"
#include "window/MainWindow.h"

namespace lz::test {

// A logged-in user against an in-process simulator, with time on a clock the test drives.
// The window is built but not shown: Activate() shows it, which runs its first activation.
class MainWindowFixture : public ::testing::Test {
protected:
    static constexpr const char* kUser = "tester01";
    static constexpr const char* kPassword = "secret123";
    static constexpr const char* kNoTakeFavourites = "您未收藏[短信项目]，可通过关键字或项目ID进行搜索。";
    static constexpr const char* kNoSendProjects = "您未收藏[发短信项目]，可通过关键字或项目ID进行搜索。";

    MainWindowFixture() : MainWindowFixture(sim::SimOptions{}) {}

    // Against a simulator started with these options (over TLS, for instance).
    explicit MainWindowFixture(sim::SimOptions options) : sim_(std::move(options)) {
        sim::Account account;
        account.userName = kUser;
        account.password = kPassword;
        account.balance = "88.50";
        account.withdrawable = "12.00";
        sim_.AddAccount(account);
        PointClientAt(sim_);
        ServerConfig::Instance().clientVersion = "1.0";

        AccountState& state = AccountState::Instance();
        state = AccountState{};
        state.SetCredentials(kUser, kPassword);
        state.balance = account.balance;
        state.withdrawable = account.withdrawable;
        state.serviceQq = "800012345";
        ui::MessageBox::ClearShown();

        window_ = std::make_unique<MainWindow>(login_);
        InstallNumberPages(*window_);
    }

    ~MainWindowFixture() override {
        window_.reset();
        delete login_.data();
        ui::MessageBox::ClearShown();
    }

    MainWindow& Window() { return *window_; }
    const MainWindowDesign& Design() { return window_->Design(); }

    void AddFavourites(std::initializer_list<const char*> ids) {
        sim_.WithState([ids](sim::SimState& state) {
            for (const char* id : ids) state.favourites.Add(kUser, id);
        });
    }

    // Processes window events and lets the workers' pauses pass until done() holds. The
    // bound is only there so that a broken build fails instead of hanging.
    bool Settle(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 20000) return false;
            if (clock_.Sleepers() > 0) clock_.Advance(1000);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // Shows the window and waits until the work of its first activation that ends by itself
    // (the favourites fillers) has ended.
    void Activate() {
        window_->show();
        ASSERT_TRUE(Settle([this] { return !window_->WorkersBusy(); }));
    }

    // Activate() for a user without favourites: both drop-downs hold their placeholders.
    void ActivateWithoutFavourites() {
        Activate();
        ASSERT_EQ(DropDownItems(Design().组合框_取号_项目列表), std::vector<std::string>{kNoTakeFavourites});
        ASSERT_EQ(DropDownItems(Design().组合框_发短信_项目列表), std::vector<std::string>{kNoSendProjects});
        ASSERT_TRUE(window_->isEnabled());
    }

    static std::vector<std::string> DropDownItems(QComboBox* combo) {
        std::vector<std::string> items;
        for (int i = 0; i < ui::ComboCount(combo); ++i) items.push_back(ui::S(combo->itemText(i)));
        return items;
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ui::ShownMessage& shown : ui::MessageBox::Shown()) texts.push_back(shown.text);
        return texts;
    }

    ManualClock clock_;
    sim::Simulator sim_;
    // Destroyed by the first activation.
    QPointer<QWidget> login_ = new QWidget;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace lz::test
