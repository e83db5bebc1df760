#pragma once

#include "app/LoginWindow.h"

namespace lz {

// Process start: the application object, the store lock, the download defaults of the
// update, then the login window and the message loop. Returns the exit code.
int RunClient(int argc, char** argv, LoginWindow::OpenMainWindow openMainWindow);

}  // namespace lz
