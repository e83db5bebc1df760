#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "window/CallFailureNotice.h"
#include "window/MainWindowDesign.h"

namespace lz {

namespace ui {
class WorkerThread;
}

class DeveloperApiWindow;

// The working window after login: toolbar, the page control with the pages the workflows
// add, status bar. It lives until the program ends, which only its exit confirmation does.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // loginWindow (a heap object) is destroyed when this window is first activated.
    explicit MainWindow(QWidget* loginWindow);
    ~MainWindow() override;

    // The shell's controls by their design names. Workers reach them only through
    // ui/Controls.h.
    const MainWindowDesign& Design() const { return design_; }

    // A busy section: the whole window with all its controls is disabled from its begin to
    // its end; callable from any thread. Sections are counted, so that one ending while
    // another still runs leaves the window disabled: it is enabled when the last one ends.
    // The keyboard focus survives: it is back where it was once the window is enabled.
    void BeginBusySection();
    void EndBusySection();
    // The pages of 高级选择夹1 come from the workflows that own them. `place` is the page's
    // place in the design's order of pages (0 first): a page goes in before every page of a
    // later place, so the pages keep the design's order whichever workflows are installed.
    // The page becomes a child of the window (window thread, before the window is shown).
    void AddPage(int place, QWidget* page, const QString& title);
    // Makes a page of 高级选择夹1 current (window thread).
    void ShowPage(QWidget* page);
    // A toolbar button that shows a page: a click makes the page current, runs the action
    // (when there is one) and gives the button the focus.
    void AddPageButton(QPushButton* button, QWidget* page, std::function<void()> action = {});
    // Background threads of the window (window thread only): StartWorker for work that ends
    // by itself, StartLoop for a loop that runs until the process ends. Destroying the window
    // asks them all to stop and waits for them.
    void StartWorker(std::function<void()> body);
    void StartLoop(std::function<void()> body);

    // How the workflows hook into the window (window thread, before the window is shown).
    // A loop that runs from the first activation to the end of the process. Loops start
    // by their startOrder, lowest first; each workflow gives the place the design starts
    // its loop at.
    void AddLoop(int startOrder, std::function<void()> body);
    // Work of the first activation: steps run on the window thread before any thread starts;
    // workers start after the loops, in the order they were added.
    void AddFirstActivationStep(std::function<void()> step);
    void AddFirstActivationWorker(std::function<void()> body);
    // True while work started by StartWorker is still running.
    bool WorkersBusy() const;
    // How many of the window's background threads (loops and workers) have not ended yet:
    // whoever drives a test clock moves time only when that many wait on it.
    int RunningThreads() const;
    // "退出用户端" with OK and Cancel; OK ends the process at once.
    void ConfirmExit();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FirstActivation();
    void WriteStatusBar();
    void StartBackgroundThreads();
    void WireToolbar();
    void OpenDeveloperHelp();

    MainWindowDesign design_;
    // Every workflow's calls that get no answer show in the status bar's note.
    CallFailureNotice callFailureNotice_;
    QPointer<QWidget> loginWindow_;
    QPointer<DeveloperApiWindow> developerHelp_;
    QPointer<QWidget> focusWhileDisabled_;
    int busySections_ = 0;  // window thread
    bool activated_ = false;
    std::multimap<int, std::function<void()>> loopBodies_;
    std::vector<std::function<void()>> firstActivationSteps_;
    std::vector<std::function<void()>> firstActivationWorkers_;
    // Declared last: the threads use everything above and must stop first.
    std::vector<std::unique_ptr<ui::WorkerThread>> loops_;
    std::vector<std::unique_ptr<ui::WorkerThread>> workers_;
};

}  // namespace lz
