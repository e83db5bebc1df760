#include "window/MainWindowPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/Accessibility.h"
#include "ui/ReportList.h"
#include "window/DesignWidgets.h"

namespace lz::design {
namespace {

const std::vector<std::string> kOperators = {"默认", "移动", "联通", "电信"};
const std::vector<std::string> kCardTypes = {"默认", "虚拟", "实卡"};
// Filled with the region names when the window is first activated.
const std::vector<std::string> kNoEntries = {};

}  // namespace

void BuildProjectListPage(QWidget* page, MainWindowDesign& d) {
    d.编辑框_项目列表_收短信_搜索项目 =
        Edit(page, "编辑框_项目列表_收短信_搜索项目", "", QRect(78, 12, 220, 22));
    CaptionFor(d.编辑框_项目列表_收短信_搜索项目, "搜索项目：", QRect(8, 12, 70, 22));
    d.按钮_项目列表_收短信_搜索 = Button(page, "按钮_项目列表_收短信_搜索", "搜索", QRect(306, 9, 70, 27));
    d.按钮_项目列表_收短信_刷新 = Button(page, "按钮_项目列表_收短信_刷新", "刷新(R)", QRect(382, 9, 70, 27));
    d.选择框_已收藏项目列表 =
        CheckBox(page, "选择框_已收藏项目列表", "查看已收藏项目列表", QRect(470, 12, 170, 22));
    d.超级按钮1 = Button(page, "超级按钮1", "添加项目", QRect(900, 6, 110, 31));
    d.超级列表框_项目列表_收短信 =
        List(page, "超级列表框_项目列表_收短信",
             {{"项目ID", 100}, {"名称", 400}, {"价格", 150}, {"类型", 120}, {"收藏", 200}},
             QRect(4, 42, 1009, 434));
    d.进度条1 = PageProgressBar(page, "进度条1");
}

void BuildTakePage(QWidget* page, MainWindowDesign& d) {
    d.组合框_取号_项目列表 = DropDown(page, "组合框_取号_项目列表", kNoEntries, QRect(46, 10, 420, 24));
    CaptionFor(d.组合框_取号_项目列表, "项目：", QRect(6, 11, 40, 22));
    d.编辑框1 = Edit(page, "编辑框1", "", QRect(476, 11, 150, 22));
    ui::NameControl(d.编辑框1, QStringLiteral("搜索项目"));
    d.按钮 = Button(page, "按钮", "搜索", QRect(632, 9, 64, 27));
    d.按钮_取号刷新 = Button(page, "按钮_取号刷新", "刷新", QRect(702, 9, 64, 27));

    d.组合框_运营商 = DropDown(page, "组合框_运营商", kOperators, QRect(58, 42, 80, 24));
    CaptionFor(d.组合框_运营商, "运营商：", QRect(6, 43, 52, 22));
    d.组合框_地区 = DropDown(page, "组合框_地区", kNoEntries, QRect(186, 42, 90, 24));
    CaptionFor(d.组合框_地区, "地区：", QRect(146, 43, 40, 22));
    d.组合框_卡型 = DropDown(page, "组合框_卡型", kCardTypes, QRect(324, 42, 80, 24));
    CaptionFor(d.组合框_卡型, "卡型：", QRect(284, 43, 40, 22));
    d.编辑框_取号_获取数量 = Edit(page, "编辑框_取号_获取数量", "1", QRect(454, 43, 50, 22));
    CaptionFor(d.编辑框_取号_获取数量, "数量：", QRect(414, 43, 40, 22));
    d.按钮_取号_获取号码 = Button(page, "按钮_取号_获取号码", "获取手机号", QRect(510, 41, 90, 27));
    d.编辑框_取号_指定 = Edit(page, "编辑框_取号_指定", "", QRect(612, 43, 130, 22));
    ui::NameControl(d.编辑框_取号_指定, QStringLiteral("指定号码"), QStringLiteral("按指定取号取这个号码"));
    d.按钮_取号_指定 = Button(page, "按钮_取号_指定", "指定取号", QRect(748, 41, 80, 27));
    d.选择框_取号_不过滤 = CheckBox(page, "选择框_取号_不过滤", "不过滤已做号码", QRect(840, 43, 150, 22));

    d.按钮_取号_全部加黑 = Button(page, "按钮_取号_全部加黑", "号码加黑", QRect(6, 73, 90, 27));
    d.按钮_取号全部释放 = Button(page, "按钮_取号全部释放", "释放号码", QRect(102, 73, 90, 27));
    d.透明标签_取号_状态提示 = Label(page, "透明标签_取号_状态提示", "", QRect(204, 75, 500, 22));

    d.超级列表框_取码_列表框 = List(page, "超级列表框_取码_列表框",
                                    {{"序号", 70},
                                     {"手机号码", 120},
                                     {"归属地", 130},
                                     {"验证码", 100},
                                     {"状态", 260},
                                     {"短信内容", 300},
                                     {"", 0},
                                     {"", 0}},
                                    QRect(4, 106, 1009, 370));
    d.标签_读取1 = Label(page, "标签_读取1", "正在读取数据....", QRect(420, 240, 180, 22));
    d.标签_读取1->hide();
}

void BuildSendPage(QWidget* page, MainWindowDesign& d) {
    d.组合框_发短信_项目列表 = DropDown(page, "组合框_发短信_项目列表", kNoEntries, QRect(78, 10, 420, 24));
    CaptionFor(d.组合框_发短信_项目列表, "项目：", QRect(8, 11, 70, 22));
    d.编辑框3 = Edit(page, "编辑框3", "", QRect(508, 11, 150, 22));
    ui::NameControl(d.编辑框3, QStringLiteral("搜索项目"));
    d.按钮4 = Button(page, "按钮4", "搜索", QRect(664, 9, 64, 27));
    d.按钮_发短信刷新 = Button(page, "按钮_发短信刷新", "刷新", QRect(734, 9, 64, 27));

    d.组合框_发送号码 = DropDown(page, "组合框_发送号码", kNoEntries, QRect(78, 44, 180, 24));
    CaptionFor(d.组合框_发送号码, "发送号码：", QRect(8, 45, 70, 22));
    d.组合框_运营商1 = DropDown(page, "组合框_运营商1", kOperators, QRect(322, 44, 80, 24));
    CaptionFor(d.组合框_运营商1, "运营商：", QRect(270, 45, 52, 22));
    d.组合框_地区1 = DropDown(page, "组合框_地区1", kNoEntries, QRect(452, 44, 90, 24));
    CaptionFor(d.组合框_地区1, "地区：", QRect(412, 45, 40, 22));
    d.组合框_卡型1 = DropDown(page, "组合框_卡型1", kCardTypes, QRect(592, 44, 80, 24));
    CaptionFor(d.组合框_卡型1, "卡型：", QRect(552, 45, 40, 22));
    d.选择框_发短信_不过滤 =
        CheckBox(page, "选择框_发短信_不过滤", "不过滤已做号码", QRect(686, 45, 150, 22));

    d.编辑框_发短信_获取号码 = Edit(page, "编辑框_发短信_获取号码", "", QRect(78, 81, 170, 22));
    CaptionFor(d.编辑框_发短信_获取号码, "手机号码：", QRect(8, 81, 70, 22));
    d.按钮_发短信_获取号码 = Button(page, "按钮_发短信_获取号码", "取号", QRect(254, 79, 64, 27));
    d.编辑框_发短信_指定 = Edit(page, "编辑框_发短信_指定", "", QRect(330, 81, 150, 22));
    ui::NameControl(d.编辑框_发短信_指定, QStringLiteral("指定号码"), QStringLiteral("按指定取号取这个号码"));
    d.按钮_发短信_指定 = Button(page, "按钮_发短信_指定", "指定取号", QRect(486, 79, 80, 27));
    d.按钮_发短信_复制手机号码 =
        Button(page, "按钮_发短信_复制手机号码", "复制手机号码", QRect(578, 79, 100, 27));
    d.按钮_发短信_全部加黑 = Button(page, "按钮_发短信_全部加黑", "号码加黑", QRect(684, 79, 80, 27));
    d.按钮_发短信_全部释放 = Button(page, "按钮_发短信_全部释放", "释放号码", QRect(770, 79, 80, 27));

    d.透明标签_发短信_号码所属 = Label(page, "透明标签_发短信_号码所属", "", QRect(78, 115, 250, 22));
    d.编辑框_发短信_取号时间 = Edit(page, "编辑框_发短信_取号时间", "", QRect(410, 115, 200, 22));
    CaptionFor(d.编辑框_发短信_取号时间, "取号时间：", QRect(340, 115, 70, 22));
    d.编辑框_发短信_取码状态 = Edit(page, "编辑框_发短信_取码状态", "", QRect(668, 115, 240, 22));
    CaptionFor(d.编辑框_发短信_取码状态, "状态：", QRect(622, 115, 46, 22));

    d.编辑框_发短信_发送内容 = MultiLineEdit(page, "编辑框_发短信_发送内容", QRect(78, 149, 640, 110));
    CaptionFor(d.编辑框_发短信_发送内容, "发送内容：", QRect(8, 149, 70, 22));
    d.按钮_发短信_提交发短信内容 =
        Button(page, "按钮_发短信_提交发短信内容", "发送短信", QRect(728, 149, 90, 31));

    d.编辑框_发短信_短信内容 = MultiLineEdit(page, "编辑框_发短信_短信内容", QRect(78, 271, 640, 110));
    CaptionFor(d.编辑框_发短信_短信内容, "短信内容：", QRect(8, 271, 70, 22));
    d.按钮_发短信_复制短信 = Button(page, "按钮_发短信_复制短信", "复制短信", QRect(728, 271, 90, 31));

    d.透明标签40 = Label(page, "透明标签40", "", QRect(78, 393, 840, 22));
}

}  // namespace lz::design
