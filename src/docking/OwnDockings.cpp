#include "docking/OwnDockings.h"

#include <QGroupBox>
#include <QLineEdit>

#include "docking/DockingCode.h"
#include "docking/DockingRecords.h"
#include "docking/OwnDockingPage.h"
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

std::string SelectedCell(OwnDockingPage& page, int column) {
    ui::ReportList* list = page.超级列表框_专属列表;
    return ui::ListCell(list, ui::ListSelectedRow(list), column);
}

// yh_zs_fhzt switches the docking either way; the row then shows the state it now has.
void SwitchSelectedDocking(OwnDockingPage& page, const std::string& question, const char* newState) {
    ui::ReportList* list = page.超级列表框_专属列表;
    const int row = ui::ListSelectedRow(list);
    const std::string code = ui::ListCell(list, row, kCodeColumn);
    if (!ui::MessageBox::Confirm(question, &page.Window())) return;
    const std::string reply = ShownReplyText(
        "yh_zs_fhzt", Call("yh_zs_fhzt", {.params = {{"d", code}}, .wait = ui::WithoutFreezing}));
    if (ServiceReply::IsSuccess(reply)) {
        ui::ListSetCell(list, row, kStateColumn, newState);
    } else {
        ui::MessageBox::Info(reply, &page.Window());
    }
}

}  // namespace

void RefreshDockings(OwnDockingPage& page) {
    ui::ReportList* list = page.超级列表框_专属列表;
    QProgressBar* bar = page.进度条3;
    ui::ListDeleteAll(list);
    BeginBusy(page.Window(), bar);
    ui::ListAppendRows(list, DockingRows(Call("yh_zs_lb", {.wait = ui::WithoutFreezing}).text));
    EndBusy(page.Window(), bar);
}

void OpenJoinPanel(OwnDockingPage& page) {
    ui::SetEditText(page.编辑框_加入对接, "");
    ui::SetControlVisible(page.分组框_加入对接, true);
}

void CloseJoinPanel(OwnDockingPage& page) {
    ui::SetControlVisible(page.分组框_加入对接, false);
}

void JoinDocking(OwnDockingPage& page) {
    const std::string code = TrimSpaces(ui::EditText(page.编辑框_加入对接));
    if (!IsFullCode(code)) {
        ui::MessageBox::Info("对接码输入错误", &page.Window());
        return;
    }
    const std::string reply =
        ShownReplyText("yh_zs_jr", Call("yh_zs_jr", {.params = {{"d", code}}, .wait = ui::WithoutFreezing}));
    if (!ServiceReply::IsSuccess(reply)) {
        // The panel stays open with the code in it, to be corrected.
        ui::MessageBox::Info(reply, &page.Window());
        return;
    }
    CloseJoinPanel(page);
    RefreshDockings(page);
}

void DeleteDocking(OwnDockingPage& page) {
    const std::string code = SelectedCell(page, kCodeColumn);
    if (!IsFullCode(code)) {
        ui::MessageBox::Info("请选择要删除的对接", &page.Window());
        return;
    }
    if (!ui::MessageBox::Confirm("删除对接", &page.Window())) return;
    const std::string reply =
        ShownReplyText("yh_zs_sc", Call("yh_zs_sc", {.params = {{"d", code}}, .wait = ui::WithoutFreezing}));
    if (ServiceReply::IsSuccess(reply)) {
        ui::ReportList* list = page.超级列表框_专属列表;
        ui::ListDeleteRow(list, ui::ListSelectedRow(list));
    } else {
        ui::MessageBox::Info(reply, &page.Window());
    }
}

void PauseDocking(OwnDockingPage& page) {
    if (!IsFullCode(SelectedCell(page, kCodeColumn))) {
        ui::MessageBox::Info("操作对接失败", &page.Window());
        return;
    }
    // Only an active docking can be paused; the menu offers this item for other states too.
    if (SelectedCell(page, kStateColumn) != kActiveState) return;
    SwitchSelectedDocking(page, "暂停对接", kPausedState);
}

void ResumeDocking(OwnDockingPage& page) {
    if (!IsFullCode(SelectedCell(page, kCodeColumn))) {
        ui::MessageBox::Info("操作对接失败", &page.Window());
        return;
    }
    SwitchSelectedDocking(page, "恢复对接", kActiveState);
}

void CopyDockingCode(OwnDockingPage& page) {
    const std::string code = SelectedCell(page, kCodeColumn);
    if (!code.empty()) ui::SetClipboardText(code);
}

}  // namespace lz::docking
