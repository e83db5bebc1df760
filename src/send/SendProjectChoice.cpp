#include "send/SendProjectChoice.h"

#include "catalogue/ProjectRecords.h"
#include "send/SendPage.h"
#include "service/TextOps.h"
#include "ui/Controls.h"

namespace lz::send {

void SelectSendProject(SendPage& page) {
    // A placeholder item has no display name and leaves the sender numbers alone.
    const std::string name = TextBetween(ui::ComboSelectedText(page.组合框_发短信_项目列表), "]", " -");
    if (name.empty()) return;
    ui::ComboClear(page.组合框_发送号码);
    // A plain substring test: a name that also occurs inside another project's line brings
    // that project's numbers too, in list order.
    for (const std::string& line : Split(page.SendProjectLines().Get(), "\r\n")) {
        if (line.find(name) == std::string::npos) continue;
        for (const std::string& number : SenderNumbers(line)) ui::ComboAdd(page.组合框_发送号码, number);
    }
    ui::ComboSelect(page.组合框_发送号码, 0);
}

}  // namespace lz::send
