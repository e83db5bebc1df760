#include "docking/DockingPageWiring.h"

#include <QAction>
#include <QPushButton>

#include "docking/DockingFind.h"
#include "docking/OwnDockings.h"
#include "docking/PublicDockings.h"
#include "window/MainWindow.h"

namespace lz::docking {

void WireDockingPages(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    const MainWindowMenus& m = d.menus;
    MainWindow* w = &window;
    auto onClick = [w](QAbstractButton* button, auto action) {
        QObject::connect(button, &QAbstractButton::clicked, w, action);
    };
    auto onItem = [w](QAction* item, auto action) { QObject::connect(item, &QAction::triggered, w, action); };
    auto refresh = [w] { RefreshDockings(*w); };
    auto remove = [w] { DeleteDocking(*w); };
    auto copyCode = [w] { CopyDockingCode(*w); };

    // 专属对接. Its 查找下一个1 and 查找上一个1 have no action.
    onClick(d.超级按钮_加入对接, [w] { OpenJoinPanel(*w); });
    onClick(d.按钮_加入对接, [w] { JoinDocking(*w); });
    onClick(d.按钮_加入对接取消, [w] { CloseJoinPanel(*w); });
    onClick(d.超级按钮_删除对接, remove);
    onClick(d.超级按钮_专属_刷新, refresh);
    onClick(d.查找1, [w] { FindOwnDocking(*w); });
    onItem(m.暂停对接.复制对接码, copyCode);
    onItem(m.暂停对接.暂停对接, [w] { PauseDocking(*w); });
    onItem(m.暂停对接.删除对接, remove);
    onItem(m.暂停对接.刷新, refresh);
    onItem(m.恢复对接.复制对接码, copyCode);
    onItem(m.恢复对接.恢复对接, [w] { ResumeDocking(*w); });
    onItem(m.恢复对接.删除对接, remove);
    onItem(m.恢复对接.刷新, refresh);
    onItem(m.专属刷新.刷新, refresh);

    // 公开专属.
    onClick(d.查找, [w] { FindPublicDocking(*w); });
    onClick(d.查找下一个, [w] { FindNextPublicDocking(*w); });
    onClick(d.查找上一个, [w] { FindPreviousPublicDocking(*w); });
    onItem(m.公开加入专属.加入专属, [w] { JoinPublicDocking(*w); });
    onItem(m.公开加入专属.刷新, [w] { w->StartWorker([w] { LoadPublicDockings(*w); }); });
}

}  // namespace lz::docking
