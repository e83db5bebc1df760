#include "docking/PublicDockings.h"

#include <QPushButton>

#include "docking/DockingCode.h"
#include "docking/DockingRecords.h"
#include "service/Call.h"
#include "service/UnansweredCallText.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/ReportList.h"
#include "window/BusyIndication.h"
#include "window/MainWindow.h"

namespace lz::docking {

void LoadPublicDockings(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    ui::ListDeleteAll(d.超级列表框_公开专属列表);
    BeginBusy(window, d.进度条7);
    ui::ListAppendRows(d.超级列表框_公开专属列表,
                       DockingRows(Call("yh_zs_gk_lb", {.wait = ui::WithoutFreezing}).text));
    EndBusy(window, d.进度条7);
    ui::SetFocusTo(d.超级按钮_公开对接);
}

void JoinPublicDocking(MainWindow& window) {
    ui::ReportList* list = window.Design().超级列表框_公开专属列表;
    const std::string code = TrimSpaces(ui::ListCell(list, ui::ListSelectedRow(list), kCodeColumn));
    if (code.empty()) return;
    ui::MessageBox::Info(
        ShownReplyText("yh_zs_jr", Call("yh_zs_jr", {.params = {{"d", code}}, .wait = ui::WithoutFreezing})),
        &window);
}

}  // namespace lz::docking
