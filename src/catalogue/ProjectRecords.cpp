#include "catalogue/ProjectRecords.h"

#include "service/ServiceReply.h"
#include "service/TextOps.h"

namespace lz {
namespace {

const std::string& Field(const ProjectRecord& record, size_t index) {
    static const std::string empty;
    return index < record.size() ? record[index] : empty;
}

constexpr std::string_view kPriceSeparator = " - {价格}：";

}  // namespace

std::vector<ProjectRecord> ProjectRecords(std::string_view reply, size_t minFields) {
    return ServiceReply::Records(RemoveSpaces(reply), minFields == 0 ? 0 : minFields - 1);
}

bool IsSendProject(const ProjectRecord& record) {
    return Contains(Field(record, 1), "发送号码");
}

bool IsOfferedForTaking(const ProjectRecord& record) {
    return !Contains(Field(record, 1), "发送");
}

std::string ProjectKindText(const ProjectRecord& record) {
    return IsSendProject(record) ? "发短信" : "收短信";
}

std::string ReceiveProjectLabel(const ProjectRecord& record) {
    return "[" + Field(record, 0) + "]" + Field(record, 1) + std::string(kPriceSeparator) + Field(record, 2);
}

std::string SendProjectLabel(const ProjectRecord& record) {
    return "[" + Field(record, 0) + "]" + SendDisplayName(Field(record, 1)) + std::string(kPriceSeparator) +
           Field(record, 2) + " - (发短信)";
}

std::string SendDisplayName(std::string_view name) {
    return TextBefore(name, "(发送号码");
}

std::vector<std::string> SenderNumbers(std::string_view name) {
    return Split(TextBetween(name, "发送号码:", ")"), "#");
}

std::string ProjectIdText(std::string_view label) {
    return TextBetween(label, "[", "]");
}

}  // namespace lz
