#include "window/MainWindowKeyboard.h"

#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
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

void NameListWithMenu(ui::ReportList* list, const QString& name) {
    ui::NameControl(list, name, kMenuKeys + QStringLiteral("，F5刷新"));
}

void NameMainWindowControls(const MainWindowDesign& d) {
    struct NamedList {
        ui::ReportList* list;
        const char* name;
    };
    // A list is named by its page.
    const NamedList lists[] = {
        {d.超级列表框_项目列表_收短信, "项目列表"},
    };
    for (const NamedList& named : lists) NameListWithMenu(named.list, QString::fromUtf8(named.name));
    ui::NameControl(
        d.超级列表框_取码_列表框, QStringLiteral("号码列表"),
        QStringLiteral("回车或Ctrl+C复制验证码（没有验证码时复制手机号码），Delete释放号码，") + kMenuKeys);

    ui::NameControl(d.超级按钮_安全中心, QStringLiteral("安全中心"),
                    QStringLiteral("打开菜单：修改密码、个人信息、安全设置"));
    ui::NameControl(d.超级按钮_启动服务5, QStringLiteral("明细统计"),
                    QStringLiteral("打开菜单：提现、提现记录、充值记录、短信记录、推荐人奖励明细"));
}

void WireRefreshKeys(const MainWindowDesign& d) {
    auto click = [](QPushButton* button) { return [button] { button->click(); }; };
    auto pageOf = [](QWidget* control) { return control->parentWidget(); };
    AddRefreshKey(pageOf(d.超级列表框_项目列表_收短信), click(d.按钮_项目列表_收短信_刷新));
}

}  // namespace lz
