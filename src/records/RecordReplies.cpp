#include "records/RecordReplies.h"

#include "service/TextOps.h"

namespace lz {
namespace {

constexpr long long kRecordsPerPage = 30;
constexpr size_t kPagedRecordFields = 6;
constexpr size_t kWithdrawalFields = 6;
constexpr size_t kRechargeFields = 5;

}  // namespace

RecordPage ParseRecordPage(std::string_view reply) {
    RecordPage page;
    const std::vector<std::string> fields = Split(reply, "|");
    if (fields.size() < 3 || LeadingInteger(fields[0]) <= 0) return page;
    page.found = true;
    page.count = fields[0];
    page.total = fields[1];
    for (const std::string& record : Split(fields[2], "#c+")) {
        const std::vector<std::string> f = Split(record, "#c-");
        if (f.size() < kPagedRecordFields) continue;
        page.rows.push_back({f[0], f[1], f[2], f[3], f[5], f[4]});
    }
    return page;
}

std::string PageCountText(long long records) {
    return std::to_string(records / kRecordsPerPage + (records % kRecordsPerPage != 0 ? 1 : 0));
}

std::vector<RecordCells> WithdrawalRows(std::string_view reply) {
    std::vector<RecordCells> rows;
    for (const std::string& record : Split(reply, ",")) {
        const std::vector<std::string> f = Split(record, "|");
        if (f.size() < kWithdrawalFields) continue;
        rows.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return rows;
}

std::vector<RecordCells> RechargeRows(std::string_view reply) {
    std::vector<RecordCells> rows;
    const std::vector<std::string> records = Split(reply, "|");
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const std::vector<std::string> f = Split(*record, ",");
        if (f.size() < kRechargeFields) continue;
        rows.push_back({f[0], f[1], f[3], f[4]});
    }
    return rows;
}

}  // namespace lz
