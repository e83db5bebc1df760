#pragma once

namespace lz {

// A process that finds no session bus gets one started for it by the D-Bus library (through
// dbus-launch, on X11): a bus daemon that outlives the client and writes ~/.dbus. Qt connects
// to the session bus on its own (accessibility) and so does the code notification. Without a
// bus to reach, this makes every D-Bus use of the process fail at once instead. Call before
// the application object exists; processes the client starts inherit the setting.
void PreventSessionBusLaunch();

}  // namespace lz
