#include "catalogue/ProjectListPage.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "catalogue/ProjectRecords.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "service/UnansweredCallText.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "window/BusyIndication.h"
#include "window/MainWindow.h"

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

void LoadProjectList(MainWindow& window, Listing listing, const std::string& method,
                     const ServiceParams& params) {
    const MainWindowDesign& d = window.Design();
    ui::ReportList* list = d.超级列表框_项目列表_收短信;
    ui::ListDeleteAll(list);
    BeginBusy(window, d.进度条1);
    // The reply is cut into rows where it was fetched, off the window thread: a catalogue
    // of tens of thousands of projects would hold the window still that long.
    std::vector<std::vector<std::string>> rows = ui::RunWithoutFreezing([&] {
        const std::string reply = Call(method, {.params = params}).text;
        if (listing == Listing::Catalogue) ui::SetProgress(d.进度条1, kCatalogueDonePosition);
        return ProjectRows(reply, listing);
    });
    ui::ListAppendRows(list, std::move(rows));
    EndBusy(window, d.进度条1);
}

void LoadCatalogue(MainWindow& window, const std::string& keyword) {
    window.Design().选择框_已收藏项目列表->setChecked(false);
    LoadProjectList(window, Listing::Catalogue, "liebiao_xm", {{"lx", "1"}, {"ss", keyword}});
}

}  // namespace

void RefreshProjectList(MainWindow& window) {
    LoadCatalogue(window, "");
}

void SearchProjectList(MainWindow& window) {
    const std::string keyword = ui::EditText(window.Design().编辑框_项目列表_收短信_搜索项目);
    if (keyword.empty()) {
        ui::MessageBox::Info("请输入搜索内容", &window);
        return;
    }
    LoadCatalogue(window, keyword);
}

void ShowFavouriteProjects(MainWindow& window) {
    LoadProjectList(window, Listing::Favourites, "xiangmu_ysc", {});
}

void AddFavouriteProject(MainWindow& window) {
    ui::ReportList* list = window.Design().超级列表框_项目列表_收短信;
    const int row = ui::ListSelectedRow(list);
    const std::string project =
        ui::ListCell(list, row, 0) + "#c-" + ui::ListCell(list, row, 1) + "#c-" + ui::ListCell(list, row, 2);
    const std::string reply =
        ShownReplyText("xiangmu_shouchan",
                       Call("xiangmu_shouchan", {.params = {{"id", project}}, .wait = ui::WithoutFreezing}));
    if (ServiceReply::IsSuccess(reply)) {
        ui::ListSetCell(list, row, 4, kFavouriteMark);
    } else {
        ui::MessageBox::Info(reply, &window);
    }
}

void RemoveFavouriteProject(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    ui::ReportList* list = d.超级列表框_项目列表_收短信;
    const int row = ui::ListSelectedRow(list);
    const std::string id = ui::ListCell(list, row, 0);
    if (LeadingInteger(id) < kLowestProjectId) return;

    BeginBusy(window, d.进度条1);
    // A refusal leaves the row where it is, without a word.
    if (ServiceReply::IsSuccess(
            Call("xiangmu_qxsc", {.params = {{"id", id}}, .wait = ui::WithoutFreezing}).text))
        ui::ListDeleteRow(list, row);
    EndBusy(window, d.进度条1);
}

void WireProjectListPage(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    MainWindow* w = &window;
    QObject::connect(d.按钮_项目列表_收短信_刷新, &QPushButton::clicked, w, [w] { RefreshProjectList(*w); });
    QObject::connect(d.按钮_项目列表_收短信_搜索, &QPushButton::clicked, w, [w] { SearchProjectList(*w); });
    QObject::connect(d.选择框_已收藏项目列表, &QCheckBox::clicked, w, [w](bool ticked) {
        if (ticked) {
            ShowFavouriteProjects(*w);
        } else {
            RefreshProjectList(*w);
        }
    });
    QObject::connect(d.menus.短信收藏项目.收藏, &QAction::triggered, w, [w] { AddFavouriteProject(*w); });
    QObject::connect(d.menus.取消收藏项目.取消收藏, &QAction::triggered, w,
                     [w] { RemoveFavouriteProject(*w); });
}

}  // namespace lz
