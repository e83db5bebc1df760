#include "app/VersionCheckGate.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include "app/WaitingNote.h"
#include "ui/InputFreeWait.h"
#include "update/StartupUpdate.h"
#include "update/UpdatePlan.h"

namespace lz {
namespace {

constexpr const char* kWaitingForVersion = "正在检查版本，请稍候…";

}  // namespace

VersionCheckGate::VersionCheckGate(QWidget* window, QLabel* waitingLabel)
    : QObject(window), window_(window), waitingLabel_(waitingLabel) {}

void VersionCheckGate::GoOn() {
    version_ = Version::GoesOn;
    if (versionWait_) versionWait_->quit();
}

void VersionCheckGate::Announce(std::string version) {
    updateAnnounced_ = true;
    announcedVersion_ = std::move(version);
    if (versionWait_) {
        versionWait_->quit();
    } else {
        RunAnnouncedUpdateWhenFree();
    }
}

bool VersionCheckGate::WaitForVersionCheck() {
    if (version_ == Version::Pending && !updateAnnounced_) {
        WaitingNote waiting(waitingLabel_, kWaitingForVersion);
        QEventLoop wait;
        versionWait_ = &wait;
        ui::RunWithoutInput(wait);
        versionWait_ = nullptr;
    }
    RunAnnouncedUpdateWhenFree();
    // Still pending when the program is ending (the wait was ended from outside).
    return version_ == Version::GoesOn;
}

void VersionCheckGate::RunAnnouncedUpdateWhenFree() {
    if (!updateAnnounced_ || version_ != Version::Pending || QApplication::activeModalWidget()) return;
    version_ = Version::Ended;
    // The update window only hides the login window; the program destroys it once start-up
    // has ended.
    UpdatePlan plan = ProgramUpdatePlan();
    plan.announcedVersion = announcedVersion_;
    RunAnnouncedUpdate(plan, [this] { window_->hide(); });
    Q_EMIT StartupEnded();
}

}  // namespace lz
