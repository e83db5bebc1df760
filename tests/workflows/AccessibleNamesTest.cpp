#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/FreshClient.h"
#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "app/RegisterWindow.h"
#include "catalogue/ApplyProjectWindow.h"
#include "funds/RechargeWindow.h"
#include "funds/UnknownWithdrawals.h"
#include "funds/WithdrawWindow.h"
#include "numbers/TakePage.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/ProfileWindow.h"
#include "settings/SecurityWindow.h"
#include "support/PageOf.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/MessageWindow.h"
#include "ui/ReportList.h"
#include "ui/Text.h"
#include "window/DeveloperApiWindow.h"
#include "window/MainWindow.h"
#include "workflows/Workflows.h"

namespace lz {
namespace {

struct Told {
    std::string name;
    QAccessible::Role role;
    bool operator==(const Told&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Told& told) {
    return out << "{\"" << told.name << "\", role " << told.role << "}";
}

// The key by which a control is looked up: its design name, or for Qt's own parts of a
// control (a tab bar, a message box's buttons) its class and caption.
std::string KeyOf(QWidget* control) {
    if (!control->objectName().isEmpty() && !control->objectName().startsWith(QStringLiteral("qt_")))
        return ui::S(control->objectName());
    std::string key = control->metaObject()->className();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) key += ":" + ui::S(button->text());
    return key;
}

// What a control holds, which must not be all that its name says.
QString ContentOf(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) return edit->toPlainText();
    if (auto* edit = qobject_cast<QTextEdit*>(control)) return edit->toPlainText();
    return QString();
}

// Drop-downs filled from the server hold an entry, as they do once the user is logged in.
void GiveEmptyDropDownsAnEntry(QWidget* window) {
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->count() == 0) combo->addItem(QStringLiteral("[1013]微博注册 - {价格}：0.81"));
    }
}

// Every control of the window that Tab can reach on some page, with what a screen reader
// is told of it. A control whose name is empty or only repeats its value fails here.
std::map<std::string, Told> FocusableControls(QWidget* window) {
    std::map<std::string, Told> told;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !(control->focusPolicy() & Qt::TabFocus)) continue;
        // A hidden tab bar and the scroll buttons inside a tab bar are out of Tab's reach.
        if (qobject_cast<QTabBar*>(control) && control->isHidden()) continue;
        if (qobject_cast<QTabBar*>(control->parentWidget())) continue;
        if (control->focusProxy()) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const std::string key = KeyOf(control);
        if (!iface) {
            ADD_FAILURE() << key << " has no accessible interface";
            continue;
        }
        const QString name = iface->text(QAccessible::Name);
        const QString content = ContentOf(control);
        EXPECT_FALSE(name.trimmed().isEmpty()) << key << " has no name";
        EXPECT_FALSE(!content.isEmpty() && name == content)
            << key << " is named by its content " << ui::S(content);
        EXPECT_FALSE(told.contains(key)) << key << " twice";
        told[key] = {ui::S(name), iface->role()};
    }
    return told;
}

void ExpectNames(QWidget* window, const std::map<std::string, Told>& expected) {
    const std::map<std::string, Told> told = FocusableControls(window);
    for (const auto& [key, what] : told) {
        const auto it = expected.find(key);
        if (it == expected.end()) {
            ADD_FAILURE() << "not in the table: {\"" << key << "\", " << what << "}";
        } else {
            EXPECT_EQ(what, it->second) << key;
        }
    }
    for (const auto& [key, what] : expected) EXPECT_TRUE(told.contains(key)) << key << " is missing";
}

// Every box and drop-down with a caption has that caption as its buddy, and is named by it.
void ExpectCaptionsTied(QWidget* window, const std::set<std::string>& uncaptioned) {
    std::map<QWidget*, QLabel*> buddies;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy()) buddies[label->buddy()] = label;
    }
    for (QWidget* box : window->findChildren<QWidget*>()) {
        const bool captionable = qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box) ||
                                 qobject_cast<QPlainTextEdit*>(box);
        if (!captionable || box->window() != window || !(box->focusPolicy() & Qt::TabFocus)) continue;
        if (qobject_cast<QComboBox*>(box->parentWidget())) continue;
        const std::string key = KeyOf(box);
        if (uncaptioned.contains(key)) {
            EXPECT_FALSE(buddies.contains(box)) << key;
            continue;
        }
        ASSERT_TRUE(buddies.contains(box)) << key << " has no caption tied to it";
        EXPECT_EQ(ui::NameOfCaption(buddies[box]->text()), box->accessibleName()) << key;
    }
}

class AccessibleNamesTest : public test::FreshClient {};

constexpr QAccessible::Role kButton = QAccessible::Button;
constexpr QAccessible::Role kCheck = QAccessible::CheckBox;
constexpr QAccessible::Role kRadio = QAccessible::RadioButton;
constexpr QAccessible::Role kDropDown = QAccessible::ComboBox;
constexpr QAccessible::Role kEdit = QAccessible::EditableText;
constexpr QAccessible::Role kList = QAccessible::Tree;
constexpr QAccessible::Role kPageTabs = QAccessible::PageTabList;

TEST_F(AccessibleNamesTest, LoginAndRegistrationWindowsNameEveryControl) {
    LoginWindow login([](QWidget*) {});
    ExpectNames(&login, {
                            {"按钮1", {"登录", kButton}},
                            {"按钮_找回密码", {"找回密码", kButton}},
                            {"按钮_注册账户", {"注册账户", kButton}},
                            {"编辑框_密码", {"密码", kEdit}},
                            {"编辑框_用户名", {"用户名", kEdit}},
                        });
    ExpectCaptionsTied(&login, {});

    QLineEdit loginUser, loginPassword;
    RegisterWindow registration(&loginUser, &loginPassword);
    ExpectNames(&registration, {
                                   {"按钮_注册", {"注册", kButton}},
                                   {"组合框_安全问题", {"安全问题", kDropDown}},
                                   {"编辑框_安全答案", {"安全答案", kEdit}},
                                   {"编辑框_密码", {"密码", kEdit}},
                                   {"编辑框_推荐人ID", {"推荐人", kEdit}},
                                   {"编辑框_支付宝", {"支付宝", kEdit}},
                                   {"编辑框_用户名", {"用户名", kEdit}},
                                   {"编辑框_真实姓名", {"真实姓名", kEdit}},
                                   {"编辑框_确认密码", {"确认密码", kEdit}},
                                   {"编辑框_联系QQ", {"联系QQ", kEdit}},
                               });
    ExpectCaptionsTied(&registration, {});
}

TEST_F(AccessibleNamesTest, MainWindowNamesEveryControlOnEveryPage) {
    MainWindow window(nullptr);
    InstallWorkflows(window);
    // As its first activation does: the program chooses the pages, no tab bar shows.
    window.Design().高级选择夹1->tabBar()->hide();
    GiveEmptyDropDownsAnEntry(&window);
    ExpectNames(&window, {
                             {"按钮", {"搜索", kButton}},
                             {"按钮4", {"搜索", kButton}},
                             {"按钮_加入对接", {"确定", kButton}},
                             {"按钮_加入对接取消", {"取消", kButton}},
                             {"按钮_发短信_全部加黑", {"号码加黑", kButton}},
                             {"按钮_发短信_全部释放", {"释放号码", kButton}},
                             {"按钮_发短信_复制手机号码", {"复制手机号码", kButton}},
                             {"按钮_发短信_复制短信", {"复制短信", kButton}},
                             {"按钮_发短信_指定", {"指定取号", kButton}},
                             {"按钮_发短信_提交发短信内容", {"发送短信", kButton}},
                             {"按钮_发短信_获取号码", {"取号", kButton}},
                             {"按钮_发短信刷新", {"刷新", kButton}},
                             {"按钮_取号_全部加黑", {"号码加黑", kButton}},
                             {"按钮_取号_指定", {"指定取号", kButton}},
                             {"按钮_取号_获取号码", {"获取手机号", kButton}},
                             {"按钮_取号全部释放", {"释放号码", kButton}},
                             {"按钮_取号刷新", {"刷新", kButton}},
                             {"按钮_推荐人明细_搜索", {"查询", kButton}},
                             {"按钮_短信明细_搜索", {"查询", kButton}},
                             {"按钮_项目列表_收短信_刷新", {"刷新(R)", kButton}},
                             {"按钮_项目列表_收短信_搜索", {"搜索", kButton}},
                             {"查找", {"关键字查找", kButton}},
                             {"查找1", {"关键字查找", kButton}},
                             {"查找上一个", {"查找上一个", kButton}},
                             {"查找上一个1", {"查找上一个", kButton}},
                             {"查找下一个", {"查找下一个", kButton}},
                             {"查找下一个1", {"查找下一个", kButton}},
                             {"组合框_卡型", {"卡型", kDropDown}},
                             {"组合框_卡型1", {"卡型", kDropDown}},
                             {"组合框_发短信_项目列表", {"项目", kDropDown}},
                             {"组合框_发送号码", {"发送号码", kDropDown}},
                             {"组合框_取号_项目列表", {"项目", kDropDown}},
                             {"组合框_地区", {"地区", kDropDown}},
                             {"组合框_地区1", {"地区", kDropDown}},
                             {"组合框_运营商", {"运营商", kDropDown}},
                             {"组合框_运营商1", {"运营商", kDropDown}},
                             {"编辑框1", {"搜索项目", kEdit}},
                             {"编辑框3", {"搜索项目", kEdit}},
                             {"编辑框_公开搜索", {"搜索项目/ID", kEdit}},
                             {"编辑框_公开搜索1", {"搜索项目/ID", kEdit}},
                             {"编辑框_加入对接", {"请输入卡商的对接码", kEdit}},
                             {"编辑框_发短信_发送内容", {"发送内容", kEdit}},
                             {"编辑框_发短信_取号时间", {"取号时间", kEdit}},
                             {"编辑框_发短信_取码状态", {"状态", kEdit}},
                             {"编辑框_发短信_指定", {"指定号码", kEdit}},
                             {"编辑框_发短信_短信内容", {"短信内容", kEdit}},
                             {"编辑框_发短信_获取号码", {"手机号码", kEdit}},
                             {"编辑框_取号_指定", {"指定号码", kEdit}},
                             {"编辑框_取号_获取数量", {"数量", kEdit}},
                             {"编辑框_推荐人明细_搜索", {"项目ID/手机号", kEdit}},
                             {"编辑框_短信明细_搜索", {"项目ID/手机号", kEdit}},
                             {"编辑框_项目列表_收短信_搜索项目", {"搜索项目", kEdit}},
                             {"超级列表框_专属列表", {"专属对接", kList}},
                             {"超级列表框_充值记录", {"充值记录", kList}},
                             {"超级列表框_公开专属列表", {"公开专属", kList}},
                             {"超级列表框_取码_列表框", {"号码列表", kList}},
                             {"超级列表框_推荐人明细", {"推荐人明细", kList}},
                             {"超级列表框_提现明细", {"提现记录", kList}},
                             {"超级列表框_短信明细", {"短信明细", kList}},
                             {"超级列表框_项目列表_收短信", {"项目列表", kList}},
                             {"超级按钮1", {"添加项目", kButton}},
                             {"超级按钮_专属_刷新", {"刷新(R)", kButton}},
                             {"超级按钮_专属对接", {"专属对接", kButton}},
                             {"超级按钮_公开对接", {"公开专属", kButton}},
                             {"超级按钮_删除对接", {"删除对接(S)", kButton}},
                             {"超级按钮_加入对接", {"加入对接(A)", kButton}},
                             {"超级按钮_发短信", {"发短信", kButton}},
                             {"超级按钮_启动服务1", {"充值", kButton}},
                             {"超级按钮_启动服务5", {"明细统计", kButton}},
                             {"超级按钮_启动服务6", {"退出", kButton}},
                             {"超级按钮_启动服务7", {"客服中心", kButton}},
                             {"超级按钮_安全中心", {"安全中心", kButton}},
                             {"超级按钮_开发者说明", {"开发者API", kButton}},
                             {"超级按钮_推荐人明细_上一页", {"上一页", kButton}},
                             {"超级按钮_推荐人明细_下一页", {"下一页", kButton}},
                             {"超级按钮_推荐人明细_刷新", {"刷新", kButton}},
                             {"超级按钮_推荐人明细_尾页", {"尾页", kButton}},
                             {"超级按钮_推荐人明细_首页", {"首页", kButton}},
                             {"超级按钮_收短信", {"收短信", kButton}},
                             {"超级按钮_短信明细_上一页", {"上一页", kButton}},
                             {"超级按钮_短信明细_下一页", {"下一页", kButton}},
                             {"超级按钮_短信明细_刷新", {"刷新", kButton}},
                             {"超级按钮_短信明细_尾页", {"尾页", kButton}},
                             {"超级按钮_短信明细_首页", {"首页", kButton}},
                             {"超级按钮_项目列表", {"项目列表", kButton}},
                             {"选择框_发短信_不过滤", {"不过滤已做号码", kCheck}},
                             {"选择框_取号_不过滤", {"不过滤已做号码", kCheck}},
                             {"选择框_已收藏项目列表", {"查看已收藏项目列表", kCheck}},
                         });
    // The search and number boxes beside a button have no caption; their names say what
    // they hold.
    ExpectCaptionsTied(&window, {"编辑框1", "编辑框3", "编辑框_取号_指定", "编辑框_发短信_指定"});
}

TEST_F(AccessibleNamesTest, AccountAndFundsWindowsNameEveryControl) {
    ChangePasswordWindow password;
    ExpectNames(&password, {
                               {"按钮_修改密码_保存", {"确定", kButton}},
                               {"组合框_修改密码_安全问题", {"安全问题", kDropDown}},
                               {"编辑框_修改密码_安全答案", {"安全答案", kEdit}},
                               {"编辑框_修改密码_新密码", {"新密码", kEdit}},
                               {"编辑框_修改密码_确认码", {"确认密码", kEdit}},
                           });
    ProfileWindow profile;
    ExpectNames(&profile, {
                              {"按钮_修改个人资_保存", {"确定", kButton}},
                              {"组合框_修改个人资料_安全问题", {"安全问题", kDropDown}},
                              {"编辑框_修改个人资_安全答案", {"安全答案", kEdit}},
                              {"编辑框_修改个人资_支付宝", {"支付宝", kEdit}},
                              {"编辑框_修改个人资_真实姓名", {"真实姓名", kEdit}},
                              {"编辑框_修改个人资_联系QQ", {"联系QQ", kEdit}},
                          });
    SecurityWindow security;
    ExpectNames(&security, {
                               {"按钮_修改安全信息_保存", {"确定", kButton}},
                               {"组合框_修改安全信息_新问题", {"新安全问题", kDropDown}},
                               {"组合框_修改安全信息_旧问题", {"安全问题", kDropDown}},
                               {"编辑框_修改安全信息_新答案", {"新安全答案", kEdit}},
                               {"编辑框_修改安全信息_旧答案", {"安全答案", kEdit}},
                           });
    RechargeWindow recharge([](std::function<void()>) {});
    ExpectNames(&recharge, {
                               {"QTabBar", {"手动充值", kPageTabs}},
                               {"按钮1", {"复制转账支付宝", kButton}},
                               {"按钮_二维码充值", {"充值", kButton}},
                               {"按钮_支付宝充值", {"充值", kButton}},
                               {"编辑框_二维码充值金额", {"支付宝充值金额", kEdit}},
                               {"编辑框_支付宝订单", {"订单号", kEdit}},
                           });
    UnknownWithdrawals unknownWithdrawals;
    WithdrawWindow withdraw(unknownWithdrawals, [] { return ListedWithdrawals(); });
    ExpectNames(&withdraw, {
                               {"按钮5", {"确定", kButton}},
                               {"编辑框4", {"提现金额", kEdit}},
                           });
    ApplyProjectWindow apply;
    ExpectNames(&apply, {
                            {"QTabBar", {"收码短信", kPageTabs}},
                            {"单选框1", {"收短信", kRadio}},
                            {"单选框2", {"发短信", kRadio}},
                            {"按钮_发码添加", {"确定", kButton}},
                            {"按钮_收码添加", {"确定", kButton}},
                            {"编辑框_发码发送号码", {"发送号码", kEdit}},
                            {"编辑框_发码项目名称", {"项目名称", kEdit}},
                            {"编辑框_收码短信模板", {"短信模板", kEdit}},
                            {"编辑框_收码项目名", {"项目名称", kEdit}},
                        });
    for (QWidget* window :
         std::initializer_list<QWidget*>{&password, &profile, &security, &recharge, &withdraw, &apply}) {
        ExpectCaptionsTied(window, {});
    }
}

TEST_F(AccessibleNamesTest, NoticeHelpAndMessageWindowsNameTheirText) {
    NoticeWindow notice("今日公告");
    ExpectNames(&notice, {
                             {"编辑框1", {"用户端公告", kEdit}},
                         });
    DeveloperApiWindow help;
    ExpectNames(&help, {
                           {"编辑框1", {"开发者API说明", kEdit}},
                       });
    ui::MessageWindow question(QStringLiteral("信息："), QStringLiteral("释放号码"), ui::Buttons::YesNo,
                               ui::Icon::None, nullptr);
    ExpectNames(&question, {
                               {"QPushButton:&No", {"No", kButton}},
                               {"QPushButton:&Yes", {"Yes", kButton}},
                               {"messageText", {"信息", kEdit}},
                           });
    // A screen reader reads the message as the box's description when the box opens.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&question);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::Dialog);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("信息："));
    EXPECT_EQ(box->text(QAccessible::Description), QStringLiteral("释放号码"));
}

TEST_F(AccessibleNamesTest, PicturesAndListsSayWhatTheyShow) {
    RechargeWindow recharge([](std::function<void()>) {});
    const struct {
        const char* picture;
        const char* name;
        const char* description;
    } pictures[] = {
        {"图片框1", "支付宝转账示意图", "转账时在金额处填写充值金额，在备注处填写平台用户名"},
        {"图片框2", "充值二维码", "用支付宝扫描付款"},
    };
    for (const auto& picture : pictures) {
        QAccessibleInterface* told =
            QAccessible::queryAccessibleInterface(recharge.findChild<QLabel*>(picture.picture));
        ASSERT_NE(told, nullptr) << picture.picture;
        EXPECT_EQ(ui::S(told->text(QAccessible::Name)), picture.name);
        EXPECT_EQ(ui::S(told->text(QAccessible::Description)), picture.description);
    }

    MainWindow window(nullptr);
    InstallWorkflows(window);
    QAccessibleInterface* numbers =
        QAccessible::queryAccessibleInterface(test::PageOf<TakePage>(window).超级列表框_取码_列表框);
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(
        numbers->text(QAccessible::Description),
        QStringLiteral(
            "回车或Ctrl+C复制验证码（没有验证码时复制手机号码），Delete释放号码，菜单键或Shift+F10打开菜单"));

    // An opening menu is named by what it is.
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(menu);
        EXPECT_EQ(told->role(), QAccessible::PopupMenu);
        EXPECT_EQ(told->text(QAccessible::Name), menu->title());
        EXPECT_FALSE(menu->title().isEmpty());
    }

    // A drop-down's value is its chosen entry, apart from its name.
    QComboBox* operators = test::PageOf<TakePage>(window).组合框_运营商;
    ui::ComboSelect(operators, 2);
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(operators);
    EXPECT_EQ(told->text(QAccessible::Name), QStringLiteral("运营商"));
    EXPECT_EQ(told->text(QAccessible::Value), QStringLiteral("联通"));
    ASSERT_EQ(told->childCount(), 1);
    EXPECT_EQ(told->child(0)->object(), operators->view());
}

}  // namespace
}  // namespace lz
