#include "catalogue/ProjectFavourites.h"

#include <QPushButton>
#include <ranges>

#include "catalogue/ProjectRecords.h"
#include "service/Call.h"
#include "service/TextOps.h"
#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "window/MainWindow.h"
#include "window/SharedText.h"

namespace lz {
namespace {

constexpr size_t kFavouritesMinFields = 3;
constexpr size_t kSearchMinFields = 5;
constexpr const char* kNoTakeFavourites = "您未收藏[短信项目]，可通过关键字或项目ID进行搜索。";
constexpr const char* kNoTakeMatches = "未搜索到相关项目";
constexpr const char* kNoSendProjects = "您未收藏[发短信项目]，可通过关键字或项目ID进行搜索。";
constexpr const char* kAskForKeyword = "请输入项目ID或关键字";

// Adds the receive projects the 取号 page offers; true when there was one.
template <class Records>
bool AddTakeProjects(QComboBox* projects, const Records& records) {
    bool any = false;
    for (const ProjectRecord& record : records) {
        if (!IsOfferedForTaking(record)) continue;
        ui::ComboAdd(projects, ReceiveProjectLabel(record));
        any = true;
    }
    return any;
}

void FinishTakeFill(MainWindow& window, QComboBox* projects, bool anyProject, const char* placeholder) {
    if (!anyProject) ui::ComboAdd(projects, placeholder);
    ui::ComboSelect(projects, 0);
    window.EndBusySection();
}

// Adds the send projects with their name lines; true when there was one.
template <class Records>
bool AddSendProjects(const SendProjectControls& page, const Records& records) {
    bool any = false;
    for (const ProjectRecord& record : records) {
        if (!IsSendProject(record)) continue;
        page.projectLines.Append(record[1] + "\r\n");
        ui::ComboAdd(page.projects, SendProjectLabel(record));
        any = true;
    }
    return any;
}

// Until the user picks a project, every listed send project's sender numbers are offered.
// Without a project the sender numbers stay as they were.
void FinishSendFill(MainWindow& window, const SendProjectControls& page, bool anyProject) {
    if (anyProject) {
        ui::ComboClear(page.senders);
        for (const std::string& line : Split(page.projectLines.Get(), "\r\n")) {
            for (const std::string& number : SenderNumbers(line)) ui::ComboAdd(page.senders, number);
        }
    } else {
        ui::ComboAdd(page.projects, kNoSendProjects);
    }
    ui::ComboSelect(page.senders, 0);
    ui::ComboSelect(page.projects, 0);
    window.EndBusySection();
}

}  // namespace

void FillTakeFavourites(MainWindow& window, const TakeProjectControls& page) {
    QComboBox* projects = page.projects;
    window.BeginBusySection();
    ui::Delay(300);
    ui::ComboClear(projects);
    const auto records =
        ProjectRecords(Call("xiangmu_ysc", {.wait = ui::WithoutFreezing}).text, kFavouritesMinFields);
    FinishTakeFill(window, projects, AddTakeProjects(projects, records | std::views::reverse),
                   kNoTakeFavourites);
}

void FillSendFavourites(MainWindow& window, const SendProjectControls& page) {
    page.projectLines.Set("");
    window.BeginBusySection();
    ui::Delay(300);
    ui::ComboClear(page.projects);
    const auto records =
        ProjectRecords(Call("xiangmu_ysc", {.params = {{"l", "1"}}, .wait = ui::WithoutFreezing}).text,
                       kFavouritesMinFields);
    FinishSendFill(window, page, AddSendProjects(page, records | std::views::reverse));
}

void SearchTakeProjects(MainWindow& window, const TakeProjectControls& page) {
    const std::string keyword = RemoveSpaces(ui::EditText(page.search));
    if (keyword.empty()) {
        ui::MessageBox::Info(kAskForKeyword, &window);
        return;
    }
    ui::ComboClear(page.projects);
    window.BeginBusySection();
    ui::Delay(300);
    const auto records = ProjectRecords(
        Call("liebiao_xm", {.params = {{"lx", "1"}, {"ss", keyword}}, .wait = ui::WithoutFreezing}).text,
        kSearchMinFields);
    FinishTakeFill(window, page.projects, AddTakeProjects(page.projects, records), kNoTakeMatches);
}

void SearchSendProjects(MainWindow& window, const SendProjectControls& page) {
    const std::string keyword = RemoveSpaces(ui::EditText(page.search));
    if (keyword.empty()) {
        ui::MessageBox::Info(kAskForKeyword, &window);
        return;
    }
    page.projectLines.Set("");
    ui::ComboClear(page.projects);
    window.BeginBusySection();
    ui::Delay(100);
    const auto records = ProjectRecords(
        Call("liebiao_xm", {.params = {{"lx", "1"}, {"ss", keyword}}, .wait = ui::WithoutFreezing}).text,
        kSearchMinFields);
    FinishSendFill(window, page, AddSendProjects(page, records));
}

}  // namespace lz
