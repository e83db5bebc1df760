#pragma once

#include <QComboBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "catalogue/ProjectListPage.h"
#include "numbers/TakePage.h"
#include "send/SendPage.h"
#include "service/AccountState.h"
#include "service/ServerConfig.h"
#include "support/LoggedInFixture.h"
#include "support/ManualClock.h"
#include "support/PageOf.h"
#include "support/WaitUntil.h"
#include "support/WindowPages.h"
#include "ui/Controls.h"
#include "ui/Text.h"
#include "window/MainWindow.h"

namespace lz::test {

// The logged-in user's main window, with time on a clock the test drives. The window is built
// but not shown: Activate() shows it, which runs its first activation.
class MainWindowFixture : public LoggedInFixture {
protected:
    static constexpr const char* kNoTakeFavourites = "您未收藏[短信项目]，可通过关键字或项目ID进行搜索。";
    static constexpr const char* kNoSendProjects = "您未收藏[发短信项目]，可通过关键字或项目ID进行搜索。";

    MainWindowFixture() : MainWindowFixture(sim::SimOptions{}) {}

    // Against a simulator started with these options (over TLS, for instance).
    explicit MainWindowFixture(sim::SimOptions options) : LoggedInFixture(std::move(options)) {
        ServerConfig::Instance().clientVersion = "1.0";

        // What the login has learnt about the account besides its credentials.
        AccountState& state = AccountState::Instance();
        state.balance = UserAccount().balance;
        state.withdrawable = UserAccount().withdrawable;
        state.serviceQq = "800012345";

        window_ = std::make_unique<MainWindow>(login_);
        InstallNumberPages(*window_);
    }

    ~MainWindowFixture() override {
        window_.reset();
        delete login_.data();
    }

    MainWindow& Window() { return *window_; }
    const MainWindowDesign& Design() { return window_->Design(); }
    ProjectListPage& ProjectList() { return PageOf<ProjectListPage>(*window_); }
    TakePage& Taking() { return PageOf<TakePage>(*window_); }

    void AddFavourites(std::initializer_list<const char*> ids) {
        sim_.WithState([ids](sim::SimState& state) {
            for (const char* id : ids) state.favourites.Add(kUser, id);
        });
    }

    // Processes window events and lets the workers' pauses pass until done() holds.
    bool Settle(const std::function<bool()>& done) {
        return WaitUntil(done, [this] {
            if (clock_.Sleepers() > 0) clock_.Advance(1000);
        });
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
        ASSERT_EQ(DropDownItems(Taking().组合框_取号_项目列表), std::vector<std::string>{kNoTakeFavourites});
        ASSERT_EQ(DropDownItems(PageOf<SendPage>(Window()).组合框_发短信_项目列表),
                  std::vector<std::string>{kNoSendProjects});
        ASSERT_TRUE(window_->isEnabled());
    }

    static std::vector<std::string> DropDownItems(QComboBox* combo) {
        std::vector<std::string> items;
        for (int i = 0; i < ui::ComboCount(combo); ++i) items.push_back(ui::S(combo->itemText(i)));
        return items;
    }

    ManualClock clock_;
    // Destroyed by the first activation.
    QPointer<QWidget> login_ = new QWidget;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace lz::test
