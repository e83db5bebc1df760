#pragma once

#include <functional>

#include "update/UpdatePlan.h"

namespace lz {

class HttpRequest;

// The version check of the start-up sequence with the given request object. True: no new
// version, start-up goes on. False: a new version was announced and RunAnnouncedUpdate
// has run; the program is to end.
bool RunVersionCheck(HttpRequest& request, const UpdatePlan& plan,
                     const std::function<void()>& closeLoginWindow);

// What follows a version file that announces a new version (plan.announcedVersion), on
// the window thread. The
// previous program file is kept under its second name (KeepPreviousProgram) and the
// update window is shown modally; it calls closeLoginWindow while this call is still on
// the caller's stack, so that must only hide the login window; the caller destroys it
// once this returns. A completed or refused update ends the process from inside. When
// this returns the program is to end: the program file could not be moved aside (the
// message has been shown), or the update window was closed before a package was
// installed, which leaves the program file as it was. While the update runs, the program
// directory is locked against the left-over clean-up of every process.
void RunAnnouncedUpdate(const UpdatePlan& plan, const std::function<void()>& closeLoginWindow);

}  // namespace lz
