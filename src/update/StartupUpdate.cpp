#include "update/StartupUpdate.h"

#include <filesystem>

#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "update/Messages.h"
#include "update/Platform.h"
#include "update/UpdateWindow.h"
#include "update/VersionCheck.h"

namespace lz {

bool RunVersionCheck(HttpRequest& request, const std::function<void()>& destroyLoginWindow) {
    return RunVersionCheck(request, ProgramUpdatePlan(), destroyLoginWindow);
}

bool RunVersionCheck(HttpRequest& request, const UpdatePlan& plan,
                     const std::function<void()>& destroyLoginWindow) {
    if (!NewVersionPublished(request, plan.updateBase, plan.clientVersion)) return true;
    if (!RenameFile(plan.files.Program(), plan.files.Backup())) {
        ui::MessageBox::Info(kUpdateFailedMessage);
        return false;
    }
    DeleteFile(plan.files.Package());
    ui::Delay(1000);
    UpdateWindow window(plan, destroyLoginWindow);
    window.exec();
    // Closed before a package was installed. Under the ".gx" name nobody could start the
    // program again; with its own name back the next start simply tries again.
    if (!std::filesystem::exists(plan.files.Program())) RenameFile(plan.files.Backup(), plan.files.Program());
    return false;
}

}  // namespace lz
