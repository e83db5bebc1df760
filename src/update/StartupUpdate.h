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
// When a new version is published the program file is moved aside and the update
// window is shown modally; it calls destroyLoginWindow while this call is still on the
// caller's stack, so the login window must be hidden and deleted later, not deleted
// there and then. A completed or refused update ends the process from inside; a window
// closed before that gives the program file its name back.
bool RunVersionCheck(HttpRequest& request, const std::function<void()>& destroyLoginWindow);

// The same with an explicit plan (tests run it on a program directory of their own with
// a key of their own).
bool RunVersionCheck(HttpRequest& request, const UpdatePlan& plan,
                     const std::function<void()>& destroyLoginWindow);

}  // namespace lz
