#include "docking/PublicDockings.h"

#include <QPushButton>

#include "docking/DockingCode.h"
#include "docking/DockingRecords.h"
#include "docking/PublicDockingPage.h"
#include "service/Call.h"
#include "service/UnansweredCallText.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/ReportList.h"
#include "window/BusyIndication.h"
#include "window/MainWindow.h"

namespace lz::docking {

void LoadPublicDockings(PublicDockingPage& page) {
    MainWindow& window = page.Window();
    ui::ListDeleteAll(page.超级列表框_公开专属列表);
    BeginBusy(window, page.进度条7);
    ui::ListAppendRows(page.超级列表框_公开专属列表,
                       DockingRows(Call("yh_zs_gk_lb", {.wait = ui::WithoutFreezing}).text));
    EndBusy(window, page.进度条7);
    ui::SetFocusTo(window.Design().超级按钮_公开对接);
}

void JoinPublicDocking(PublicDockingPage& page) {
    ui::ReportList* list = page.超级列表框_公开专属列表;
    const std::string code = TrimSpaces(ui::ListCell(list, ui::ListSelectedRow(list), kCodeColumn));
    if (code.empty()) return;
    ui::MessageBox::Info(
        ShownReplyText("yh_zs_jr", Call("yh_zs_jr", {.params = {{"d", code}}, .wait = ui::WithoutFreezing})),
        &page.Window());
}

}  // namespace lz::docking
