#include "numbers/AttributionWorker.h"

#include <optional>

#include "async/StoppableThread.h"
#include "net/HttpRequest.h"
#include "numbers/NumberList.h"
#include "numbers/NumberRegion.h"
#include "numbers/TakePage.h"
#include "text/PatternMatcher.h"
#include "ui/Clock.h"

namespace lz {
namespace {

constexpr int kPauseBetweenPassesMs = 500;

}  // namespace

void AttributionWorker(TakePage& page) {
    NumberList numbers(page.超级列表框_取码_列表框);
    HttpRequest request;
    PatternMatcher matcher;
    while (!async::StopRequested()) {
        for (const TakeId take : numbers.Takes()) {
            if (async::StopRequested()) break;
            const std::optional<ListedTake> row = numbers.Look(take);
            if (!row || row->number.empty() || !row->region.empty()) continue;
            const std::string region = LookupNumberRegion(request, matcher, row->number);
            // The answer belongs to this take; a row taken again or gone meanwhile takes none.
            numbers.Write(take, {{NumberRow::kRegion, region}});
        }
        ui::Delay(kPauseBetweenPassesMs);
    }
}

}  // namespace lz
