#include "service/ServiceReply.h"

#include "service/TextOps.h"

namespace lz::ServiceReply {

bool IsSuccess(std::string_view reply, std::string_view marker) {
    return Contains(reply, marker);
}

std::vector<std::string> Fields(std::string_view reply) {
    return Split(reply, "|");
}

bool IsStatusOk(const std::vector<std::string>& fields) {
    return !fields.empty() && fields[0] == "1";
}

bool IsLoginRefusal(std::string_view reply) {
    // Refusals are one short line; an SMS or a list that merely mentions a password is not one.
    constexpr size_t kLongestRefusal = 160;
    if (reply.size() > kLongestRefusal || IsStatusOk(Fields(reply))) return false;
    for (std::string_view marker : {"密码错误", "帐号错误", "账号错误", "用户名错误"}) {
        if (Contains(reply, marker)) return true;
    }
    return false;
}

std::string FailureText(std::string_view reply) {
    return ReplaceAll(reply, "0|", "");
}

std::vector<std::vector<std::string>> Records(std::string_view reply, size_t minFieldsExclusive) {
    constexpr std::string_view kRecordSeparator = "#c+";
    std::vector<std::vector<std::string>> records;
    // Each record is cut into fields where it lies in the reply, not copied out first: a
    // catalogue holds tens of thousands of them.
    for (size_t start = 0; start < reply.size();) {
        size_t end = reply.find(kRecordSeparator, start);
        if (end == std::string_view::npos) end = reply.size();
        std::vector<std::string> fields = Split(reply.substr(start, end - start), "#c-");
        if (fields.size() > minFieldsExclusive) records.push_back(std::move(fields));
        start = end + kRecordSeparator.size();
    }
    return records;
}

std::string FieldAt(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

}  // namespace lz::ServiceReply
