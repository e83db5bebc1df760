#include "window/MainWindowPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/Accessibility.h"
#include "ui/InputKind.h"
#include "ui/ReportList.h"
#include "window/DesignWidgets.h"

namespace lz::design {
namespace {

// Filled with the region names when the window is first activated.
const std::vector<std::string> kNoEntries = {};

constexpr const char* kDockingTip = "公开专属对接后，将在用户区显示此专属对接，用户可自用加入。";

// The find row shared by both docking pages: caption, keyword box and three buttons.
struct FindRow {
    QLineEdit* box;
    QPushButton* find;
    QPushButton* next;
    QPushButton* previous;
};

FindRow PlaceFindRow(QWidget* page, const char* box, const char* find, const char* next,
                     const char* previous) {
    QLineEdit* keyword = Edit(page, box, "", QRect(514, 12, 180, 22));
    CaptionFor(keyword, "搜索项目/ID:", QRect(430, 12, 84, 22));
    return {keyword, Button(page, find, "关键字查找", QRect(702, 9, 90, 27)),
            Button(page, next, "查找下一个", QRect(798, 9, 90, 27)),
            Button(page, previous, "查找上一个", QRect(894, 9, 90, 27))};
}

// Controls of a paged record view, in the order they are placed.
struct PagedViewNames {
    const char* list;
    const char* count;
    const char* total;
    const char* totalCaption;
    const char* search;
    const char* searchButton;
    const char* refresh;
    const char* first;
    const char* previous;
    const char* pageLabel;
    const char* next;
    const char* last;
    const char* progress;
};

struct PagedView {
    ui::ReportList* list;
    QLabel* count;
    QLabel* total;
    QLineEdit* search;
    QPushButton* searchButton;
    QPushButton* refresh;
    QPushButton* first;
    QPushButton* previous;
    QLabel* pageLabel;
    QPushButton* next;
    QPushButton* last;
    QProgressBar* progress;
};

PagedView PlacePagedView(QWidget* page, const PagedViewNames& n,
                         const std::vector<ui::ColumnLayout>& columns) {
    PagedView v;
    Label(page, "", "数量：", QRect(8, 12, 42, 22));
    v.count = Label(page, n.count, "0", QRect(50, 12, 90, 22));
    Label(page, "", n.totalCaption, QRect(150, 12, 70, 22));
    v.total = Label(page, n.total, "0", QRect(220, 12, 110, 22));
    v.search = Edit(page, n.search, "", QRect(450, 12, 170, 22));
    CaptionFor(v.search, "项目ID/手机号：", QRect(340, 12, 110, 22));
    ui::SetInputKind(v.search, ui::InputKind::WholeNumber);
    v.searchButton = Button(page, n.searchButton, "查询", QRect(628, 9, 70, 27));
    v.list = List(page, n.list, columns, QRect(4, 42, 1009, 396));
    v.refresh = Button(page, n.refresh, " 刷新 >", QRect(200, 446, 90, 28));
    v.first = Button(page, n.first, "首页", QRect(296, 446, 70, 28));
    v.previous = Button(page, n.previous, "<< 上一页 ", QRect(372, 446, 90, 28));
    v.pageLabel = Label(page, n.pageLabel, "0/0", QRect(468, 449, 80, 22));
    v.pageLabel->setAlignment(Qt::AlignCenter);
    v.next = Button(page, n.next, " 下一页 >>", QRect(554, 446, 90, 28));
    v.last = Button(page, n.last, "尾页", QRect(650, 446, 70, 28));
    v.progress = PageProgressBar(page, n.progress);
    // The arrows of the captions are drawings, not words.
    ui::NameControl(v.refresh, QStringLiteral("刷新"));
    ui::NameControl(v.previous, QStringLiteral("上一页"));
    ui::NameControl(v.next, QStringLiteral("下一页"));
    return v;
}

}  // namespace

void BuildOwnDockingPage(QWidget* page, MainWindowDesign& d) {
    d.超级按钮_加入对接 = Button(page, "超级按钮_加入对接", "加入对接(A)", QRect(4, 6, 100, 31));
    d.超级按钮_删除对接 = Button(page, "超级按钮_删除对接", "删除对接(S)", QRect(110, 6, 100, 31));
    d.超级按钮_专属_刷新 = Button(page, "超级按钮_专属_刷新", "刷新(R)", QRect(216, 6, 100, 31));
    for (QPushButton* button : {d.超级按钮_加入对接, d.超级按钮_删除对接, d.超级按钮_专属_刷新}) {
        button->setToolTip(QString::fromUtf8(kDockingTip));
    }
    FindRow find = PlaceFindRow(page, "编辑框_公开搜索1", "查找1", "查找下一个1", "查找上一个1");
    d.编辑框_公开搜索1 = find.box;
    d.查找1 = find.find;
    d.查找下一个1 = find.next;
    d.查找上一个1 = find.previous;

    d.超级列表框_专属列表 = List(
        page, "超级列表框_专属列表",
        {{"对接码", 130}, {"项目名称", 400}, {"价格", 80}, {"类型", 90}, {"状态", 90}, {"供卡数量", 178}},
        QRect(4, 42, 1009, 434));
    d.进度条3 = PageProgressBar(page, "进度条3");

    d.分组框_加入对接 = new QGroupBox(QStringLiteral("加入专属对接"), page);
    d.分组框_加入对接->setObjectName(QStringLiteral("分组框_加入对接"));
    d.分组框_加入对接->setGeometry(250, 90, 520, 270);
    QGroupBox* panel = d.分组框_加入对接;
    d.编辑框_加入对接 = Edit(panel, "编辑框_加入对接", "", QRect(170, 32, 320, 22));
    CaptionFor(d.编辑框_加入对接, "请输入卡商的对接码：", QRect(20, 32, 150, 22));
    d.按钮_加入对接 = Button(panel, "按钮_加入对接", "确定", QRect(170, 66, 90, 28));
    d.按钮_加入对接取消 = Button(panel, "按钮_加入对接取消", "取消", QRect(270, 66, 90, 28));
    auto* help = new QFrame(panel);
    help->setFrameShape(QFrame::StyledPanel);
    help->setGeometry(20, 108, 480, 146);
    const char* helpLines[] = {
        "1、用户要和卡商对接时请与卡商联系，双方协定价格后由卡商建立对接项。",
        "2、卡商将对接码发给用户，由用户加入专属对接。",
        "3、加入对接后用户该项目的号码只能获取指定卡商",
        "4、同个项目存在多个对接时，随机获取指定的对接",
    };
    int y = 8;
    for (const char* line : helpLines) {
        QLabel* label = Label(help, "", line, QRect(10, y, 460, 30));
        label->setWordWrap(true);
        y += 34;
    }
    panel->hide();
}

void BuildSmsRecordPage(QWidget* page, MainWindowDesign& d) {
    PagedView v = PlacePagedView(
        page,
        {"超级列表框_短信明细", "透明标签32", "透明标签34", "总消费：", "编辑框_短信明细_搜索",
         "按钮_短信明细_搜索", "超级按钮_短信明细_刷新", "超级按钮_短信明细_首页", "超级按钮_短信明细_上一页",
         "透明标签_短信明细_页数", "超级按钮_短信明细_下一页", "超级按钮_短信明细_尾页", "进度条4"},
        {{"序号", 100},
         {"项目ID", 100},
         {"名称", 200},
         {"手机号码", 100},
         {"价格", 50},
         {"时间", 130},
         {"短信内容", 300}});
    d.超级列表框_短信明细 = v.list;
    d.透明标签32 = v.count;
    d.透明标签34 = v.total;
    d.编辑框_短信明细_搜索 = v.search;
    d.按钮_短信明细_搜索 = v.searchButton;
    d.超级按钮_短信明细_刷新 = v.refresh;
    d.超级按钮_短信明细_首页 = v.first;
    d.超级按钮_短信明细_上一页 = v.previous;
    d.透明标签_短信明细_页数 = v.pageLabel;
    d.超级按钮_短信明细_下一页 = v.next;
    d.超级按钮_短信明细_尾页 = v.last;
    d.进度条4 = v.progress;
}

void BuildWithdrawalRecordPage(QWidget* page, MainWindowDesign& d) {
    d.超级列表框_提现明细 = List(page, "超级列表框_提现明细",
                                 {{"序号", 100},
                                  {"姓名", 100},
                                  {"账户", 150},
                                  {"金额", 100},
                                  {"申请提现时间", 230},
                                  {"处理结果", 300}},
                                 QRect(4, 6, 1009, 470));
    d.进度条5 = PageProgressBar(page, "进度条5");
}

void BuildReferralRecordPage(QWidget* page, MainWindowDesign& d) {
    PagedView v =
        PlacePagedView(page,
                       {"超级列表框_推荐人明细", "透明标签32_推荐人", "透明标签34_推荐人", "推荐收入：",
                        "编辑框_推荐人明细_搜索", "按钮_推荐人明细_搜索", "超级按钮_推荐人明细_刷新",
                        "超级按钮_推荐人明细_首页", "超级按钮_推荐人明细_上一页", "透明标签_推荐人明细_页数",
                        "超级按钮_推荐人明细_下一页", "超级按钮_推荐人明细_尾页", "进度条6"},
                       {{"序号", 90},
                        {"项目ID", 90},
                        {"名称", 200},
                        {"手机号码", 130},
                        {"价格", 50},
                        {"时间", 130},
                        {"短信内容", 300}});
    d.超级列表框_推荐人明细 = v.list;
    d.透明标签32_推荐人 = v.count;
    d.透明标签34_推荐人 = v.total;
    d.编辑框_推荐人明细_搜索 = v.search;
    d.按钮_推荐人明细_搜索 = v.searchButton;
    d.超级按钮_推荐人明细_刷新 = v.refresh;
    d.超级按钮_推荐人明细_首页 = v.first;
    d.超级按钮_推荐人明细_上一页 = v.previous;
    d.透明标签_推荐人明细_页数 = v.pageLabel;
    d.超级按钮_推荐人明细_下一页 = v.next;
    d.超级按钮_推荐人明细_尾页 = v.last;
    d.进度条6 = v.progress;
}

void BuildPublicDockingPage(QWidget* page, MainWindowDesign& d) {
    FindRow find = PlaceFindRow(page, "编辑框_公开搜索", "查找", "查找下一个", "查找上一个");
    d.编辑框_公开搜索 = find.box;
    d.查找 = find.find;
    d.查找下一个 = find.next;
    d.查找上一个 = find.previous;
    d.超级列表框_公开专属列表 =
        List(page, "超级列表框_公开专属列表",
             {{"对接码", 150}, {"项目名称", 340}, {"价格", 100}, {"类型", 100}, {"", 0}, {"供卡数量", 300}},
             QRect(4, 42, 1009, 434));
    d.进度条7 = PageProgressBar(page, "进度条7");
}

}  // namespace lz::design
