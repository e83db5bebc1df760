#include "window/MainWindowKeyboard.h"

#include <QPushButton>
#include <QShortcut>
#include <functional>

#include "ui/Accessibility.h"
#include "ui/ReportList.h"

namespace lz {
namespace {

const QString kMenuKeys = QStringLiteral("菜单键或Shift+F10打开菜单");

}  // namespace

void AddRefreshKey(QWidget* page, std::function<void()> refresh) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F5), page);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, key, std::move(refresh));
}

QString MenuKeysText() {
    return kMenuKeys;
}

void NameListWithMenu(ui::ReportList* list, const QString& name) {
    ui::NameControl(list, name, kMenuKeys + QStringLiteral("，F5刷新"));
}

void DescribeToolbarMenuButtons(const MainWindowDesign& d) {
    ui::NameControl(d.超级按钮_安全中心, QStringLiteral("安全中心"),
                    QStringLiteral("打开菜单：修改密码、个人信息、安全设置"));
    ui::NameControl(d.超级按钮_启动服务5, QStringLiteral("明细统计"),
                    QStringLiteral("打开菜单：提现、提现记录、充值记录、短信记录、推荐人奖励明细"));
}

}  // namespace lz
