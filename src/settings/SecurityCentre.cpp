#include "settings/SecurityCentre.h"

#include <QAction>

#include "settings/ChangePasswordWindow.h"
#include "settings/ProfileWindow.h"
#include "settings/SecurityWindow.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

template <class Window>
void OpenModal(MainWindow* owner) {
    Window window(owner);
    window.exec();
}

}  // namespace

void WireSecurityCentre(MainWindow& window) {
    const auto& menu = window.Design().menus.安全中心;
    MainWindow* w = &window;
    QObject::connect(menu.修改密码, &QAction::triggered, w, [w] { OpenModal<ChangePasswordWindow>(w); });
    QObject::connect(menu.个人信息, &QAction::triggered, w, [w] { OpenModal<ProfileWindow>(w); });
    QObject::connect(menu.安全设置, &QAction::triggered, w, [w] { OpenModal<SecurityWindow>(w); });
}

}  // namespace lz
