// A service reply as the wire delivers it (GBK bytes), cut into fields and records and
// read by the small text operations that the workflows apply to fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "encoding/Gbk.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"

namespace {

std::string Joined(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lz;
    const std::string reply = GbkToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::vector<std::string> fields = ServiceReply::Fields(reply);
    // Nothing is lost or invented: the fields joined again give the reply, but for an empty
    // last piece, which does not count as a field.
    const std::string joined = Joined(fields, "|");
    LZ_FUZZ_CHECK(joined == reply || joined + "|" == reply);
    ServiceReply::IsStatusOk(fields);
    ServiceReply::FieldAt(fields, 2);
    ServiceReply::FailureText(reply);
    ServiceReply::IsSuccess(reply);

    for (const auto& record : ServiceReply::Records(reply, 1)) {
        LZ_FUZZ_CHECK(record.size() > 1);
        for (const std::string& field : record) {
            LZ_FUZZ_CHECK(field.find("#c-") == std::string::npos);
            LZ_FUZZ_CHECK(field.find("#c+") == std::string::npos);
        }
    }

    // What the workflows read out of fields: a project ID between brackets, numbers, and
    // positions counted in GBK bytes.
    const std::string id = TextBetween(reply, "[", "]");
    LZ_FUZZ_CHECK(id.size() <= reply.size());
    LeadingInteger(reply);
    LeadingInteger(id);
    const int position = Find(reply, "|");
    LZ_FUZZ_CHECK(position == -1 || (position >= 1 && position <= GbkLength(reply)));
    LZ_FUZZ_CHECK(TextAfterLast(reply, "版本号:").size() <= reply.size());
    TextBefore(reply, "#c+");
    RemoveSpaces(reply);
    return 0;
}
