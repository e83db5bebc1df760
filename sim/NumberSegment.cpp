#include <algorithm>
#include <utility>

#include "sim/Methods.h"

namespace lz::sim {
namespace {

// The public segment services answer with a script assignment like this one; the client
// reads only the province. A number of no known segment gets the same form, empty.
std::string SegmentScript(std::string_view number, const Segment* segment) {
    const std::string province = segment ? segment->province : "";
    const std::string carrier = segment ? std::string(CarrierName(segment->carrier)) : "";
    const std::string localCarrier =
        segment ? province + std::string(CarrierShortName(segment->carrier)) : "";
    const std::pair<std::string_view, std::string> fields[] = {
        {"    mts", std::string(number.substr(0, std::min<size_t>(7, number.size())))},
        {"    province", province},
        {"    catName", carrier},
        {"    telString", std::string(number)},
        {"\tareaVid", segment ? "30517" : ""},
        {"\tispVid", segment ? "3236139" : ""},
        {"\tcarrier", localCarrier},
    };
    std::string script = "__GetZoneResult_ = {";
    const char* separator = "\n";
    for (const auto& [name, value] : fields) {
        script += separator + std::string(name) + ":'" + value + "'";
        separator = ",\n";
    }
    return script + "\n}";
}

}  // namespace

void AddNumberSegmentService(MethodTable& table) {
    table.Add(std::string(kNumberSegmentMethod), [](const MethodCall& call, SimState& state) {
        const std::string_view number = call.Value("tel");
        return MethodReply::Text(SegmentScript(number, state.numbers.SegmentOf(number)));
    });
}

}  // namespace lz::sim
