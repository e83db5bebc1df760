#include "numbers/AttributionWorker.h"

#include "net/HttpRequest.h"
#include "numbers/NumberRegion.h"
#include "numbers/NumberRow.h"
#include "text/PatternMatcher.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/Worker.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

constexpr int kPauseBetweenPassesMs = 500;

}  // namespace

void AttributionWorker(MainWindow& window) {
    ui::ReportList* list = window.Design().超级列表框_取码_列表框;
    HttpRequest request;
    PatternMatcher matcher;
    while (!ui::StopRequested()) {
        const int rows = ui::ListRowCount(list);
        for (int row = 0; row < rows && !ui::StopRequested(); ++row) {
            const std::string number = ui::ListCell(list, row, NumberRow::kNumber);
            if (number.empty() || !ui::ListCell(list, row, NumberRow::kRegion).empty()) continue;
            const std::string region = LookupNumberRegion(request, matcher, number);
            // The list may have changed during the lookup; the answer belongs to this number.
            ui::ListSetCellInRowOf(list, row, NumberRow::kNumber, number, NumberRow::kRegion, region);
        }
        ui::Delay(kPauseBetweenPassesMs);
    }
}

}  // namespace lz
