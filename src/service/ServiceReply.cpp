#include "service/ServiceReply.h"

#include "service/TextOps.h"

namespace lz::ServiceReply {

bool IsSuccess(std::string_view reply, std::string_view marker) { return Contains(reply, marker); }

std::vector<std::string> Fields(std::string_view reply) { return Split(reply, "|"); }

bool IsStatusOk(const std::vector<std::string>& fields) { return !fields.empty() && fields[0] == "1"; }

std::string FailureText(std::string_view reply) { return ReplaceAll(reply, "0|", ""); }

std::vector<std::vector<std::string>> Records(std::string_view reply, size_t minFieldsExclusive) {
    std::vector<std::vector<std::string>> records;
    for (const std::string& record : Split(reply, "#c+")) {
        std::vector<std::string> fields = Split(record, "#c-");
        if (fields.size() > minFieldsExclusive) records.push_back(std::move(fields));
    }
    return records;
}

std::string FieldAt(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

}  // namespace lz::ServiceReply
