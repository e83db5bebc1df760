#include "docking/OwnDockings.h"

#include <QGroupBox>
#include <QLineEdit>

#include "docking/DockingCode.h"
#include "docking/DockingRecords.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/UnansweredCallText.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/ReportList.h"
#include "window/BusyIndication.h"
#include "window/MainWindow.h"

namespace lz::docking {
namespace {

ui::ReportList* OwnList(MainWindow& window) {
    return window.Design().超级列表框_专属列表;
}

std::string SelectedCell(MainWindow& window, int column) {
    ui::ReportList* list = OwnList(window);
    return ui::ListCell(list, ui::ListSelectedRow(list), column);
}

// yh_zs_fhzt switches the docking either way; the row then shows the state it now has.
void SwitchSelectedDocking(MainWindow& window, const std::string& question, const char* newState) {
    ui::ReportList* list = OwnList(window);
    const int row = ui::ListSelectedRow(list);
    const std::string code = ui::ListCell(list, row, kCodeColumn);
    if (!ui::MessageBox::Confirm(question, &window)) return;
    const std::string reply = ShownReplyText(
        "yh_zs_fhzt", Call("yh_zs_fhzt", {.params = {{"d", code}}, .wait = ui::WithoutFreezing}));
    if (ServiceReply::IsSuccess(reply)) {
        ui::ListSetCell(list, row, kStateColumn, newState);
    } else {
        ui::MessageBox::Info(reply, &window);
    }
}

}  // namespace

void RefreshDockings(MainWindow& window) {
    ui::ReportList* list = OwnList(window);
    QProgressBar* bar = window.Design().进度条3;
    ui::ListDeleteAll(list);
    BeginBusy(window, bar);
    ui::ListAppendRows(list, DockingRows(Call("yh_zs_lb", {.wait = ui::WithoutFreezing}).text));
    EndBusy(window, bar);
}

void OpenJoinPanel(MainWindow& window) {
    ui::SetEditText(window.Design().编辑框_加入对接, "");
    ui::SetControlVisible(window.Design().分组框_加入对接, true);
}

void CloseJoinPanel(MainWindow& window) {
    ui::SetControlVisible(window.Design().分组框_加入对接, false);
}

void JoinDocking(MainWindow& window) {
    const std::string code = TrimSpaces(ui::EditText(window.Design().编辑框_加入对接));
    if (!IsFullCode(code)) {
        ui::MessageBox::Info("对接码输入错误", &window);
        return;
    }
    const std::string reply =
        ShownReplyText("yh_zs_jr", Call("yh_zs_jr", {.params = {{"d", code}}, .wait = ui::WithoutFreezing}));
    if (!ServiceReply::IsSuccess(reply)) {
        // The panel stays open with the code in it, to be corrected.
        ui::MessageBox::Info(reply, &window);
        return;
    }
    CloseJoinPanel(window);
    RefreshDockings(window);
}

void DeleteDocking(MainWindow& window) {
    const std::string code = SelectedCell(window, kCodeColumn);
    if (!IsFullCode(code)) {
        ui::MessageBox::Info("请选择要删除的对接", &window);
        return;
    }
    if (!ui::MessageBox::Confirm("删除对接", &window)) return;
    const std::string reply =
        ShownReplyText("yh_zs_sc", Call("yh_zs_sc", {.params = {{"d", code}}, .wait = ui::WithoutFreezing}));
    if (ServiceReply::IsSuccess(reply)) {
        ui::ReportList* list = OwnList(window);
        ui::ListDeleteRow(list, ui::ListSelectedRow(list));
    } else {
        ui::MessageBox::Info(reply, &window);
    }
}

void PauseDocking(MainWindow& window) {
    if (!IsFullCode(SelectedCell(window, kCodeColumn))) {
        ui::MessageBox::Info("操作对接失败", &window);
        return;
    }
    // Only an active docking can be paused; the menu offers this item for other states too.
    if (SelectedCell(window, kStateColumn) != kActiveState) return;
    SwitchSelectedDocking(window, "暂停对接", kPausedState);
}

void ResumeDocking(MainWindow& window) {
    if (!IsFullCode(SelectedCell(window, kCodeColumn))) {
        ui::MessageBox::Info("操作对接失败", &window);
        return;
    }
    SwitchSelectedDocking(window, "恢复对接", kActiveState);
}

void CopyDockingCode(MainWindow& window) {
    const std::string code = SelectedCell(window, kCodeColumn);
    if (!code.empty()) ui::SetClipboardText(code);
}

}  // namespace lz::docking
