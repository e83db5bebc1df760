#include "catalogue/ProjectListPage.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "catalogue/ApplyProjectWindow.h"
#include "catalogue/ProjectRecords.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "service/UnansweredCallText.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "window/BusyIndication.h"
#include "window/DesignWidgets.h"
#include "window/MainWindow.h"
#include "window/MainWindowKeyboard.h"
#include "window/MainWindowMenus.h"
#include "window/RightClickMenus.h"

namespace lz {
namespace {

constexpr size_t kCatalogueMinFields = 5;
constexpr size_t kFavouritesMinFields = 3;
constexpr long long kLowestProjectId = 1000;
constexpr const char* kFavouriteMark = "√";
// ID, name, price, kind, favourite mark.
constexpr size_t kColumns = 5;
// Where the catalogue requests leave the bar; beyond its range, like the design's.
constexpr int kCatalogueDonePosition = 600;

enum class Listing { Catalogue, Favourites };

// The rows of a project list reply: ID, name, price, kind and favourite mark.
std::vector<std::vector<std::string>> ProjectRows(const std::string& reply, Listing listing) {
    const size_t minFields = listing == Listing::Catalogue ? kCatalogueMinFields : kFavouritesMinFields;
    std::vector<ProjectRecord> rows = ProjectRecords(reply, minFields);
    // Each record becomes its row in place: the texts move on into the list uncopied.
    for (ProjectRecord& row : rows) {
        // Only "0" means not a favourite; an empty flag counts as one.
        const bool favourite = listing == Listing::Favourites || row[4] != "0";
        if (row.size() != kColumns) row.resize(kColumns);
        row[3] = ProjectKindText(row);
        row[4] = favourite ? kFavouriteMark : "";
    }
    return rows;
}

void LoadProjectList(ProjectListPage& page, Listing listing, const std::string& method,
                     const ServiceParams& params) {
    MainWindow& window = page.Window();
    ui::ReportList* list = page.超级列表框_项目列表_收短信;
    QProgressBar* bar = page.进度条1;
    ui::ListDeleteAll(list);
    BeginBusy(window, bar);
    // The reply is cut into rows where it was fetched, off the window thread: a catalogue
    // of tens of thousands of projects would hold the window still that long.
    std::vector<std::vector<std::string>> rows = ui::RunWithoutFreezing([&] {
        const std::string reply = Call(method, {.params = params}).text;
        if (listing == Listing::Catalogue) ui::SetProgress(bar, kCatalogueDonePosition);
        return ProjectRows(reply, listing);
    });
    ui::ListAppendRows(list, std::move(rows));
    EndBusy(window, bar);
}

void LoadCatalogue(ProjectListPage& page, const std::string& keyword) {
    page.选择框_已收藏项目列表->setChecked(false);
    LoadProjectList(page, Listing::Catalogue, "liebiao_xm", {{"lx", "1"}, {"ss", keyword}});
}

}  // namespace

ProjectListPage::ProjectListPage(MainWindow& window) : WorkflowPage(window) {
    编辑框_项目列表_收短信_搜索项目 =
        design::Edit(this, "编辑框_项目列表_收短信_搜索项目", "", QRect(78, 12, 220, 22));
    design::CaptionFor(编辑框_项目列表_收短信_搜索项目, "搜索项目：", QRect(8, 12, 70, 22));
    按钮_项目列表_收短信_搜索 =
        design::Button(this, "按钮_项目列表_收短信_搜索", "搜索", QRect(306, 9, 70, 27));
    按钮_项目列表_收短信_刷新 =
        design::Button(this, "按钮_项目列表_收短信_刷新", "刷新(R)", QRect(382, 9, 70, 27));
    选择框_已收藏项目列表 =
        design::CheckBox(this, "选择框_已收藏项目列表", "查看已收藏项目列表", QRect(470, 12, 170, 22));
    超级按钮1 = design::Button(this, "超级按钮1", "添加项目", QRect(900, 6, 110, 31));
    超级列表框_项目列表_收短信 =
        design::List(this, "超级列表框_项目列表_收短信",
                     {{"项目ID", 100}, {"名称", 400}, {"价格", 150}, {"类型", 120}, {"收藏", 200}},
                     QRect(4, 42, 1009, 434));
    进度条1 = design::PageProgressBar(this, "进度条1");
    短信收藏项目.menu = PopupMenu(this, "短信收藏项目");
    短信收藏项目.收藏 = MenuItem(短信收藏项目.menu, "收藏(S)");
    取消收藏项目.menu = PopupMenu(this, "取消收藏项目");
    取消收藏项目.取消收藏 = MenuItem(取消收藏项目.menu, "取消收藏(A)");
    window.AddPage(kPlace, this, QStringLiteral("项目列表"));

    NameListWithMenu(超级列表框_项目列表_收短信, QStringLiteral("项目列表"));
    AddRefreshKey(this, [this] { 按钮_项目列表_收短信_刷新->click(); });
    WireRightClickMenu(window, 超级列表框_项目列表_收短信, [this]() -> QMenu* {
        if (LeadingInteger(SelectedCell(超级列表框_项目列表_收短信, 0)) < kLowestProjectId) return nullptr;
        return ui::IsChecked(选择框_已收藏项目列表) ? 取消收藏项目.menu : 短信收藏项目.menu;
    });
    connect(按钮_项目列表_收短信_刷新, &QPushButton::clicked, this, [this] { RefreshProjectList(*this); });
    connect(按钮_项目列表_收短信_搜索, &QPushButton::clicked, this, [this] { SearchProjectList(*this); });
    connect(选择框_已收藏项目列表, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked) {
            ShowFavouriteProjects(*this);
        } else {
            RefreshProjectList(*this);
        }
    });
    connect(短信收藏项目.收藏, &QAction::triggered, this, [this] { AddFavouriteProject(*this); });
    connect(取消收藏项目.取消收藏, &QAction::triggered, this, [this] { RemoveFavouriteProject(*this); });
    connect(超级按钮1, &QPushButton::clicked, this, [this] {
        ApplyProjectWindow apply(&Window());
        apply.exec();
    });
    window.AddPageButton(window.Design().超级按钮_项目列表, this, [this] { RefreshProjectList(*this); });
}

void RefreshProjectList(ProjectListPage& page) {
    LoadCatalogue(page, "");
}

void SearchProjectList(ProjectListPage& page) {
    const std::string keyword = ui::EditText(page.编辑框_项目列表_收短信_搜索项目);
    if (keyword.empty()) {
        ui::MessageBox::Info("请输入搜索内容", &page.Window());
        return;
    }
    LoadCatalogue(page, keyword);
}

void ShowFavouriteProjects(ProjectListPage& page) {
    LoadProjectList(page, Listing::Favourites, "xiangmu_ysc", {});
}

void AddFavouriteProject(ProjectListPage& page) {
    ui::ReportList* list = page.超级列表框_项目列表_收短信;
    const int row = ui::ListSelectedRow(list);
    const std::string project =
        ui::ListCell(list, row, 0) + "#c-" + ui::ListCell(list, row, 1) + "#c-" + ui::ListCell(list, row, 2);
    const std::string reply =
        ShownReplyText("xiangmu_shouchan",
                       Call("xiangmu_shouchan", {.params = {{"id", project}}, .wait = ui::WithoutFreezing}));
    if (ServiceReply::IsSuccess(reply)) {
        ui::ListSetCell(list, row, 4, kFavouriteMark);
    } else {
        ui::MessageBox::Info(reply, &page.Window());
    }
}

void RemoveFavouriteProject(ProjectListPage& page) {
    ui::ReportList* list = page.超级列表框_项目列表_收短信;
    const int row = ui::ListSelectedRow(list);
    const std::string id = ui::ListCell(list, row, 0);
    if (LeadingInteger(id) < kLowestProjectId) return;

    BeginBusy(page.Window(), page.进度条1);
    // A refusal leaves the row where it is, without a word.
    if (ServiceReply::IsSuccess(
            Call("xiangmu_qxsc", {.params = {{"id", id}}, .wait = ui::WithoutFreezing}).text))
        ui::ListDeleteRow(list, row);
    EndBusy(page.Window(), page.进度条1);
}

}  // namespace lz
