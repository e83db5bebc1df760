#pragma once

#include <QString>

class QApplication;

namespace lz {

// The program's name as a person reads it (menus, notifications).
inline constexpr const char* kProgramTitle = "澜泽通用户端";

// The name the desktop knows the client by: its desktop entry, its icon in the icon theme
// and its AppStream component.
QString DesktopId();

// Names the application and gives every window the client's icon, so that the task bar
// and window switcher match the windows to the desktop entry.
void SetUpApplicationIdentity(QApplication& app);

}  // namespace lz
