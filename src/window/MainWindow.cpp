#include "window/MainWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

#include "service/AccountState.h"
#include "service/ServerConfig.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/PartedStatusBar.h"
#include "ui/ProgramPages.h"
#include "ui/WindowThread.h"
#include "ui/Worker.h"
#include "update/Platform.h"
#include "window/CustomerServiceLink.h"
#include "window/DeveloperApiWindow.h"

namespace lz {
namespace {

// Each page keeps its place in the design's order of pages.
constexpr const char* kPagePlace = "designPlace";
// The design's page 1 is empty and belongs to no workflow.
constexpr int kBlankPagePlace = 1;

}  // namespace

MainWindow::MainWindow(QWidget* loginWindow)
    : design_(BuildMainWindowDesign(this)), callFailureNotice_(design_.状态条1), loginWindow_(loginWindow) {
    AddPage(kBlankPagePlace, new QWidget, QString());
    WireToolbar();
}

MainWindow::~MainWindow() {
    // The threads still use the controls; they stop before any control goes.
    workers_.clear();
    loops_.clear();
}

void MainWindow::BeginBusySection() {
    QPointer<MainWindow> self(this);
    ui::OnWindowThread([self] {
        if (!self || self->busySections_++ > 0) return;
        // Qt drops the focus of disabled controls; the first disable knows where it was.
        self->focusWhileDisabled_ = self->focusWidget();
        self->setEnabled(false);
    });
}

void MainWindow::EndBusySection() {
    QPointer<MainWindow> self(this);
    ui::OnWindowThread([self] {
        if (!self || --self->busySections_ > 0) return;
        self->setEnabled(true);
        if (self->focusWhileDisabled_ && !self->focusWidget()) self->focusWhileDisabled_->setFocus();
        self->focusWhileDisabled_ = nullptr;
    });
}

void MainWindow::AddPage(int place, QWidget* page, const QString& title) {
    QTabWidget* pages = design_.高级选择夹1;
    page->setProperty(kPagePlace, place);
    int index = 0;
    while (index < pages->count() && pages->widget(index)->property(kPagePlace).toInt() <= place) ++index;
    pages->insertTab(index, page, title);
}

void MainWindow::ShowPage(QWidget* page) {
    design_.高级选择夹1->setCurrentWidget(page);
}

void MainWindow::AddPageButton(QPushButton* button, QWidget* page, std::function<void()> action) {
    connect(button, &QPushButton::clicked, this, [this, button, page, action] {
        ShowPage(page);
        if (action) action();
        button->setFocus();
    });
}

void MainWindow::StartWorker(std::function<void()> body) {
    std::erase_if(workers_,
                  [](const std::unique_ptr<ui::WorkerThread>& worker) { return worker->Finished(); });
    workers_.push_back(std::make_unique<ui::WorkerThread>(std::move(body)));
}

void MainWindow::StartLoop(std::function<void()> body) {
    loops_.push_back(std::make_unique<ui::WorkerThread>(std::move(body)));
}

void MainWindow::AddLoop(int startOrder, std::function<void()> body) {
    loopBodies_.emplace(startOrder, std::move(body));
}

void MainWindow::AddFirstActivationStep(std::function<void()> step) {
    firstActivationSteps_.push_back(std::move(step));
}

void MainWindow::AddFirstActivationWorker(std::function<void()> body) {
    firstActivationWorkers_.push_back(std::move(body));
}

bool MainWindow::WorkersBusy() const {
    return std::any_of(workers_.begin(), workers_.end(),
                       [](const std::unique_ptr<ui::WorkerThread>& worker) { return !worker->Finished(); });
}

int MainWindow::RunningThreads() const {
    auto running = [](const std::vector<std::unique_ptr<ui::WorkerThread>>& threads) {
        return std::count_if(
            threads.begin(), threads.end(),
            [](const std::unique_ptr<ui::WorkerThread>& thread) { return !thread->Finished(); });
    };
    return static_cast<int>(running(loops_) + running(workers_));
}

void MainWindow::ConfirmExit() {
    const ui::Answer answer = ui::MessageBox::Show("退出用户端", ui::MessageBox::kDefaultTitle,
                                                   ui::Buttons::OkCancel, ui::Icon::None, this);
    if (answer == ui::Answer::Ok) EndProcess();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (activated_) return;
    activated_ = true;
    FirstActivation();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window never closes by itself: leaving means ending the process.
    event->ignore();
    ConfirmExit();
}

void MainWindow::FirstActivation() {
    if (loginWindow_) loginWindow_->deleteLater();
    WriteStatusBar();
    ui::LeavePageChoiceToTheProgram(design_.高级选择夹1);
    for (const std::function<void()>& step : firstActivationSteps_) step();
    design_.超级按钮_收短信->setFocus();
    StartBackgroundThreads();
}

void MainWindow::WriteStatusBar() {
    const AccountState& account = AccountState::Instance();
    ui::PartedStatusBar* bar = design_.状态条1;
    ui::SetStatusPart(bar, 0, "用户:" + account.Credentials().userName);
    ui::SetStatusPart(bar, 1, "余额:" + account.balance);
    ui::SetStatusPart(bar, 2, "可提现:" + account.withdrawable);
    ui::SetStatusPart(bar, 3, "版本:" + ServerConfig::Instance().clientVersion);
    ui::SetStatusPart(bar, 4, "客服QQ:" + account.serviceQq);
}

void MainWindow::StartBackgroundThreads() {
    // The endless loops come first, in their order, then the one-pass workers.
    for (const auto& [startOrder, body] : loopBodies_) StartLoop(body);
    for (const std::function<void()>& body : firstActivationWorkers_) StartWorker(body);
}

void MainWindow::WireToolbar() {
    const MainWindowDesign& d = design_;
    connect(d.超级按钮_安全中心, &QPushButton::clicked, this,
            [this] { ui::PopupMenuUnder(design_.menus.安全中心.menu, design_.超级按钮_安全中心); });
    connect(d.超级按钮_启动服务5, &QPushButton::clicked, this,
            [this] { ui::PopupMenuUnder(design_.menus.资金操作.menu, design_.超级按钮_启动服务5); });
    connect(d.超级按钮_启动服务7, &QPushButton::clicked, this, [] {
        // Without a registered handler nothing happens, and nothing is said.
        QDesktopServices::openUrl(CustomerServiceLink(AccountState::Instance().serviceQq));
    });
    connect(d.超级按钮_开发者说明, &QPushButton::clicked, this, &MainWindow::OpenDeveloperHelp);
    connect(d.超级按钮_启动服务6, &QPushButton::clicked, this, &MainWindow::ConfirmExit);
}

void MainWindow::OpenDeveloperHelp() {
    if (!developerHelp_) {
        developerHelp_ = new DeveloperApiWindow(this);
        developerHelp_->setAttribute(Qt::WA_DeleteOnClose);
    }
    developerHelp_->show();
    developerHelp_->raise();
    developerHelp_->activateWindow();
}

}  // namespace lz
