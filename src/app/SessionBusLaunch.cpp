#include "app/SessionBusLaunch.h"

#include <QByteArray>
#include <filesystem>

namespace lz {
namespace {

// Where a systemd user session keeps its bus, which the D-Bus library finds by itself.
bool UserSessionBusExists() {
    const QByteArray runtimeDirectory = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDirectory.isEmpty()) return false;
    std::error_code error;
    return std::filesystem::is_socket(std::filesystem::path(runtimeDirectory.toStdString()) / "bus", error);
}

}  // namespace

void PreventSessionBusLaunch() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || UserSessionBusExists()) return;
    // An address of no known transport: connecting fails, and nothing is launched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace lz
