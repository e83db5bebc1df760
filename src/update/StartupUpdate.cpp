#include "update/StartupUpdate.h"

#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "update/Messages.h"
#include "update/Platform.h"
#include "update/ProgramFiles.h"
#include "update/UpdateWindow.h"
#include "update/VersionCheck.h"

namespace lz {

bool RunVersionCheck(HttpRequest& request, const UpdatePlan& plan,
                     const std::function<void()>& closeLoginWindow) {
    const auto version = PublishedNewVersion(request, plan.updateBase, plan.clientVersion);
    if (!version) return true;
    UpdatePlan announced = plan;
    announced.announcedVersion = *version;
    RunAnnouncedUpdate(announced, closeLoginWindow);
    return false;
}

void RunAnnouncedUpdate(const UpdatePlan& plan, const std::function<void()>& closeLoginWindow) {
    // Held until this returns or the process ends: another instance starting meanwhile
    // leaves this update's files alone, and a second update of the same directory is
    // refused like a program file that cannot be moved aside.
    const auto lock = DirectoryLock::TryLock(plan.files.directory);
    if (!lock || !KeepPreviousProgram(plan.files)) {
        ui::MessageBox::Info(kUpdateFailedMessage);
        return;
    }
    DeleteFile(plan.files.Package());
    ui::Delay(1000);
    UpdateWindow window(plan, closeLoginWindow);
    window.exec();
    // Closed before a package was installed: the next start simply tries again.
    RestorePreviousProgram(plan.files);
}

}  // namespace lz
