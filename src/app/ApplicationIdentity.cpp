#include "app/ApplicationIdentity.h"

#include <QApplication>
#include <QIcon>

namespace lz {

QString DesktopId() {
    return QStringLiteral(LANZETONG_APP_ID);
}

void SetUpApplicationIdentity(QApplication& app) {
    // The application name becomes the class of every window (WM_CLASS), which the
    // desktop entry names as StartupWMClass; the per-user files keep their own XDG paths.
    QApplication::setApplicationName(QStringLiteral(LANZETONG_WINDOW_CLASS));
    QApplication::setOrganizationName(QStringLiteral("lanzetong"));
    // Wayland compositors find the entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(DesktopId());

    QIcon icon;
    for (const int size : {48, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(DesktopId()), QSize(size, size));
    }
    app.setWindowIcon(icon);
}

}  // namespace lz
