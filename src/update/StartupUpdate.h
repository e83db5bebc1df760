#pragma once

#include <functional>

#include "update/UpdatePlan.h"

namespace lz {

class HttpRequest;

// The version check of the start-up sequence, run on the window thread with the
// start-up's request object. True: no new version, start-up goes on. False: the program
// is to end, because the program file could not be moved aside (the message has been
// shown) or the update window was closed; the caller closes the login window.
//
// When a new version is published the previous program file is kept under its second
// name (KeepPreviousProgram) and the update window is shown modally; it calls
// closeLoginWindow while this call is still on the caller's stack, so that must only hide
// the login window; the caller destroys it once this returns. A completed or refused
// update ends the process from inside; a window closed before that leaves the program
// file as it was. While the update runs, the program directory is locked against the
// left-over clean-up of every process.
bool RunVersionCheck(HttpRequest& request, const std::function<void()>& closeLoginWindow);

// The same with an explicit plan (tests run it on a program directory of their own with
// a key of their own).
bool RunVersionCheck(HttpRequest& request, const UpdatePlan& plan,
                     const std::function<void()>& closeLoginWindow);

}  // namespace lz
