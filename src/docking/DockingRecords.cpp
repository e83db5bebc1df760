#include "docking/DockingRecords.h"

#include "service/ServiceReply.h"
#include "service/TextOps.h"

namespace lz::docking {
namespace {

// Fields 0 state, 1 code, 2 project name, 3 price, 5 cards; 4 and 6 to 8 are not shown but
// must be there.
constexpr size_t kMinFields = 9;
constexpr std::string_view kSendMarker = "(发送";

}  // namespace

std::vector<std::vector<std::string>> DockingRows(std::string_view reply) {
    std::vector<std::vector<std::string>> rows;
    for (const std::vector<std::string>& fields : ServiceReply::Records(reply, kMinFields - 1)) {
        const std::string& project = fields[2];
        const bool sends = Contains(project, kSendMarker);
        rows.push_back({fields[1], sends ? TextBefore(project, kSendMarker) : project, fields[3],
                        sends ? "发短信" : "收短信", fields[0], fields[5]});
    }
    return rows;
}

}  // namespace lz::docking
